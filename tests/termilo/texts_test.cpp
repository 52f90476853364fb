/*
 * Pins the wording of the report, the readout and the credits as exact strings. The band cases go
 * through Report(), which turns the CP1250 bytes of WeatherReport() into UTF-8 so that the
 * expected Polish is readable. The later tests compare the raw bytes instead, so they fix the
 * encoding as well as the words.
 */
#include "texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cp1250.h"

namespace termilo {
namespace {

// The report as the user reads it.
std::string Report(int temperature, bool sun_shines) {
  return cp1250::ToUtf8(WeatherReport(temperature, sun_shines));
}

// The rows stand on both sides of each limit: -16 still gives "cholernie zimno" and -15 already
// "bardzo zimno", so a limit moved by one degree fails a named row.
struct BandCase {
  const char* name;
  int temperature;
  const char* sentence;  // UTF-8
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BandCase; a failure then shows the row's name.
void PrintTo(const BandCase& row, std::ostream* out) { *out << row.name; }

class TermiloReportBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(TermiloReportBand, SentenceOfTheBandThenTheSunClause) {
  EXPECT_EQ(Report(GetParam().temperature, true),
            std::string(GetParam().sentence) + " i świeci słońce.");
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, TermiloReportBand,
    ::testing::Values(BandCase{"Minus20", -20, "Na dworze jest cholernie zimno"},
                      BandCase{"Minus16", -16, "Na dworze jest cholernie zimno"},
                      BandCase{"Minus15", -15, "Na dworze jest bardzo zimno"},
                      BandCase{"Minus1", -1, "Na dworze jest bardzo zimno"},
                      BandCase{"Zero", 0, "Na dworze jest zimno"},
                      BandCase{"Plus4", 4, "Na dworze jest zimno"},
                      BandCase{"Plus5", 5, "Na dworze jest trochę zimno"},
                      BandCase{"Plus14", 14, "Na dworze jest trochę zimno"},
                      BandCase{"Plus15", 15, "Na dworze jest normalna temperatura"},
                      BandCase{"Plus19", 19, "Na dworze jest normalna temperatura"},
                      BandCase{"Plus20", 20, "Na dworze jest ciepło"},
                      BandCase{"Plus29", 29, "Na dworze jest ciepło"},
                      BandCase{"Plus30", 30, "Na dworze jest cholernie ciepło"},
                      BandCase{"Plus40", 40, "Na dworze jest cholernie ciepło"},
                      // Beyond the slider's scale: its nearer end.
                      BandCase{"BelowTheScale", -21, "Na dworze jest cholernie zimno"},
                      BandCase{"AboveTheScale", 41, "Na dworze jest cholernie ciepło"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TermiloReport, SunClausesHaveTheirOwnPunctuation) {
  // The literal is split after \xF1 because a hex escape takes in every hex digit that follows:
  // "\xF1ce" would be read as one oversized escape. Only the sunny clause ends in a full stop.
  EXPECT_EQ(WeatherReport(0, true),
            "Na dworze jest zimno i \x9Cwieci s\xB3o\xF1"
            "ce.");
  EXPECT_EQ(WeatherReport(40, false),
            "Na dworze jest cholernie ciep\xB3o, a s\xB3o\xF1"
            "ce nie \x9Cwieci");
}

TEST(TermiloReadout, IsTheTemperatureAndC) {
  EXPECT_EQ(ReadoutText(-20), "-20 C");
  EXPECT_EQ(ReadoutText(-1), "-1 C");
  EXPECT_EQ(ReadoutText(0), "0 C");
  EXPECT_EQ(ReadoutText(40), "40 C");
}

TEST(TermiloCredits, AreTwoLinesSeparatedByOneCarriageReturn) {
  // Split before "asne" for the same reason: "a" is a hex digit.
  EXPECT_EQ(CreditsText(),
            "Termilo, autor: Termilo\rGlobus i jab\xB3ko to w\xB3"
            "asne rysunki programu.");
}

}  // namespace
}  // namespace termilo
