// The search run: one pass of one matcher over the whole WordList, with the
// input check before it, the running and final found-count, and the elapsed
// time, reported through SearchView.
//
// The run has no window code: it takes the kind of search as a value (and
// what each kind is from the table in search_kinds.h). The window
// implements SearchView and maps its buttons to kinds; literak-find
// implements it for the console.
//
// A request may add a length filter, an order and points (search_request.h).
// Results in list order are appended as they are found; sorted results are
// gathered during the scan and appended, sorted, at its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "list_indexes.h"
#include "search_kinds.h"
#include "search_mode.h"
#include "search_request.h"
#include "search_view.h"
#include "word_list.h"

namespace literak {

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
// count at lines 0, 1000, 2000... and at the end, even on a list with
// prepared answers (it is their reference). Returns the found count.
std::size_t ScanWordList(SearchMode mode, std::string_view input, const WordList& list,
                         SearchView& view);

// The body of a run, without its input check and clock: finds what
// `request` asks for and delivers it to `view` (words, words with points,
// or a word check's verdicts), with the found count in panel 0 at the
// progress points and at the end. A list with prepared answers
// (WordList::Prepared) is answered from them; otherwise, with `indexes`
// (built from `list`), the kinds that have a prepared structure are
// answered from it instead of a scan. Returns the found count: words found, or for a word check the
// input's words the list holds.
std::size_t SearchWords(const SearchRequest& request, const WordList& list, ListIndexes* indexes,
                        SearchView& view);

// A search of the kind `mode`, as one run: the input check, the scan and
// the elapsed time. The pattern search checks for a '?' only after it has
// emptied the results (a refused pattern leaves an empty list); the four
// other kinds refuse an empty input before touching anything.
void RunSearch(SearchMode mode, std::string_view input, const WordList& list, SearchView& view,
               const MillisecondClock& clock = SteadyMilliseconds);

// A search as one run, as above, with the options of `request`: the tiles
// search and the word check scan the list here...
void RunSearch(const SearchRequest& request, const WordList& list, SearchView& view,
               const MillisecondClock& clock = SteadyMilliseconds);
// ... and are answered from the list's prepared structures here (built at
// their first use), as the window and literak-find run them.
void RunSearch(const SearchRequest& request, ListIndexes& indexes, SearchView& view,
               const MillisecondClock& clock = SteadyMilliseconds);

// The wildcard search, RunSearch(SearchMode::Pattern, ...).
void RunPatternSearch(std::string_view input, const WordList& list, SearchView& view,
                      const MillisecondClock& clock = SteadyMilliseconds);

}  // namespace literak
