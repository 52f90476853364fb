// The search entry point: the one way to search a list. Whoever searches
// (the window, literak-find's single search, --bench and --batch, the
// benchmarks) hands it a request and a list; it alone decides how the
// request is answered, runs that, orders the answer and says which path it
// took.
//
// How a search is answered, file by file:
// - search_request.h: what is asked (kind, input, lengths, order, points).
// - search_kinds.{h,cpp}: per kind one row: its scan (the matcher over
//   every line), its own answer when it is answered from data the list
//   carries, its input check, and whether it gives verdicts or a rack.
// - search_run.cpp (FindWords): the one decision. It prepares the query
//   once (search_query.h: the lengths that apply, the parsed rack), then:
//   the kind's own answer if it has one; else the list's index
//   (WordList::Index(), a PreparedList) if it has one and takes the query;
//   else the kind's scan.
// - prepared_list.h: the index as the engine sees it; index/prepared_index
//   implements it, read in place for the built-in lists (dictionary.h) and
//   built in memory for an own list (index/include/background_index.h).
// - result_delivery.h: every path hands its lines, in list order, to one
//   ResultDelivery, which sorts, adds points or verdicts and reports the
//   count to the SearchView (search_view.h).
//
// The run has no window code: it takes the kind of search as a value. The
// window implements SearchView and maps its buttons to kinds; literak-find
// implements it for the console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Which way a search was answered.
enum class SearchPath {
  Scan,        // the kind's matcher over every line
  Index,       // the list's prepared index
  KindAnswer,  // the kind's own answer, from data the list carries
};
// "scan", "prepared index", "own answer of the kind", as --bench prints it.
std::string_view PathName(SearchPath path);

struct SearchOutcome {
  // Words found, or for a word check the input's words the list holds.
  std::size_t found = 0;
  SearchPath path = SearchPath::Scan;
};

// The body of a search, without its input check and clock: finds what
// `request` asks for and delivers it to `view` (words, words with points,
// or a word check's verdicts), with the found count in panel 0 at the
// progress points and at the end.
SearchOutcome SearchWords(const SearchRequest& request, const WordList& list, SearchView& view);

// Which of `words` the list holds, in their order, by the list's own word
// check through SearchWords (the search by meaning asks it of its related
// words).
std::vector<bool> WordsInList(const std::vector<std::string>& words, const WordList& list);

// A search as one run: the input check, the search (SearchWords) and the
// elapsed time. The pattern search checks for a '?' only after it has
// emptied the results (a refused pattern leaves an empty list); the other
// kinds refuse before touching anything. Nothing for a refused input.
std::optional<SearchOutcome> RunSearch(const SearchRequest& request, const WordList& list,
                                       SearchView& view,
                                       const MillisecondClock& clock = SteadyMilliseconds);
// The same for a request of `mode` and `input` alone.
void RunSearch(SearchMode mode, std::string_view input, const WordList& list, SearchView& view,
               const MillisecondClock& clock = SteadyMilliseconds);
// The wildcard search, RunSearch(SearchMode::Pattern, ...).
void RunPatternSearch(std::string_view input, const WordList& list, SearchView& view,
                      const MillisecondClock& clock = SteadyMilliseconds);

// The reference the tests compare every path with: the scan of `mode`
// over every line, appending each match as it is found and reporting the
// count at lines 0, 1000, 2000... and at the end, even on a list with an
// index. Returns the found count.
std::size_t ScanWordList(const SearchRequest& request, const WordList& list, SearchView& view);
std::size_t ScanWordList(SearchMode mode, std::string_view input, const WordList& list,
                         SearchView& view);

}  // namespace literak
