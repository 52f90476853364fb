#include "list_check.h"

#include <emmintrin.h>

#include <algorithm>

namespace literak::find {
namespace {

// A byte below 0x20 stays below 0x20 when it is unscrambled (the key bytes
// are all below 0x20 too), so the stored text can be checked as it is.
bool IsControl(unsigned char byte) { return byte < 0x20 && byte != '\r' && byte != '\n'; }

// The offset of the first control character of `text`, or its size.
std::size_t FirstControl(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  // Sixteen bytes at a time: a whole list of millions of lines is checked.
  const __m128i high_bits = _mm_set1_epi8(static_cast<char>(0xE0));
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const __m128i below_space =
        _mm_cmpeq_epi8(_mm_and_si128(block, high_bits), _mm_setzero_si128());
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf));
    if (_mm_movemask_epi8(_mm_andnot_si128(breaks, below_space)) != 0) break;
  }
  for (; i < n; ++i)
    if (IsControl(bytes[i])) return i;
  return n;
}

}  // namespace

std::optional<std::size_t> FirstLineWithControlCharacter(const WordList& list) {
  const std::string_view text = list.Text();
  const std::size_t at = FirstControl(text);
  if (at == text.size()) return std::nullopt;
  std::optional<std::size_t> number;
  list.ForEachLine([&](std::size_t index, std::string_view line) {
    const auto start = static_cast<std::size_t>(line.data() - text.data());
    if (!number && at >= start && at < start + line.size()) number = index + 1;
  });
  return number;
}

}  // namespace literak::find
