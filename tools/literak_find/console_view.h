// The console's SearchView: found words to standard output as UTF-8, one a
// line (with a tab and the points, and a tab and the base forms, when asked;
// a word check's words with a tab and "tak" or "nie", a base search's with a
// tab and the base forms or "-", a search by meaning's with a tab and the
// word's group); the status texts and messages to standard error.
#pragma once

#include <string>
#include <vector>

#include "search_view.h"

namespace literak::find {

class ConsoleView : public SearchView {
 public:
  // `base`: each word is followed by a tab and its base forms.
  explicit ConsoleView(bool print_words, bool base = false)
      : print_words_(print_words), base_(base) {}

  void SetStatusText(int panel, std::string_view text) override;
  void AppendResult(std::string_view word) override;
  void AppendScoredResult(std::string_view word, std::optional<int> points) override;
  void AppendVerdict(std::string_view word, bool found) override;
  void AppendBaseForms(std::string_view word, const std::vector<std::string>& bases) override;
  void AppendNotedResult(std::string_view word, std::string_view note) override;
  void ShowAnswerNote(std::string_view text) override { answer_note_ = text; }
  bool WantsWords() const override { return print_words_; }
  void AppendUncounted(std::size_t words) override { found_ += words; }
  void ShowWarning(std::string_view text) override { Refuse(text); }
  void ShowPlainMessage(std::string_view text) override { Refuse(text); }

  bool refused() const { return refused_; }
  // Words found; for a word check, the words the list holds.
  std::size_t found() const { return found_; }
  // A word check met a word the list does not hold.
  bool missing() const { return missing_; }
  // The last texts of the two status panels.
  const std::string& status(int panel) const { return status_[panel == 0 ? 0 : 1]; }
  // The note on the whole answer (a clue the thesaurus lacks); empty for none.
  const std::string& answer_note() const { return answer_note_; }
  // Writes out the words still held; throws when standard output fails.
  void Flush();

 private:
  void Refuse(std::string_view text);
  // Writes out what has gathered, once it is large.
  void WriteWhenFull();
  // A tab and the word's base forms, when they were asked for.
  void AppendBasesOf(std::string_view word);
  void AppendBaseList(const std::vector<std::string>& bases);

  bool print_words_;
  bool base_;
  bool refused_ = false;
  bool missing_ = false;
  std::size_t found_ = 0;
  std::string status_[2];
  std::string answer_note_;
  std::string out_;
};

}  // namespace literak::find
