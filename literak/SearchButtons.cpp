#include "SearchButtons.h"

#include "SearchCommands.h"
#include "search_kinds.h"

using literak::SearchMode;

std::optional<SearchMode> SearchModeOfButton(std::string_view component_name) {
  if (const SearchCommand* command = SearchCommandOfButton(component_name))
    if (const literak::SearchKind* kind = literak::KindNamed(command->kind)) return kind->mode;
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
  request.points = mode == SearchMode::Rack || request.sort == literak::SortOrder::Points;
  return request;
}

void RunButtonSearch(std::string_view component_name, std::string_view input,
                     const SearchChoices& choices, literak::ListIndexes& indexes,
                     literak::SearchView& view, const literak::MillisecondClock& clock) {
  const auto mode = SearchModeOfButton(component_name);
  if (!mode || *mode == SearchMode::Pattern) {
    view.SetStatusText(1, "");
    return;
  }
  const literak::SearchRequest request = ButtonRequest(*mode, input, choices);
  // A scan lays a rack from the extended list in well under 50 ms; the tile
  // index would save a few of them at the cost of 50 MB and a third of a
  // second to build it. The word check does use its lookup: a few words
  // against millions of lines.
  if (*mode == SearchMode::Rack)
    literak::RunSearch(request, indexes.List(), view, clock);
  else
    literak::RunSearch(request, indexes, view, clock);
}
