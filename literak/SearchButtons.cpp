#include "SearchButtons.h"

using literak::SearchMode;

std::optional<SearchMode> SearchModeOfButton(std::string_view component_name) {
  if (component_name == "btnSzukaj") return SearchMode::Pattern;
  if (component_name == "btnAnagram") return SearchMode::Anagram;
  if (component_name == "btnRdzen") return SearchMode::Root;
  if (component_name == "btnKoncowka") return SearchMode::Ending;
  if (component_name == "btnUluzSam") return SearchMode::LetterGroupPattern;
  return std::nullopt;
}

void RunButtonSearch(std::string_view component_name, std::string_view input,
                     const literak::WordList& list, literak::SearchView& view,
                     const literak::MillisecondClock& clock) {
  const auto mode = SearchModeOfButton(component_name);
  if (!mode || *mode == SearchMode::Pattern) {
    view.SetStatusText(1, "");
    return;
  }
  literak::RunSearch(*mode, input, list, view, clock);
}
