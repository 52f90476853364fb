/*
 * Turns a search input into a set of allowed bytes per word position and tests 64 words of a
 * column against such a set. PlainConditions works in plain letters, ScrambledAt moves each set
 * into stored bytes, and a ColumnCondition built from the result answers Block with a bit mask.
 * Stored words are thus tested without being unscrambled.
 */
#include "column_condition.h"

#include "matchers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {

// FixedLengthIndex counts pattern and letter-group hits from these sets without running the
// matcher, so those two cases have to accept exactly what it accepts. Anagram sets are looser: for
// kot they let kkk through to the matcher.
std::vector<std::pair<std::size_t, LetterSet>> PlainConditions(SearchMode mode,
                                                               std::string_view input) {
  std::vector<std::pair<std::size_t, LetterSet>> conditions;
  const LetterSet input_letters = LetterSet::Of(input);
  for (std::size_t p = 0; p < input.size(); ++p) {
    const auto c = static_cast<std::uint8_t>(input[p]);
    switch (mode) {
      case SearchMode::Pattern:
        if (c != '?') conditions.emplace_back(p, LetterSet{c});
        break;
      case SearchMode::LetterGroupPattern:
        if (c >= '0' && c <= '9') {
          // The group is looked up after upper-casing the word's letter.
          const LetterSet& group = LetterGroupTable[c - '0'];
          LetterSet accepted;
          for (int b = 0; b < 256; ++b)
            if (group.Contains(UpperCaseCp1250(static_cast<std::uint8_t>(b))))
              accepted.Add(static_cast<std::uint8_t>(b));
          conditions.emplace_back(p, accepted);
        } else {
          conditions.emplace_back(p, LetterSet{c});
        }
        break;
      case SearchMode::Anagram:
        // Same distinct letters: every letter of the word is one of the input's.
        conditions.emplace_back(p, input_letters);
        break;
      default:  // kinds the index does not serve
        break;
    }
  }
  return conditions;
}

// The key repeats every three positions: position 4 uses key[1], and if that is 0x05, plain 0x61
// becomes stored 0x64.
LetterSet ScrambledAt(const LetterSet& plain, std::size_t position, const KeyBytes& key) {
  LetterSet stored;
  const std::uint8_t k = key[position % 3];
  for (int b = 0; b < 256; ++b)
    if (plain.Contains(static_cast<std::uint8_t>(b))) stored.Add(static_cast<std::uint8_t>(b ^ k));
  return stored;
}

ColumnCondition::ColumnCondition(std::size_t position, const LetterSet& accepted)
    : position_(position) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    table_[byte] = accepted.Contains(byte);
    if (table_[byte]) members_.push_back(byte);
  }
  // An empty list sends Block to the table, which also yields the right zero mask for a set that
  // accepts nothing.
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
    // Byte 3 of the third vector lands in bit 2 * 16 + 3 = 35; widening comes first because the
    // last shift is 48.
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
