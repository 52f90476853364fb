// One query of a batch, answered: the line decoded from UTF-8, checked as
// the search run checks an input, and searched.
//
// A list with prepared answers (the built-in ones) answers every query from
// them, but a count of tiles, which the tile index answers faster once it is
// built. Otherwise the fixed-length searches (pattern, letter groups, anagram) are answered
// from a FixedLengthIndex, built at the first such query, so that thousands
// of queries need not scan the list thousands of times; the tiles search and
// the word check from the list's prepared structures (ListIndexes), as a
// single search of literak-find answers them; root and ending searches
// scan. Either way the words, their order and count are those of a single
// search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fixed_length_index.h"
#include "list_indexes.h"
#include "search_run.h"
#include "word_list.h"

namespace literak::find {

struct BatchAnswer {
  // Why the line was not searched, as UTF-8: the run's refusal (the text the
  // window shows) or what is wrong with the line's characters. Empty when
  // the line was searched.
  std::string error;
  std::size_t count = 0;  // as large as a list can be; for a word check, the words found
  // A word check's answer: the line's words (Windows-1250), in order, and
  // whether the list holds each.
  std::vector<std::string> checked;
  std::vector<bool> in_list;
};

class BatchAnswerer {
 public:
  // `list` must outlive the answerer and stay unchanged. Only words with a
  // length in `length` are found (a word check answers every word).
  BatchAnswerer(SearchMode mode, const WordList& list, LengthRange length = {});
  ~BatchAnswerer();

  // Answers the UTF-8 `line` (without its line break), calling `found` with
  // each word found, in Windows-1250 and list order; with no `found`, only
  // counts them. A word check's verdicts come in the answer.
  BatchAnswer Answer(std::string_view line, const std::function<void(std::string_view)>& found);

  // How long building the index took, in milliseconds; 0 until a query
  // needed it.
  double index_build_ms() const { return index_build_ms_; }

 private:
  SearchMode mode_;
  const WordList& list_;
  LengthRange length_;
  ListIndexes prepared_;
  std::unique_ptr<FixedLengthIndex> index_;
  double index_build_ms_ = 0;
};

}  // namespace literak::find
