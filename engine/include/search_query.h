// SearchQuery: a request as the answering code reads it, prepared once per
// search by the entry point (search_run.h): the length that applies, and a
// tiles search's rack, parsed here and nowhere else.
#pragma once

#include <optional>
#include <string_view>

#include "search_mode.h"
#include "search_request.h"
#include "tiles.h"

namespace literak {

struct SearchQuery {
  SearchMode mode = SearchMode::Pattern;
  std::string_view input;  // Windows-1250, as typed
  // The lengths a word may have; any for a word check, which answers every
  // word it was given.
  LengthRange length;
  // A tiles search's rack; nothing for the other kinds, and for an input
  // that is no rack (it lays nothing).
  std::optional<Rack> rack;
  bool vulgar = false;  // SearchRequest::vulgar
};

}  // namespace literak
