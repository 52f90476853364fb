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
