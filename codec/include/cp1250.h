// Windows-1250, the single-byte code page of every word, pattern and message
// of the programs, and its conversion to and from Unicode.
//
// All 256 bytes convert to Unicode and back unchanged: the five bytes the code
// page leaves undefined map to the C1 control characters of the same value,
// as web browsers do. A Unicode character with no Windows-1250 byte is never
// turned into '?' or any other real character: the caller learns about it
// and chooses what to do (refuse the input, or use a byte no word contains).
//
// Plain C++ with no dependencies, shared by the engine, the tools and the
// windows' platform layer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp1250 {

// The Unicode character of one Windows-1250 byte.
char32_t ToUnicode(std::uint8_t byte);

// The Windows-1250 byte of one Unicode character, or nothing when the code
// page has none.
std::optional<std::uint8_t> FromUnicode(char32_t ch);

// Windows-1250 bytes to UTF-8 text; total.
std::string ToUtf8(std::string_view bytes);
// The same, appended to `out`; for writers of millions of words.
void AppendUtf8(std::string& out, std::string_view bytes);

struct Encoded {
  std::string bytes;
  // The first character that has no Windows-1250 byte (U+FFFD for a
  // malformed UTF-8 sequence), if any; its byte offset in the input.
  std::optional<char32_t> first_unmappable;
  std::size_t first_unmappable_offset = 0;
  std::size_t unmappable_count = 0;
  // The byte offset of the first malformed UTF-8 sequence, if any.
  std::optional<std::size_t> first_malformed_offset;
};

// UTF-8 text to Windows-1250 bytes. A character without a byte becomes
// `replacement` and is reported in the result.
Encoded FromUtf8(std::string_view utf8, std::uint8_t replacement = 0);

// Compile-time conversion, so that the programs' Polish texts stay readable
// UTF-8 in the source while the program holds them as Windows-1250:
//   constexpr std::string_view kText = "Wprowadź"_cp1250;
// A character outside the code page fails the build.
namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
};

// The upper half of the code page (0x80-0xFF) as Unicode.
inline constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

constexpr int ByteOf(char32_t ch) {
  if (ch < 0x80) return static_cast<int>(ch);
  for (int i = 0; i < 128; ++i)
    if (kUpperHalf[static_cast<std::size_t>(i)] == ch) return 0x80 + i;
  return -1;
}

// Decodes the UTF-8 literal and calls sink(byte) for each character.
template <std::size_t N, class Emit>
constexpr void Convert(const Utf8Literal<N>& s, Emit sink) {
  for (std::size_t i = 0; i + 1 < N;) {
    const auto lead = static_cast<unsigned char>(s.chars[i]);
    std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t ch = len == 1   ? lead
                  : len == 2 ? (lead & 0x1F)
                  : len == 3 ? (lead & 0x0F)
                             : (lead & 0x07);
    for (std::size_t k = 1; k < len; ++k)
      ch = (ch << 6) | (static_cast<unsigned char>(s.chars[i + k]) & 0x3F);
    const int byte = ByteOf(ch);
    if (byte < 0) throw "character has no Windows-1250 byte";
    sink(static_cast<char>(byte));
    i += len;
  }
}

template <Utf8Literal S>
constexpr std::size_t EncodedLength() {
  std::size_t n = 0;
  Convert(S, [&](char) { ++n; });
  return n;
}

template <Utf8Literal S>
struct Storage {
  static constexpr std::size_t size = EncodedLength<S>();
  static constexpr std::array<char, size + 1> bytes = [] {
    std::array<char, size + 1> out{};
    std::size_t n = 0;
    Convert(S, [&](char c) { out[n++] = c; });
    return out;
  }();
};

}  // namespace detail

namespace literals {
template <detail::Utf8Literal S>
constexpr std::string_view operator""_cp1250() {
  return {detail::Storage<S>::bytes.data(), detail::Storage<S>::size};
}
}  // namespace literals

}  // namespace cp1250
