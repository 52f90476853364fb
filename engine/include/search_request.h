// What a search is asked for besides its kind and input: a length filter,
// an order of the results and whether each word comes with its points.
// The defaults give the five classic searches exactly as they were.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

#include "search_mode.h"

namespace literak {

// Word lengths from `min` to `max` letters, both included. A letter is one
// Windows-1250 byte. The default admits every length.
struct LengthRange {
  std::size_t min = 0;
  std::size_t max = std::numeric_limits<std::size_t>::max();

  bool Contains(std::size_t length) const { return length >= min && length <= max; }
  bool IsAny() const { return min == 0 && max == std::numeric_limits<std::size_t>::max(); }
  bool operator==(const LengthRange&) const = default;
};

// The order results are delivered in. Ties keep list order.
enum class SortOrder {
  List,    // the order of the word list
  Points,  // highest points first; words without points last
  Length,  // longest first
  Common,  // most common first (SearchRequest::ranks), then the less common tiers
};

class WordRanks;

struct SearchRequest {
  SearchMode mode = SearchMode::Pattern;
  std::string_view input;  // Windows-1250, exactly as typed
  LengthRange length;
  SortOrder sort = SortOrder::List;
  // Each found word is delivered with its points (SearchView::AppendScoredResult).
  bool points = false;
  // The commonness that SortOrder::Common orders by; without it every word
  // is of the last tier and the order is the list's.
  const WordRanks* ranks = nullptr;
  // The search by meaning keeps the words the thesaurus labels vulgar.
  bool vulgar = false;
};

}  // namespace literak
