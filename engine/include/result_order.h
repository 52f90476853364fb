// The order of a search's results: list order, or sorted by points or
// length, ties in list order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search_request.h"
#include "word_ranks.h"

namespace literak {

struct ScoredWord {
  std::string word;           // Windows-1250
  std::optional<int> points;  // nothing for a word outside the tile set
  bool operator==(const ScoredWord&) const = default;
};

// Sorts `words`, given in list order, stably: by points, highest first and
// words without points last, by length, longest first, or by commonness
// (`ranks`; without them list order). List order leaves them as they are.
void SortResults(std::vector<ScoredWord>& words, SortOrder order, const WordRanks* ranks = nullptr);

// The places 0..count-1 of words (`word(i)` gives word i) in the order of
// commonness, ties in place order; `ranked` is scratch, kept by the caller
// so that its memory is used again.
template <class WordAt>
void CommonnessOrder(std::size_t count, WordAt word, const WordRanks& ranks,
                     std::vector<std::uint64_t>& ranked, std::vector<std::uint32_t>& order);

// Sorts words stably by commonness: ranked words by rank, then the words
// seen in text, then the rest.
void SortByCommonness(std::vector<std::string>& words, const WordRanks& ranks);

template <class WordAt>
void CommonnessOrder(std::size_t count, WordAt word, const WordRanks& ranks,
                     std::vector<std::uint64_t>& ranked, std::vector<std::uint32_t>& order) {
  // Most words of a large answer are of the last tier, which keeps its
  // places: only the others are sorted, by key and then place.
  ranked.clear();
  order.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t key = ranks.KeyOf(word(i));
    if (key < ranks.OtherKey())
      ranked.push_back(std::uint64_t{key} << 32 | i);
    else
      order.push_back(static_cast<std::uint32_t>(i));
  }
  std::sort(ranked.begin(), ranked.end());
  order.insert(order.begin(), ranked.size(), 0);
  for (std::size_t k = 0; k < ranked.size(); ++k) order[k] = static_cast<std::uint32_t>(ranked[k]);
}

// Words gathered for sorting, in one buffer. A root search of one letter
// gathers millions: a string each and a sort by comparison took most of a
// second, while points and lengths are small numbers that a counting sort
// orders in one pass.
class GatheredResults {
 public:
  void Add(std::string_view word, std::optional<int> points);
  std::size_t Size() const { return ends_.size(); }
  std::string_view Word(std::size_t index) const;
  std::optional<int> Points(std::size_t index) const;
  // The indexes of the words in `order`, as SortResults orders them.
  std::vector<std::size_t> Sorted(SortOrder order) const;

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
  std::vector<std::int32_t> points_;  // -1 for none
};

}  // namespace literak
