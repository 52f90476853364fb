// PreparedList: a word list's answers prepared ahead of time, read where they
// lie (the built-in lists carry theirs in the program's image). The engine
// asks it instead of scanning; index/ holds what implements it.
//
// A prepared list also replaces the word list's own table of line ends: it
// knows the number of lines and where every 64th one starts, so a list that
// has one needs no table built at load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "search_mode.h"
#include "search_request.h"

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

  // Hands `sink` every stored line that the scan of `mode` would accept for
  // `input` with a length in `length`, in list order, and returns true; or
  // returns false, having handed nothing, for an input it leaves to the scan.
  virtual bool Answer(SearchMode mode, std::string_view input, LengthRange length,
                      ResultDelivery& sink) const = 0;
};

}  // namespace literak
