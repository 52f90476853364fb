// The table of search kinds: per kind its mode, the name literak-find's
// --mode takes, its matcher, whether the fixed-length index answers it,
// whether a prepared structure of the list does, and its input check.
// The search run, the window's buttons, literak-find's options, --help and
// batch all read this one table; a new kind is one row and one matcher.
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

class ListIndexes;
class ResultDelivery;

// Why an input is refused, in the window's own words (Windows-1250).
struct InputRefusal {
  std::string text;
  // A plain message, shown after the run has emptied the results (the
  // wildcard search's way), rather than a warning shown before the run
  // touches anything.
  bool plain_message = false;
  bool operator==(const InputRefusal&) const = default;
};

struct SearchKind {
  SearchMode mode;
  std::string_view name;  // what --mode takes
  std::string_view help;  // one line for literak-find --help
  // The matcher, run over every line whose length is in `length`.
  void (*scan)(std::string_view input, LengthRange length, const WordList& list,
               ResultDelivery& sink);
  // The same lines from a structure prepared from the list; nullptr when
  // the kind is always scanned.
  void (*prepared)(std::string_view input, LengthRange length, ListIndexes& indexes,
                   ResultDelivery& sink);
  // FixedLengthIndex answers it: the kind accepts only words as long as
  // the input.
  bool fixed_length_index;
  // The input check: nothing, or why the input is refused.
  std::optional<InputRefusal> (*refusal)(std::string_view input);
  // Answers each word of the input found or not (SearchView::AppendVerdict)
  // instead of listing the words found; length and order do not apply.
  bool verdicts;
  // A word's points count only the letters laid from real tiles.
  bool points_from_tiles;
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
  std::optional<int> operator()(std::string_view word) const;

 private:
  std::optional<Rack> rack_;
};

}  // namespace literak
