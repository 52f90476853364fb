/*
 * Turns calls on the view into transcript lines, converting CP1250 arguments to UTF-8 so tests can
 * compare them with ordinary literals. Result calls also add to results_, which ClearResults
 * empties, while lines_ keeps growing for the life of the object.
 */
#include "recording_view.h"

#include "cp1250.h"

namespace literak::testing {

void RecordingView::SetStatusText(int panel, std::string_view text) {
  lines_.push_back("status " + std::to_string(panel) + ": " + cp1250::ToUtf8(text));
}
void RecordingView::ClearResults() {
  results_.clear();
  lines_.push_back("clear");
}
void RecordingView::AppendResult(std::string_view word) {
  results_.push_back(cp1250::ToUtf8(word));
  // The flag gates only the transcript; results_ still receives the word.
  if (record_results) lines_.push_back("append " + results_.back());
}
void RecordingView::AppendScoredResult(std::string_view word, std::optional<int> points) {
  results_.push_back(cp1250::ToUtf8(word) + "\t" + (points ? std::to_string(*points) : "-"));
  if (record_results) lines_.push_back("append " + results_.back());
}
void RecordingView::AppendVerdict(std::string_view word, bool found) {
  results_.push_back(cp1250::ToUtf8(word) + (found ? "\ttak" : "\tnie"));
  if (record_results) lines_.push_back("verdict " + results_.back());
}
void RecordingView::ProcessPendingEvents() {
  lines_.push_back("events");
  // The "events" line is written first, so anything the callback makes this view record comes
  // after it. Calling an empty std::function would throw, hence the test.
  if (on_events) on_events();
}
void RecordingView::DisableCommands() { lines_.push_back("disable"); }
void RecordingView::EnableCommands() { lines_.push_back("enable"); }
void RecordingView::ShowWarning(std::string_view text) {
  lines_.push_back("warning: " + cp1250::ToUtf8(text));
}
void RecordingView::ShowPlainMessage(std::string_view text) {
  lines_.push_back("message: " + cp1250::ToUtf8(text));
}

std::string RecordingView::Transcript() const {
  std::string out;
  for (const auto& line : lines_) out += line + "\n";
  return out;
}

}  // namespace literak::testing
