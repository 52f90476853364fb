// The order of a search's results: list order, or sorted by points or
// length, ties in list order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search_request.h"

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

// Sorts words stably by commonness: ranked words by rank, then the words
// seen in text, then the rest.
void SortByCommonness(std::vector<std::string>& words, const WordRanks& ranks);

}  // namespace literak
