/*
 * Turns a button's component name into a search: the name finds a row of the command table, the
 * row's kind name finds the engine's kind, and that kind's mode goes with the input and the user's
 * choices into the request for RunSearch.
 */
#include "SearchButtons.h"

#include "SearchCommands.h"
#include "search_kinds.h"

using literak::SearchMode;

std::optional<SearchMode> SearchModeOfButton(std::string_view component_name) {
  if (const SearchCommand* command = SearchCommandOfButton(component_name))
    if (const literak::SearchKind* kind = literak::KindNamed(command->kind)) return kind->mode;
  // Reached when either look-up fails, so a table row whose kind name the engine does not know
  // counts as no button at all.
  return std::nullopt;
}

literak::SearchRequest ButtonRequest(SearchMode mode, std::string_view input,
                                     const SearchChoices& choices) {
  literak::SearchRequest request;
  request.mode = mode;
  request.input = input;
  request.length = choices.length;
  request.sort = choices.order.value_or(mode == SearchMode::Rack ? literak::SortOrder::Points
                                                                 : literak::SortOrder::List);
  // Tested on request.sort, which is settled just above. An anagram search ordered by points shows
  // them, and a rack search ordered by length still does.
  request.points = mode == SearchMode::Rack || request.sort == literak::SortOrder::Points;
  request.ranks = choices.ranks;
  return request;
}

void RunButtonSearch(std::string_view component_name, std::string_view input,
                     const SearchChoices& choices, const literak::WordList& list,
                     literak::SearchView& view, const literak::MillisecondClock& clock) {
  const auto mode = SearchModeOfButton(component_name);
  if (!mode || *mode == SearchMode::Pattern) {
    view.SetStatusText(1, "");
    return;
  }
  literak::RunSearch(ButtonRequest(*mode, input, choices), list, view, clock);
}
