// One query of a batch, answered: the line decoded from UTF-8, checked as
// the search run checks an input, and searched through the engine's entry
// point, which decides how (an own list is scanned until its index, built
// meanwhile, is attached). Either way the words, their order and count are
// those of a single search.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search_run.h"
#include "word_list.h"
#include "word_ranks.h"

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
  // A noted kind's answer (the search by meaning): each found word's note,
  // in the words' order (Windows-1250), kept also when only counting.
  std::vector<std::string> notes;
  // The note on the whole answer, or empty (Windows-1250).
  std::string answer_note;
};

class BatchAnswerer {
 public:
  // `list` must outlive the answerer and stay unchanged. Only words with a
  // length in `length` are found (a word check answers every word);
  // `vulgar` as SearchRequest::vulgar. With `common` (which must outlive it
  // too), the words come most common first by those ranks, as a single
  // search with --sort common gives them.
  BatchAnswerer(SearchMode mode, const WordList& list, LengthRange length = {}, bool vulgar = false,
                const WordRanks* common = nullptr);

  // Answers the UTF-8 `line` (without its line break), calling `found` with
  // each word found, in Windows-1250 and list order (or by commonness);
  // with no `found`, only counts them. A word check's verdicts come in the
  // answer.
  BatchAnswer Answer(std::string_view line, const std::function<void(std::string_view)>& found);

 private:
  SearchMode mode_;
  const WordList& list_;
  LengthRange length_;
  bool vulgar_;
  const WordRanks* common_;
};

}  // namespace literak::find
