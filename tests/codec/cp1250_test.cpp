#include "cp1250.h"

#include <gtest/gtest.h>

namespace {

using namespace cp1250::literals;

TEST(Cp1250, EveryByteRoundTripsThroughUnicode) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const auto back = cp1250::FromUnicode(cp1250::ToUnicode(byte));
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, byte) << b;
  }
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const auto encoded = cp1250::FromUtf8(cp1250::ToUtf8(all));
  EXPECT_EQ(encoded.bytes, all);
  EXPECT_EQ(encoded.unmappable_count, 0u);
}

// Every byte inside, after and before runs of eight ASCII letters (which
// are copied eight at a time) reads as its own character.
TEST(Cp1250, EveryByteAmongAsciiLettersBecomesItsOwnUtf8) {
  // A byte alone is never part of such a run.
  const auto utf8_of = [](std::string_view bytes) {
    std::string out;
    for (const char c : bytes) out += cp1250::ToUtf8(std::string_view(&c, 1));
    return out;
  };
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    for (const std::string& text :
         {"przedst" + byte + "awienie!", "abcdefgh" + byte, byte + "abcdefghijklmnop",
          "abcdefg" + byte + byte + "hijklmnop"})
      EXPECT_EQ(cp1250::ToUtf8(text), utf8_of(text)) << "byte " << b;
  }
}

TEST(Cp1250, PolishLettersHaveTheirCodePageBytes) {
  const auto encoded = cp1250::FromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  const std::string expected = {'\xB9', '\xE6', '\xEA', '\xB3', '\xF1', '\xF3',
                                '\x9C', '\x9F', '\xBF', '\xA5', '\xC6', '\xCA',
                                '\xA3', '\xD1', '\xD3', '\x8C', '\x8F', '\xAF'};
  EXPECT_EQ(encoded.bytes, expected);
  EXPECT_EQ(cp1250::ToUtf8(expected), "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
}

TEST(Cp1250, UnmappableCharacterBecomesTheReplacementNeverAQuestionMark) {
  const auto encoded = cp1250::FromUtf8("aæ€Ω😀b");  // æ, Ω and the emoji have no byte; € has 0x80
  EXPECT_EQ(encoded.bytes, std::string("a\0\x80\0\0b", 6));
  ASSERT_TRUE(encoded.first_unmappable.has_value());
  EXPECT_EQ(*encoded.first_unmappable, U'æ');
  EXPECT_EQ(encoded.first_unmappable_offset, 1u);
  EXPECT_EQ(encoded.unmappable_count, 3u);
}

TEST(Cp1250, MalformedUtf8IsReportedNotGuessed) {
  const auto encoded = cp1250::FromUtf8("a\xC5", 0x01);  // a truncated two-byte sequence
  EXPECT_EQ(encoded.bytes, "a\x01");
  EXPECT_EQ(encoded.first_unmappable, U'\uFFFD');
  EXPECT_EQ(encoded.first_malformed_offset, 1u);
}

TEST(Cp1250, RealReplacementCharacterIsNotMalformed) {
  // U+FFFD typed as such is a character without a byte, not broken UTF-8;
  // the malformed sequence after it is.
  const auto encoded = cp1250::FromUtf8("\xEF\xBF\xBDx\xFF");
  EXPECT_EQ(encoded.first_unmappable, U'\uFFFD');
  EXPECT_EQ(encoded.first_unmappable_offset, 0u);
  EXPECT_EQ(encoded.first_malformed_offset, 4u);
}

TEST(Cp1250, LiteralIsConvertedAtCompileTime) {
  constexpr std::string_view text = "Wprowadź"_cp1250;
  static_assert(text.size() == 8);
  EXPECT_EQ(text, "Wprowad\x9F");
}

}  // namespace
