#include "scramble.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {

void UnscrambleInto(std::string_view line, std::string& word, const KeyBytes& key) {
  word.resize(line.size());
  std::size_t phase = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    word[i] = static_cast<char>(static_cast<std::uint8_t>(line[i]) ^ key[phase]);
    phase = phase == 2 ? 0 : phase + 1;
  }
}

std::string UnscrambleWord(std::string_view line, const KeyBytes& key) {
  std::string word;
  UnscrambleInto(line, word, key);
  return word;
}

bool ReadsAsPlainText(std::string_view text, const KeyBytes& key) {
  // ASCII letters and the letters of Windows-1250's upper half.
  static const std::array<bool, 256> letter = [] {
    std::array<bool, 256> table{};
    for (int b = 'A'; b <= 'Z'; ++b) table[static_cast<std::size_t>(b)] = table[static_cast<std::size_t>(b + 32)] = true;
    for (const std::size_t b : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xA3, 0xA5, 0xAA,
                                 0xAF, 0xB3, 0xB9, 0xBA, 0xBC, 0xBE, 0xBF})
      table[b] = true;
    for (int b = 0xC0; b < 0x100; ++b) table[static_cast<std::size_t>(b)] = b != 0xD7 && b != 0xF7;
    return table;
  }();
  text = text.substr(0, std::size_t{1} << 16);
  std::size_t as_stored = 0, as_plain = 0;
  std::size_t phase = 0;
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == '\n' || byte == '\r') {
      phase = 0;
      continue;
    }
    as_plain += letter[byte];
    as_stored += letter[static_cast<std::uint8_t>(byte ^ key[phase])];
    phase = phase == 2 ? 0 : phase + 1;
  }
  return as_plain > as_stored;
}

std::array<std::uint8_t, 16> KeyBlock(const KeyBytes& key, std::size_t phase) {
  std::array<std::uint8_t, 16> block{};
  for (std::size_t j = 0; j < 16; ++j) block[j] = key[(phase + j) % 3];
  return block;
}

LineUnscrambler::LineUnscrambler(std::string_view text, const KeyBytes& key)
    : text_end_(text.data() + text.size()), key_(key), buffer_(64) {
  for (std::size_t phase = 0; phase < 3; ++phase) {
    const auto block = KeyBlock(key, phase);
    std::copy(block.begin(), block.end(), pattern_.begin() + static_cast<std::ptrdiff_t>(16 * phase));
  }
}

std::string_view LineUnscrambler::operator()(std::string_view line) {
  const std::size_t n = line.size();
  const std::size_t blocks = (n + 15) / 16;
  if (buffer_.size() < 16 * blocks) buffer_.resize(16 * blocks);
  const char* in = line.data();
  char* out = buffer_.data();
#if defined(__SSE2__)
  if (static_cast<std::size_t>(text_end_ - in) >= 16 * blocks) {
    // Bytes past the line (its break and the next lines) are read and
    // converted too, and then ignored.
    std::size_t phase = 0;
    for (std::size_t k = 0; k < blocks; ++k) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16 * k));
      const __m128i key = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern_.data() + 16 * phase));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * k), _mm_xor_si128(bytes, key));
      phase = phase == 2 ? 0 : phase + 1;
    }
    return {out, n};
  }
#endif
  std::size_t phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = static_cast<char>(static_cast<std::uint8_t>(in[i]) ^ key_[phase]);
    phase = phase == 2 ? 0 : phase + 1;
  }
  return {out, n};
}

}  // namespace literak
