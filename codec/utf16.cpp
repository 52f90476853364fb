#include "utf16.h"

#include <array>
#include <cstdint>

#include "cp1250.h"

namespace utf16 {

std::optional<codec::TextEncoding> ByteOrderOf(std::string_view text) {
  if (text.starts_with("\xFF\xFE")) return codec::TextEncoding::Utf16LittleEndian;
  if (text.starts_with("\xFE\xFF")) return codec::TextEncoding::Utf16BigEndian;
  return std::nullopt;
}

bool StartsAsUtf32(std::string_view text) {
  using namespace std::string_view_literals;
  return text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv);
}

std::size_t ToCp1250InPlace(char* data, std::size_t size, codec::TextEncoding encoding) {
  // The byte of every character of the Basic Multilingual Plane, 0 where
  // there is none (a surrogate has none either).
  static const std::array<std::uint8_t, 0x10000> table = [] {
    std::array<std::uint8_t, 0x10000> bytes{};
    for (char32_t ch = 0; ch < 0x10000; ++ch) bytes[ch] = cp1250::FromUnicode(ch).value_or(0);
    return bytes;
  }();
  const bool little = encoding == codec::TextEncoding::Utf16LittleEndian;
  const auto* in = reinterpret_cast<const unsigned char*>(data);
  std::size_t out = 0;
  std::size_t i = 2;  // past the byte-order mark
  for (; i + 1 < size; i += 2) {
    const auto unit =
        static_cast<char16_t>(little ? in[i] | in[i + 1] << 8 : in[i] << 8 | in[i + 1]);
    const bool high_surrogate = unit >= 0xD800 && unit < 0xDC00;
    if (high_surrogate && i + 3 < size) {
      const auto next =
          static_cast<char16_t>(little ? in[i + 2] | in[i + 3] << 8 : in[i + 2] << 8 | in[i + 3]);
      if (next >= 0xDC00 && next < 0xE000) i += 2;  // the pair is one character, without a byte
    }
    data[out++] = static_cast<char>(table[unit]);
  }
  if (i < size) data[out++] = 0;  // an odd last byte
  return out;
}

}  // namespace utf16
