/*
 * Turns one UTF-8 line into a BatchAnswer: the line is converted to Windows-1250, checked, and
 * searched with a ForwardingView that passes words to the caller as they come and keeps verdicts
 * and notes. A line that fails a check returns early with only its error set. The request and the
 * view are made anew for each line, so no result is carried over to the next.
 */
#include "batch_answer.h"

#include <optional>
#include <utility>

#include "cp1250.h"
#include "encoding_problem.h"

namespace literak::find {
namespace {

// Hands each word found on, and keeps a word check's verdicts.
class ForwardingView : public SearchView {
 public:
  // Keeps a reference, not a copy, so the function must outlive the view. It may be empty, which
  // means count only.
  explicit ForwardingView(const std::function<void(std::string_view)>& found) : found_(found) {}
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view word) override {
    if (found_) found_(word);
  }
  // Verdicts are not passed to the caller's function. Both vectors grow together, so one index
  // names a word and its verdict.
  void AppendVerdict(std::string_view word, bool found) override {
    checked.emplace_back(word);
    in_list.push_back(found);
  }
  void AppendNotedResult(std::string_view word, std::string_view note) override {
    AppendResult(word);
    notes.emplace_back(note);
  }
  void ShowAnswerNote(std::string_view text) override { answer_note = text; }
  // A count needs no words: a prepared list then counts without them.
  bool WantsWords() const override { return static_cast<bool>(found_); }
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}

  std::vector<std::string> checked;
  std::vector<bool> in_list;
  std::vector<std::string> notes;
  std::string answer_note;

 private:
  const std::function<void(std::string_view)>& found_;
};

}  // namespace

BatchAnswerer::BatchAnswerer(SearchMode mode, const WordList& list, LengthRange length, bool vulgar,
                             const WordRanks* common)
    : mode_(mode), list_(list), length_(length), vulgar_(vulgar), common_(common) {}

BatchAnswer BatchAnswerer::Answer(std::string_view line,
                                  const std::function<void(std::string_view)>& found) {
  BatchAnswer answer;
  const cp1250::Encoded encoded = cp1250::FromUtf8(line);
  if (auto problem = EncodingProblem(encoded, "the line")) {
    answer.error = std::move(*problem);
    return answer;
  }
  const std::string& input = encoded.bytes;
  // Comes after the encoding check because it judges the converted bytes. Its text is Windows-1250
  // too, hence the conversion for the error.
  if (auto refusal = RefusalOf(mode_, input)) {
    answer.error = cp1250::ToUtf8(refusal->text);
    return answer;
  }
  SearchRequest request;
  request.mode = mode_;
  request.input = input;
  request.length = length_;
  request.vulgar = vulgar_;
  // A count is the same in any order, and counts fastest in list order.
  if (common_ != nullptr && found) {
    request.sort = SortOrder::Common;
    request.ranks = common_;
  }
  ForwardingView view(found);
  answer.count = SearchWords(request, list_, view).found;
  // Moved out only once SearchWords has returned, when the view is complete.
  answer.checked = std::move(view.checked);
  answer.in_list = std::move(view.in_list);
  answer.notes = std::move(view.notes);
  answer.answer_note = std::move(view.answer_note);
  return answer;
}

}  // namespace literak::find
