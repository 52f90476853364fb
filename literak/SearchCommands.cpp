/*
 * Holds the searches as one compile-time table and gives it out whole, as a span, or by row, found
 * by button name. The rows and their texts have static storage, so a caller may keep a span,
 * pointer or view for as long as the program runs.
 */
#include "SearchCommands.h"

#include <array>

#include "cp1250.h"

using namespace cp1250::literals;

namespace {

// The array's size is written out, so it goes up with each added row. Were it larger than the
// list, the rows left over would have empty names, and an empty component name would find one. In
// a tip split over several lines, the suffix on the last piece applies to the whole joined string.
constexpr std::array<SearchCommand, 9> kCommands = {{
    {"btnSzukaj", "mnuSzukajWyrazow", "pattern", "Szukaj wyrazów"_cp1250, "Szukaj &wyrazów"_cp1250,
     1, "Wyrazy pasujące do wzoru, w którym ? to dowolna litera, np. k?t: kat, kit, kot"_cp1250},
    {"btnAnagram", "mnuSzukajAnagramow", "anagram", "Szukaj anagramów"_cp1250,
     "Szukaj &anagramów"_cp1250, 2,
     "Wyrazy tej samej długości z tych samych liter, np. kot: tok"_cp1250},
    {"btnRdzen", "mnuSzukajRdzeni", "root", "Szukaj rdzeni", "Szukaj &rdzeni", 3,
     "Wyrazy, w których są wszystkie wpisane litery, np. kot: kotlet, potok"_cp1250},
    {"btnKoncowka", "mnuSzukajKoncowek", "ending", "Szukaj końcówek"_cp1250,
     "Szukaj &końcówek"_cp1250, 4, "Wyrazy o podanym zakończeniu, np. ość: radość, miłość"_cp1250},
    // The digits are the alphabet in runs of four, as the letter groups hold it.
    {"btnUluzSam", "mnuUlozSam", "groups", "Ułóż sam"_cp1250, "U&łóż sam"_cp1250, 5,
     "Wzór z cyframi: 1 = a ą b c, 2 = ć d e ę, 3 = f g h i, 4 = j k l ł, 5 = m n ń o, "
     "6 = ó p r s, 7 = ś t u w, 8 = y z ź ż; np. d5m: dom"_cp1250},
    {"btnZLiter", "mnuSzukajZLiter", "rack", "Szukaj z liter", "Szukaj &z liter", 6,
     "Wyrazy, które ułożysz ze swoich płytek, z punktami; ? to blank, np. kota??"_cp1250},
    {"btnSprawdz", "mnuSprawdzWyrazy", "check", "Sprawdź wyrazy"_cp1250, "&Sprawdź wyrazy"_cp1250,
     7,
     "Czy wyrazy są na liście; wpisz je oddzielone spacjami lub przecinkami, "
     "np. kot, żółwiom"_cp1250},
    {"btnFormy", "mnuSzukajForm", "forms", "Formy", "&Formy", 8,
     "Wszystkie formy wpisanego wyrazu, forma po formie podstawowej, np. koty: kot, kota, "
     "koty"_cp1250},
    {"btnZnaczenie", "mnuSzukajZnaczenia", "meaning", "Znaczenie", "Z&naczenie", 9,
     "Wyrazy bliskie znaczeniem: synonimy, szersze i węższe; po spacji wzór z ?, np. kot "
     "?????"_cp1250},
}};

}  // namespace

std::span<const SearchCommand> SearchCommands() { return kCommands; }

const SearchCommand* SearchCommandOfButton(std::string_view component_name) {
  // Compares whole names, case included, and stops at the first match. The loop variable has to be
  // a reference: with a copy, the address returned would be that of a local already gone.
  for (const SearchCommand& command : kCommands)
    if (command.button == component_name) return &command;
  return nullptr;
}
