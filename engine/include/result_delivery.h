// ResultDelivery: where the lines a search accepts go, in list order, still
// scrambled. It hands each word to the view as the request asks: at once,
// with its points, gathered for sorting, or kept for a word check's
// verdicts.
//
// The scans call Accept for every match, millions of times for a root
// search of one letter, so the classic case (each word appended as it
// comes) is inline and takes one call, the view's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commonness_buckets.h"
#include "result_order.h"
#include "scramble.h"
#include "search_kinds.h"
#include "search_query.h"
#include "search_request.h"
#include "search_run.h"
#include "search_view.h"
#include "word_list.h"

namespace literak {

class ResultDelivery {
 public:
  ResultDelivery(const SearchRequest& request, const SearchQuery& query, const WordList& list,
                 SearchView& view);

  // `stored_line` must lie inside the list's text.
  void Accept(std::string_view stored_line) {
    ++found_;
    if (plain_)
      view_.AppendResult(unscramble_(stored_line));
    else
      AcceptOther(stored_line);
  }

  // The same for a word found elsewhere than in the list's text (a
  // prepared index's columns), already plain.
  void AcceptPlain(std::string_view plain_word) {
    ++found_;
    if (plain_)
      view_.AppendResult(plain_word);
    else
      AcceptOtherPlain(plain_word);
  }

  // The ranks of an order by commonness alone, which a prepared index's
  // class table may stand in for (AcceptClassed); else nullptr.
  const WordRanks* CommonnessRanks() const { return by_commonness_ ? request_.ranks : nullptr; }
  // A stored line with its class by those ranks; only while
  // CommonnessRanks() is set.
  // `key`, the key of a ranked word by those ranks (WordRanks::KeyOf),
  // matters for a ranked one only.
  // The caller reports progress, as it does for every word it hands on.
  void AcceptClassed(std::string_view stored_line, CommonnessClass of, std::uint32_t key) {
    ++found_;
    Buckets().AddStored(stored_line, of, key, unscramble_);
  }
  // Hands on the words held so far, in order; the words given after it by
  // AcceptLastClass, which the caller gives in order, then go straight to
  // the view.
  void EndHigherClasses();
  void AcceptLastClass(std::string_view stored_line) {
    AcceptLastClassPlain(unscramble_(stored_line));
  }
  void AcceptLastClassPlain(std::string_view plain_word) {
    ++found_;
    view_.AppendResult(plain_word);
  }

  // A word in an order of its own, with its note, past sorting and points.
  void AcceptNoted(std::string_view plain_word, std::string_view note) {
    ++found_;
    view_.AppendNotedResult(plain_word, note);
  }
  void NoteAnswer(std::string_view text) { view_.ShowAnswerNote(text); }

  // Whether the words themselves are wanted: a plain search for a view
  // that only counts wants the number alone, which AcceptCount gives.
  bool CountsOnly() const { return plain_ && !view_.WantsWords(); }
  void AcceptCount(std::size_t words) {
    found_ += words;
    view_.AppendUncounted(words);
  }

  // A scan's progress point: after lines 0, 1000, 2000..., after that
  // line's own match. An answer from a prepared structure has none.
  void Progress() {
    view_.ProcessPendingEvents();
    view_.SetStatusText(0, FoundCountText(found_));
  }

  // Appends what was held back and reports the final count; returns it.
  std::size_t Finish();

 private:
  // Between two of a long delivery's pauses for the view's events: a few
  // milliseconds of work.
  static constexpr std::size_t kWordsBetweenPauses = std::size_t{1} << 16;

  // Made when the first word is held: a prepared index's pattern search
  // holds its own, and a small answer should not pay for buckets.
  CommonnessBuckets& Buckets() {
    if (!by_class_) by_class_.emplace(unscramble_text_);
    return *by_class_;
  }
  void AcceptOther(std::string_view stored_line) { AcceptOtherPlain(unscramble_(stored_line)); }
  void AcceptOtherPlain(std::string_view word);

  const SearchRequest& request_;
  const SearchKind& kind_;
  SearchView& view_;
  LineUnscrambler unscramble_;
  std::string_view unscramble_text_;  // the list's stored text
  bool gather_;
  // Words ordered by commonness alone are gathered in buckets by class
  // (commonness_buckets.h): only the ranked ones are sorted.
  bool by_commonness_;
  bool plain_;  // each word appended as it comes, without points
  ResultPoints points_;
  std::size_t found_ = 0;
  GatheredResults gathered_;
  std::optional<CommonnessBuckets> by_class_;  // while by_commonness_, once a word is held
  std::vector<std::string> found_words_;
};

}  // namespace literak
