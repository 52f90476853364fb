// The order of a search's results: list order, or sorted by points or
// length, ties in list order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search_request.h"

namespace literak {

struct ScoredWord {
  std::string word;           // Windows-1250
  std::optional<int> points;  // nothing for a word outside the tile set
  bool operator==(const ScoredWord&) const = default;
};

// Sorts `words`, given in list order, stably: by points, highest first and
// words without points last, or by length, longest first. List order
// leaves them as they are.
void SortResults(std::vector<ScoredWord>& words, SortOrder order);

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
