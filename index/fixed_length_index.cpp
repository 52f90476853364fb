#include "fixed_length_index.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "column_condition.h"
#include "matchers.h"

namespace literak {
namespace {

constexpr std::size_t kBlock = ColumnCondition::kBlock;

// What each position of a word of the input's length must hold for `mode`,
// in plain bytes; a position that accepts anything has no entry. This is
// the matcher's rule seen per position; being only a filter before the
// matcher itself, it may accept more, never less.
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
      case SearchMode::Root:
      case SearchMode::Ending:
        break;
    }
  }
  return conditions;
}

// The plain set as the stored bytes at `position` show it.
LetterSet Scrambled(const LetterSet& plain, std::size_t position, const KeyBytes& key) {
  LetterSet stored;
  const std::uint8_t k = key[position % 3];
  for (int b = 0; b < 256; ++b)
    if (plain.Contains(static_cast<std::uint8_t>(b))) stored.Add(static_cast<std::uint8_t>(b ^ k));
  return stored;
}

}  // namespace

FixedLengthIndex::FixedLengthIndex(const WordList& list, const KeyBytes& key)
    : list_(list), key_(key), groups_(kLongestColumnWord + 1) {
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (line.size() <= kLongestColumnWord)
      ++groups_[line.size()].count;
    else
      long_lines_.push_back(i);
  });
  for (std::size_t length = 0; length < groups_.size(); ++length) {
    Group& group = groups_[length];
    if (group.count == 0) continue;
    // A block read may run up to kBlock - 1 bytes past the last column.
    group.columns.resize(length * group.count + kBlock);
    group.byte_counts.resize(length * 256);
  }
  std::vector<std::size_t> filled(groups_.size(), 0);
  list.ForEachLine([&](std::size_t, std::string_view line) {
    const std::size_t length = line.size();
    if (length > kLongestColumnWord) return;
    Group& group = groups_[length];
    std::uint8_t* at = group.columns.data() + filled[length]++;
    std::uint32_t* counts = group.byte_counts.data();
    for (std::size_t p = 0; p < length; ++p) {
      const auto byte = static_cast<std::uint8_t>(line[p]);
      at[p * group.count] = byte;
      ++counts[p * 256 + byte];
    }
  });
}

bool FixedLengthIndex::Serves(SearchMode mode) {
  return mode == SearchMode::Pattern || mode == SearchMode::LetterGroupPattern ||
         mode == SearchMode::Anagram;
}

std::int32_t FixedLengthIndex::Search(SearchMode mode, std::string_view input,
                                      const std::function<void(std::string_view)>& found) const {
  switch (mode) {
    case SearchMode::Pattern:
      return SearchWith<MatchPattern>(mode, input, found);
    case SearchMode::LetterGroupPattern:
      return SearchWith<MatchLetterGroups>(mode, input, found);
    case SearchMode::Anagram:
      return SearchWith<MatchAnagram>(mode, input, found);
    case SearchMode::Root:
    case SearchMode::Ending:
      break;
  }
  throw std::invalid_argument("the fixed-length index does not answer this kind of search");
}

template <class Matcher>
std::int32_t FixedLengthIndex::SearchWith(
    SearchMode mode, std::string_view input,
    const std::function<void(std::string_view)>& found) const {
  const Matcher matcher(input, key_);
  std::int32_t count = 0;
  std::string plain;
  const auto report = [&](std::string_view stored) {
    if (!matcher.Test(stored)) return;
    UnscrambleInto(stored, plain, key_);
    found(plain);
    ++count;
  };

  const std::size_t length = input.size();
  if (length > kLongestColumnWord) {
    for (const std::size_t line : long_lines_) {
      const std::string_view stored = list_.Line(line);
      if (stored.size() == length) report(stored);
    }
    return count;
  }

  const Group& group = groups_[length];
  // The rarest condition first: most blocks then end after one column.
  std::vector<std::pair<std::size_t, ColumnCondition>> conditions;
  for (const auto& [position, plain_set] : PlainConditions(mode, input)) {
    const LetterSet accepted = Scrambled(plain_set, position, key_);
    std::size_t words = 0;
    for (int b = 0; b < 256; ++b)
      if (accepted.Contains(static_cast<std::uint8_t>(b)))
        words += group.byte_counts.empty() ? 0 : group.byte_counts[position * 256 + b];
    if (words == 0) return 0;
    conditions.emplace_back(words, ColumnCondition(position, accepted));
  }
  std::stable_sort(conditions.begin(), conditions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::string stored(length, '\0');
  const std::uint8_t* columns = group.columns.data();
  for (std::size_t first = 0; first < group.count; first += kBlock) {
    const std::size_t words = std::min(kBlock, group.count - first);
    std::uint64_t candidates =
        words == kBlock ? ~std::uint64_t{0} : (std::uint64_t{1} << words) - 1;
    for (const auto& [_, condition] : conditions) {
      candidates &= condition.Block(columns + condition.position() * group.count + first);
      if (candidates == 0) break;
    }
    while (candidates != 0) {
      const std::size_t word = first + static_cast<std::size_t>(std::countr_zero(candidates));
      candidates &= candidates - 1;
      for (std::size_t p = 0; p < length; ++p)
        stored[p] = static_cast<char>(columns[p * group.count + word]);
      report(stored);
    }
  }
  return count;
}

std::size_t FixedLengthIndex::MemoryBytes() const {
  std::size_t bytes = long_lines_.capacity() * sizeof(std::size_t);
  for (const Group& group : groups_)
    bytes += group.columns.capacity() + group.byte_counts.capacity() * sizeof(std::uint32_t);
  return bytes;
}

}  // namespace literak
