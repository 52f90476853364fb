#include "SearchButtons.h"

#include <array>
#include <utility>

#include "search_kinds.h"

using literak::SearchMode;

namespace {

// Each button by its component name, and the kind it starts by the kind's
// name in the engine's table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kButtons = {{
    {"btnSzukaj", "pattern"},
    {"btnAnagram", "anagram"},
    {"btnRdzen", "root"},
    {"btnKoncowka", "ending"},
    {"btnUluzSam", "groups"},
    {"btnZLiter", "rack"},
    {"btnSprawdz", "check"},
}};

}  // namespace

std::optional<SearchMode> SearchModeOfButton(std::string_view component_name) {
  for (const auto& [button, kind_name] : kButtons)
    if (button == component_name)
      if (const literak::SearchKind* kind = literak::KindNamed(kind_name)) return kind->mode;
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
                     const SearchChoices& choices, const literak::WordList& list,
                     literak::SearchView& view, const literak::MillisecondClock& clock) {
  const auto mode = SearchModeOfButton(component_name);
  if (!mode || *mode == SearchMode::Pattern) {
    view.SetStatusText(1, "");
    return;
  }
  literak::RunSearch(ButtonRequest(*mode, input, choices), list, view, clock);
}
