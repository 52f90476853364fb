// PreparedList: a word list's index, the answers prepared ahead of time. The
// built-in lists carry theirs in the program's image and read it where it
// lies; an own list gets the same index built in memory after it loads
// (index/). The search entry point (search_run.h) asks it instead of
// scanning; index/ holds what implements it.
//
// A prepared list a list is taken with (WordList::TakePrepared) also
// replaces the word list's own table of line ends: it knows the number of
// lines and where every 64th one starts, so a built-in list needs no table
// built at load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "search_query.h"

namespace literak {

class ResultDelivery;

class PreparedList {
 public:
  // Lines from one checkpoint to the next.
  static constexpr std::size_t kCheckpointStep = 64;

  virtual ~PreparedList() = default;

  virtual std::size_t LineCount() const = 0;
  // The start of lines 0, 64, 128... in the stored text.
  virtual std::span<const std::uint32_t> Checkpoints() const = 0;

  // Hands `sink` every stored line that the scan of the query's kind would
  // accept, in list order, and returns true; or returns false, having
  // handed nothing, for a query it leaves to the scan.
  virtual bool Answer(const SearchQuery& query, ResultDelivery& sink) const = 0;
};

}  // namespace literak
