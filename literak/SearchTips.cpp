/*
 * Looks up the one-line hint for a search button by its component name. The table is fixed and
 * short, so SearchTip scans it from the top and stops at the first match.
 */
#include "SearchTips.h"

#include <array>
#include <utility>

#include "cp1250.h"

using namespace cp1250::literals;

namespace {

// Each pair is component name, then hint. In the digit example, d5m finds dom because 5 stands for
// m, n, ń or o.
const std::array<std::pair<std::string_view, std::string_view>, 7> kTips = {{
    {"btnSzukaj",
     "Wyrazy pasujące do wzoru, w którym ? to dowolna litera, np. k?t: kat, kit, kot"_cp1250},
    {"btnAnagram", "Wyrazy tej samej długości z tych samych liter, np. kot: tok"_cp1250},
    {"btnRdzen", "Wyrazy, w których są wszystkie wpisane litery, np. kot: kotlet, potok"_cp1250},
    {"btnKoncowka", "Wyrazy o podanym zakończeniu, np. ość: radość, miłość"_cp1250},
    // The digits are the alphabet in runs of four, as the letter groups hold it.
    {"btnUluzSam",
     "Wzór z cyframi: 1 = a ą b c, 2 = ć d e ę, 3 = f g h i, 4 = j k l ł, 5 = m n ń o, "
     "6 = ó p r s, 7 = ś t u w, 8 = y z ź ż; np. d5m: dom"_cp1250},
    {"btnZLiter",
     "Wyrazy, które ułożysz ze swoich płytek, z punktami; ? to blank, np. kota??"_cp1250},
    {"btnSprawdz", "Czy wyrazy są na liście; wpisz je oddzielone spacjami, np. kot żółwiom"_cp1250},
}};

}  // namespace

// The comparison is exact, case included; an unknown name yields an empty view.
std::string_view SearchTip(std::string_view component_name) {
  for (const auto& [name, tip] : kTips)
    if (name == component_name) return tip;
  return {};
}
