#include "column_condition.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {

ColumnCondition::ColumnCondition(std::size_t position, const LetterSet& accepted)
    : position_(position) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    table_[byte] = accepted.Contains(byte);
    if (table_[byte]) members_.push_back(byte);
  }
  if (members_.size() > kComparedBytes) members_.clear();
}

std::uint64_t ColumnCondition::Block(const std::uint8_t* bytes) const {
#if defined(__SSE2__)
  if (!members_.empty()) {
    __m128i hit[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(),
                      _mm_setzero_si128()};
    __m128i in[4];
    for (int q = 0; q < 4; ++q)
      in[q] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * q));
    for (const std::uint8_t member : members_) {
      const __m128i wanted = _mm_set1_epi8(static_cast<char>(member));
      for (int q = 0; q < 4; ++q) hit[q] = _mm_or_si128(hit[q], _mm_cmpeq_epi8(in[q], wanted));
    }
    std::uint64_t mask = 0;
    for (int q = 0; q < 4; ++q)
      mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hit[q])))
              << (16 * q);
    return mask;
  }
#endif
  std::uint64_t mask = 0;
  for (std::size_t j = 0; j < kBlock; ++j)
    mask |= static_cast<std::uint64_t>(table_[bytes[j]]) << j;
  return mask;
}

}  // namespace literak
