// Which search each of the window's buttons starts. The engine takes the
// kind of search as a value; the buttons are the window's business, and the
// four buttons beside "Szukaj wyrazów" share one handler that tells them
// apart by their component names.
#pragma once

#include <optional>
#include <string_view>

#include "search_run.h"

// The kind of search of the button called `component_name` ("btnSzukaj",
// "btnAnagram", "btnRdzen", "btnKoncowka", "btnUluzSam"); nothing for any
// other name.
std::optional<literak::SearchMode> SearchModeOfButton(std::string_view component_name);

// The search of one of the four buttons that share a handler; a name that
// is not one of theirs starts nothing (the time panel is blanked, as at the
// start of every run).
void RunButtonSearch(std::string_view component_name, std::string_view input,
                     const literak::WordList& list, literak::SearchView& view,
                     const literak::MillisecondClock& clock = literak::SteadyMilliseconds);
