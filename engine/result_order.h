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
// words without points last, or by length, longest first. List order
// leaves them as they are.
void SortResults(std::vector<ScoredWord>& words, SortOrder order);

}  // namespace literak
