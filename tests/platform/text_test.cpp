/*
 * Checks the conversion between Windows-1250 bytes and QString in both directions. FromCp1250 must
 * give one character for each byte, and ToCp1250 must undo it, join a letter with a separate
 * accent, and put a single NUL for what the code page lacks.
 */
#include "text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform {
namespace {

using namespace std::string_literals;

TEST(PlatformText, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Takes in NUL and the bytes to which Windows-1250 assigns no letter; these too must come back
  // unchanged.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const QString text = FromCp1250(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(ToCp1250(text), all);
}

TEST(PlatformText, BytesBecomeTheirWindows1250Letters) {
  EXPECT_EQ(FromCp1250("\xB9\xA5\x9C\x8C\xBF\xAF\x80"), QString::fromUtf8("ąĄśŚżŻ€"));
}

struct ToCp1250Case {
  const char* name;
  QString text;
  // Rows with a NUL inside use the s suffix: "a\0b"s keeps all three bytes, where a plain literal
  // would end at the NUL.
  std::string bytes;
};
void PrintTo(const ToCp1250Case& row, std::ostream* out) { *out << row.name; }

class PlatformTextToCp1250 : public ::testing::TestWithParam<ToCp1250Case> {};

TEST_P(PlatformTextToCp1250, GivesTheBytes) {
  EXPECT_EQ(ToCp1250(GetParam().text), GetParam().bytes);
}

// "a" with U+0328 becomes the one byte of "ą", but "q" has no such letter, so "q" stays and its
// accent becomes NUL. The "zr\xF3" literal is split because the "b" after it would be read as
// another hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformTextToCp1250,
    ::testing::Values(ToCp1250Case{"PolishLetters", QString::fromUtf8("zażółć gęślą jaźń"),
                                   "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"},
                      // An input method may send the letter and its accent apart.
                      ToCp1250Case{"CombiningOgonek", QStringLiteral("a\u0328"), "\xB9"},
                      ToCp1250Case{"CombiningDotAbove", QStringLiteral("Z\u0307"), "\xAF"},
                      ToCp1250Case{"CombiningAcuteInAWord", QStringLiteral("zro\u0301b"),
                                   "zr\xF3"
                                   "b"},
                      // A character the code page lacks matches no letter of any word.
                      ToCp1250Case{"UnmappableBecomesNul", QStringLiteral("a\u2192b"), "a\0b"s},
                      ToCp1250Case{"AccentWithNoComposedLetter", QStringLiteral("q\u0328"), "q\0"s},
                      ToCp1250Case{"CharacterOutsideTheBasicPlaneIsOneNul",
                                   QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x\0y"s},
                      ToCp1250Case{"Empty", QString(), ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace platform
