// SearchView: what a search run reports to, and asks of, whoever shows it.
// Every text is Windows-1250. All calls happen on the caller's thread and
// return when done.
//
// A view overrides what it shows; the operations a view may not care about
// (a console has no list to empty, no events to process, no commands to
// lock) do nothing by default.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace literak {

class SearchView {
 public:
  virtual ~SearchView() = default;
  // Status line 0 holds the found count, line 1 the elapsed time; an empty
  // text blanks the line.
  virtual void SetStatusText(int panel, std::string_view text) = 0;
  // The results of an earlier run are to be forgotten.
  virtual void ClearResults() {}
  // Adds one word at the end of the results; the view copies what it keeps.
  virtual void AppendResult(std::string_view word) = 0;
  // The same, for a search that asked for points: the word's points, or
  // nothing for a word with a letter outside the tile set. A view that shows
  // no points shows the word alone.
  virtual void AppendScoredResult(std::string_view word, std::optional<int> points) {
    (void)points;
    AppendResult(word);
  }
  // A found word with a note of its own (a search by meaning's relation
  // group). A view that shows no notes shows the word alone.
  virtual void AppendNotedResult(std::string_view word, std::string_view note) {
    (void)note;
    AppendResult(word);
  }
  // A note on the whole answer (a clue the thesaurus lacks).
  virtual void ShowAnswerNote(std::string_view text) { (void)text; }
  // A word check's answer for one of the input's words, in input order:
  // whether the list holds it. Nothing is shown by default.
  virtual void AppendVerdict(std::string_view word, bool found) {
    (void)word;
    (void)found;
  }
  // A base search's answer for one of the input's words, in input order:
  // its base forms (Windows-1250), none when it has no known one.
  virtual void AppendBaseForms(std::string_view word, const std::vector<std::string>& bases) {
    AppendVerdict(word, !bases.empty());
  }
  // The run pauses at its progress points so that the user can still act.
  virtual void ProcessPendingEvents() {}
  // False for a view that only counts the words (AppendResult ignores
  // them): a prepared list may then count without reading a word.
  virtual bool WantsWords() const { return true; }
  // Words found and counted without being handed over, for such a view.
  virtual void AppendUncounted(std::size_t) {}
  // Between these two calls no second run may start and the word list may
  // not be replaced.
  virtual void DisableCommands() {}
  virtual void EnableCommands() {}
  // The input was refused: a warning (empty input) ...
  virtual void ShowWarning(std::string_view text) = 0;
  // ... or a plain message (a pattern without '?').
  virtual void ShowPlainMessage(std::string_view text) = 0;
};

}  // namespace literak
