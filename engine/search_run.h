// The search run: one pass of one matcher over the whole WordList, with the
// input check before it, the running and final found-count, and the elapsed
// time, reported through SearchView.
//
// The run has no window code. The window implements SearchView and calls one
// of the two entries; literak-find implements it for the console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "search_view.h"
#include "word_list.h"

namespace literak {

enum class SearchMode { Pattern, Anagram, Root, Ending, LetterGroupPattern };

// Milliseconds on a clock that only moves forward; the run measures its
// length as the difference of two readings. Tests pass their own.
using MillisecondClock = std::function<std::int64_t()>;
std::int64_t SteadyMilliseconds();

// " wyraz", " wyrazy" or " wyrazów" after a count of found words. A count
// is a size_t: a list can hold kMaxTextBytes lines, and every one can match.
std::string_view WordCountText(std::size_t count);
// "Znaleziono <count><noun>".
std::string FoundCountText(std::size_t count);
// "Czas: <seconds with 2 decimals> sekundy", with the decimal separator of
// the global C++ locale (the program sets it from the environment).
std::string ElapsedTimeText(std::int64_t milliseconds);
std::string ElapsedTimeText(std::int64_t milliseconds, char decimal_separator);

// Scans every line, appending each match as it is found and reporting the
// count at lines 0, 1000, 2000... and at the end. Returns the found count.
std::size_t ScanWordList(SearchMode mode, std::string_view input, const WordList& list,
                         SearchView& view);

// The wildcard search ("Szukaj wyrazów", Enter in the input field).
void RunPatternSearch(std::string_view input, const WordList& list, SearchView& view,
                      const MillisecondClock& clock = SteadyMilliseconds);

// The four other searches, chosen by the component name of the pressed button:
// "btnAnagram", "btnRdzen", "btnKoncowka" or "btnUluzSam".
void RunButtonSearch(std::string_view component_name, std::string_view input,
                     const WordList& list, SearchView& view,
                     const MillisecondClock& clock = SteadyMilliseconds);

}  // namespace literak
