// The encodings word lists come in, against the system's iconv: every byte
// of ISO-8859-2, and UTF-16 of every character of the Basic Multilingual
// Plane in both byte orders.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "cp1250.h"
#include "iso8859_2.h"
#include "utf16.h"
#include "utf8.h"

namespace {

// `bytes` converted by iconv from `from` to UTF-32 (host order).
std::u32string Iconv(const char* from, const std::string& bytes) {
  // The byte order is spelled out because plain "UTF-32" may put a byte order mark in front, which
  // would count as a character.
  const iconv_t cd = iconv_open("UTF-32LE", from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << from;
  std::string in = bytes;
  // One input byte gives at most one four-byte unit, so this is enough room. iconv lowers out_left
  // by what it writes, which makes out.size() - out_left the length used below.
  std::string out(4 * bytes.size() + 8, '\0');
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  std::size_t in_left = in.size(), out_left = out.size();
  EXPECT_NE(iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left), static_cast<std::size_t>(-1))
      << from;
  iconv_close(cd);
  std::u32string chars;
  // Each byte goes through unsigned char first; a plain char of 0x80 or more could be negative,
  // and its sign bits would spoil the other bytes of the unit.
  for (std::size_t i = 0; i + 4 <= out.size() - out_left; i += 4)
    chars += static_cast<char32_t>(static_cast<unsigned char>(out[i]) |
                                   static_cast<unsigned char>(out[i + 1]) << 8 |
                                   static_cast<unsigned char>(out[i + 2]) << 16 |
                                   static_cast<unsigned char>(out[i + 3]) << 24);
  return chars;
}

TEST(Iso8859_2, EveryByteIsTheCharacterIconvGives) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  const std::u32string expected = Iconv("ISO-8859-2", bytes);
  ASSERT_EQ(expected.size(), 256u);
  // The conversion overwrites its input, so it gets a copy. Position b in the copy still stands
  // for source byte b, as each byte becomes exactly one byte.
  std::string converted = bytes;
  iso8859_2::ToCp1250InPlace(converted.data(), converted.size());
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(iso8859_2::ToUnicode(static_cast<std::uint8_t>(b)),
              expected[static_cast<std::size_t>(b)])
        << b;
    // Into Windows-1250: the same character, or 0 for the C1 controls.
    const auto byte = static_cast<std::uint8_t>(converted[static_cast<std::size_t>(b)]);
    if (b >= 0x80 && b < 0xA0)
      EXPECT_EQ(byte, 0) << b;
    else
      EXPECT_EQ(cp1250::ToUnicode(byte), expected[static_cast<std::size_t>(b)]) << b;
  }
}

class Utf16 : public ::testing::TestWithParam<codec::TextEncoding> {};

TEST_P(Utf16, EveryCharacterOfTheBasicPlaneBecomesItsWindows1250ByteOrZero) {
  const bool little = GetParam() == codec::TextEncoding::Utf16LittleEndian;
  // The mark goes only into the file. Given to iconv with an explicit byte order, it would come
  // out as a character of its own and shift every comparison by one.
  std::string file = little ? "\xFF\xFE" : "\xFE\xFF";
  std::string body;
  for (char32_t ch = 0; ch < 0x10000; ++ch) {
    if (ch >= 0xD800 && ch < 0xE000) continue;  // surrogates stand only in pairs
    const char low = static_cast<char>(ch & 0xFF), high = static_cast<char>(ch >> 8);
    body += little ? low : high;
    body += little ? high : low;
  }
  // The length is given because the text holds a zero byte. U+1F600 less 0x10000 is 0xF600; its
  // upper ten bits give 0xD83D and its lower ten 0xDE00.
  body +=
      little ? std::string("\x3D\xD8\x00\xDE", 4) : std::string("\xD8\x3D\xDE\x00", 4);  // U+1F600
  file += body;
  ASSERT_EQ(utf16::ByteOrderOf(file), GetParam());
  const std::u32string chars = Iconv(little ? "UTF-16LE" : "UTF-16BE", body);
  // The result is packed at the front of the buffer, one byte a character with the mark dropped.
  // The pair counts once, so n is 65536 - 2048 + 1 = 63489.
  const std::size_t n = utf16::ToCp1250InPlace(file.data(), file.size(), GetParam());
  ASSERT_EQ(n, chars.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto byte = cp1250::FromUnicode(chars[i]);
    ASSERT_EQ(static_cast<std::uint8_t>(file[i]), byte.value_or(0))
        << std::hex << static_cast<unsigned>(chars[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16,
                         ::testing::Values(codec::TextEncoding::Utf16LittleEndian,
                                           codec::TextEncoding::Utf16BigEndian),
                         [](const auto& row) {
                           // Cuts the first six characters off the encoding's name; what is left
                           // becomes the test's suffix, where GoogleTest accepts only letters,
                           // digits and underscores.
                           return std::string(codec::NameOf(row.param)).substr(6);
                         });

TEST(Utf8, ValidOnlyInTheShortestFormsBelowTheSurrogatesAndU10FFFF) {
  EXPECT_TRUE(utf8::IsValid("kot \xC4\x85 \xE2\x82\xAC \xF0\x9F\x98\x80"));
  // In order: "/" stretched to two bytes and to three, the surrogate U+D800, U+110000 just past
  // the limit, a continuation byte with no lead, and a lead byte with nothing after it.
  for (const char* bad :
       {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "k\xC4"})
    EXPECT_FALSE(utf8::IsValid(bad)) << bad;
}

}  // namespace
