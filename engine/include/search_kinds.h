// The table of search kinds: per kind its mode, the name literak-find's
// --mode takes, its scan (a matcher over every line), its own answer when
// it has one, its input check and what its results are. The search entry
// point (search_run.h), the window's buttons, literak-find's options,
// --help and batch all read this one table; a new kind is one row: a
// matcher, or an answer from data the list carries.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "search_mode.h"
#include "search_request.h"
#include "tiles.h"
#include "word_list.h"

namespace literak {

class ResultDelivery;
struct SearchQuery;

// Why an input is refused, in the window's own words (Windows-1250).
struct InputRefusal {
  std::string text;
  // A plain message, shown after the run has emptied the results (the
  // wildcard search's way), rather than a warning shown before the run
  // touches anything.
  bool plain_message = false;
  bool operator==(const InputRefusal&) const = default;
};

// How a kind's lines are found: handed to `sink` in list order, each a
// line of the list's text (ResultDelivery::Accept).
using FindLines = void (*)(const SearchQuery& query, const WordList& list, ResultDelivery& sink);

struct SearchKind {
  SearchMode mode;
  std::string_view name;  // what --mode takes
  std::string_view help;  // one line for literak-find --help
  // The reference: the kind's matcher over every line whose length is in
  // the query's. It answers a list that has no index.
  FindLines scan = nullptr;
  // An answer of the kind's own, from data the list carries rather than
  // from the list's index or a scan; nullptr for the kinds the index and
  // the scan answer.
  FindLines answer = nullptr;
  // The input check: nothing, or why the input is refused.
  std::optional<InputRefusal> (*refusal)(std::string_view input) = nullptr;
  // Answers each word of the input found or not (SearchView::AppendVerdict)
  // instead of listing the words found; length and order do not apply.
  bool verdicts = false;
  // The input is a rack of tiles (parsed once per search), and a word's
  // points count only the letters laid from real tiles.
  bool tiles = false;
  // A verdict kind whose verdict for each word is its base forms
  // (SearchView::AppendBaseForms); found means it has one.
  bool bases = false;
  // Each word comes with a note (SearchView::AppendNotedResult) in the
  // answer's own order: the length applies, order and points do not.
  bool noted = false;
};

// Every kind, in the order of the window's buttons.
std::span<const SearchKind> SearchKinds();
const SearchKind& KindOf(SearchMode mode);
// The kind whose --mode name is `name`; nullptr for none.
const SearchKind* KindNamed(std::string_view name);

// Whether the search run would refuse `input` for `mode`, and why.
std::optional<InputRefusal> RefusalOf(SearchMode mode, std::string_view input);

// The points shown beside a found word: for the tiles search those of the
// letters laid from real tiles, for the other kinds the sum of its letters;
// nothing for a word with a letter outside the tile set.
class ResultPoints {
 public:
  ResultPoints(SearchMode mode, std::string_view input);
  // For a query whose rack (if it is a tiles search) was parsed.
  explicit ResultPoints(const SearchQuery& query);
  std::optional<int> operator()(std::string_view word) const;

 private:
  std::optional<Rack> rack_;
};

}  // namespace literak
