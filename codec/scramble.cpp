#include "scramble.h"

#include <algorithm>
#include <cmath>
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

namespace {

// How likely each Windows-1250 byte is in a Polish word list, as a natural
// logarithm of its share: letters by their frequency in Polish text,
// capitals a twentieth of that, everything else rare.
std::array<float, 256> PolishByteWeights() {
  std::array<float, 256> weight;
  weight.fill(std::log(0.0005f));
  auto letter = [&](std::uint8_t lower, std::uint8_t upper, float percent) {
    weight[lower] = std::log(percent / 100);
    weight[upper] = std::log(percent / 2000);
  };
  const std::string_view ascii = "aioeznrwstcykdpmujlbghfvxq";
  constexpr float kAsciiPercent[] = {8.9f, 8.2f, 7.8f, 7.7f, 5.6f, 5.5f,  4.7f,  4.7f, 4.3f,
                                     4.0f, 4.0f, 3.8f, 3.5f, 3.3f, 3.1f,  2.8f,  2.5f, 2.3f,
                                     2.1f, 1.5f, 1.4f, 1.1f, 0.3f, 0.04f, 0.02f, 0.01f};
  for (std::size_t i = 0; i < ascii.size(); ++i)
    letter(static_cast<std::uint8_t>(ascii[i]), static_cast<std::uint8_t>(ascii[i] - 32),
           kAsciiPercent[i]);
  letter(0xB3, 0xA3, 1.8f);  // ł
  letter(0xEA, 0xCA, 1.1f);  // ę
  letter(0xB9, 0xA5, 1.0f);  // ą
  letter(0xF3, 0xD3, 0.9f);  // ó
  letter(0xBF, 0xAF, 0.8f);  // ż
  letter(0x9C, 0x8C, 0.7f);  // ś
  letter(0xE6, 0xC6, 0.4f);  // ć
  letter(0xF1, 0xD1, 0.2f);  // ń
  letter(0x9F, 0x8F, 0.1f);  // ź
  return weight;
}

}  // namespace

bool ReadsAsPlainText(std::string_view text, const KeyBytes& key) {
  static const std::array<float, 256> weight = PolishByteWeights();
  text = text.substr(0, std::size_t{1} << 16);
  // A plain list in UTF-8 with a letter beyond ASCII: a stored list is
  // never valid UTF-8 then, since its letters scramble to lone bytes.
  bool multibyte = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) continue;
    const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                                                             : 0;
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k)
      valid = (static_cast<std::uint8_t>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      multibyte = false;
      break;
    }
    multibyte = true;
    i += length - 1;
  }
  if (multibyte) return true;
  // Otherwise: which reading looks more like Polish words.
  double as_plain = 0, as_stored = 0;
  std::size_t phase = 0;
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == '\n' || byte == '\r') {
      phase = 0;
      continue;
    }
    as_plain += weight[byte];
    as_stored += weight[static_cast<std::uint8_t>(byte ^ key[phase])];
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
    std::copy(block.begin(), block.end(),
              pattern_.begin() + static_cast<std::ptrdiff_t>(16 * phase));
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
      const __m128i key =
          _mm_load_si128(reinterpret_cast<const __m128i*>(pattern_.data() + 16 * phase));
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
