#include "utf8.h"

#include <array>
#include <cstdint>

#include "block_store.h"
#include "cp1250.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace utf8 {
namespace {

// The Windows-1250 byte of each character below U+0800 (where every Polish
// letter lies), -1 where there is none; the few characters above go through
// the codec's own search.
struct TwoByteTable {
  std::array<std::int16_t, 0x800> bytes{};
  TwoByteTable() {
    for (char32_t ch = 0; ch < 0x800; ++ch) {
      const auto byte = cp1250::FromUnicode(ch);
      bytes[ch] = byte ? static_cast<std::int16_t>(*byte) : std::int16_t{-1};
    }
  }
};

}  // namespace

// Runs of plain ASCII, nearly all of a Polish list, are passed over sixteen
// bytes at a time.
bool IsValid(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    if (i + 16 <= n) {
      const auto high = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))));
      if (high == 0) {
        i += 16;
        continue;
      }
      i += static_cast<std::size_t>(__builtin_ctz(high));
    }
#endif
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return false;
    for (std::size_t k = 2; k < len; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// Runs of ASCII are moved sixteen bytes at a time; the Polish letters
// between them are looked up one by one.
std::size_t ToCp1250InPlace(char* data, const char* from, std::size_t size) {
  static const TwoByteTable table;
  const auto* in = reinterpret_cast<const unsigned char*>(from);
  char* out = data;
  std::size_t i = 0;
  while (i < size) {
#if defined(__SSE2__)
    if (size - i >= 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
      const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
      const std::size_t ascii = high == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(high));
      codec::StoreFirst(out, block, ascii);
      out += ascii;
      i += ascii;
      if (ascii == 16) continue;
    }
#endif
    const unsigned char c = in[i];
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
      ++i;
    } else if (c < 0xE0) {
      const std::int16_t byte = table.bytes[(char32_t{c} & 0x1F) << 6 | (in[i + 1] & 0x3F)];
      *out++ = static_cast<char>(byte < 0 ? 0 : byte);
      i += 2;
    } else if (c < 0xF0) {
      const char32_t ch =
          (char32_t{c} & 0x0F) << 12 | char32_t{in[i + 1] & 0x3Fu} << 6 | (in[i + 2] & 0x3F);
      const auto byte = cp1250::FromUnicode(ch);
      *out++ = static_cast<char>(byte ? *byte : 0);
      i += 3;
    } else {
      *out++ = 0;  // nothing outside the Basic Multilingual Plane has a byte
      i += 4;
    }
  }
  return static_cast<std::size_t>(out - data);
}

}  // namespace utf8
