/*
 * Builds the weather report by holding the temperature to the scale, picking the first band that
 * reaches it and appending one of two sun clauses, all from literals already in Windows-1250.
 */
#include "texts.h"

#include <algorithm>
#include <array>

#include "cp1250.h"

namespace termilo {
namespace {

using namespace cp1250::literals;

struct Band {
  int to;  // the warmest temperature of the band; the band starts above the previous one
  std::string_view sentence;
};

// Keep the bands ascending, since the first match wins, and the last one at kMaxTemperature, so
// that the search in WeatherReport cannot return end(). For 5, the ends -16, -1 and 4 fail and 14
// matches.
constexpr std::array<Band, 7> kBands = {{
    {-16, "Na dworze jest cholernie zimno"_cp1250},
    {-1, "Na dworze jest bardzo zimno"_cp1250},
    {4, "Na dworze jest zimno"_cp1250},
    {14, "Na dworze jest trochę zimno"_cp1250},
    {19, "Na dworze jest normalna temperatura"_cp1250},
    {29, "Na dworze jest ciepło"_cp1250},
    {kMaxTemperature, "Na dworze jest cholernie ciepło"_cp1250},
}};

}  // namespace

std::string WeatherReport(int temperature, bool sun_shines) {
  const int t = std::clamp(temperature, kMinTemperature, kMaxTemperature);
  const Band& band =
      *std::find_if(kBands.begin(), kBands.end(), [t](const Band& b) { return t <= b.to; });
  std::string report(band.sentence);
  report += sun_shines ? " i świeci słońce."_cp1250 : ", a słońce nie świeci"_cp1250;
  return report;
}

std::string ReadoutText(int temperature) { return std::to_string(temperature) + " C"; }

std::string_view CreditsText() {
  return "Termilo, autor: Termilo\rGlobus i jabłko to własne rysunki programu."_cp1250;
}

}  // namespace termilo
