// Which search each of the window's buttons starts, and with what. The
// engine takes the kind of search as a value; the buttons are the window's
// business, and the buttons beside "Szukaj wyrazów" share one handler that
// tells them apart by their component names.
#pragma once

#include <optional>
#include <string_view>

#include "search_run.h"

// The kind of search of the button called `component_name` ("btnSzukaj",
// "btnAnagram", "btnRdzen", "btnKoncowka", "btnUluzSam", "btnZLiter",
// "btnSprawdz"); nothing for any other name.
std::optional<literak::SearchMode> SearchModeOfButton(std::string_view component_name);

// What the user chose for every search: the length filter, and an order,
// or nothing for the kind's own (the tiles search by points, the others in
// list order).
struct SearchChoices {
  literak::LengthRange length;
  std::optional<literak::SortOrder> order;
  // What SortOrder::Common orders by; none gives list order.
  const literak::WordRanks* ranks = nullptr;
};

// The request for a search of `mode` on `input` with the user's choices.
// Points come with the tiles search, and with any search sorted by them,
// so that the order can be seen.
literak::SearchRequest ButtonRequest(literak::SearchMode mode, std::string_view input,
                                     const SearchChoices& choices);

// The search of one of the buttons that share a handler; a name that is not
// one of theirs starts nothing (the time panel is blanked, as at the start
// of every run).
void RunButtonSearch(std::string_view component_name, std::string_view input,
                     const SearchChoices& choices, const literak::WordList& list,
                     literak::SearchView& view,
                     const literak::MillisecondClock& clock = literak::SteadyMilliseconds);
