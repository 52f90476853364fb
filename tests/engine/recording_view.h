// A SearchView that writes every call as one line of text, so a test can
// compare the whole transcript (the order of calls is part of the behaviour).
// Texts are shown as UTF-8.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "search_view.h"

namespace literak::testing {

class RecordingView : public SearchView {
 public:
  void SetStatusText(int panel, std::string_view text) override;
  void ClearResults() override;
  void AppendResult(std::string_view word) override;
  void AppendScoredResult(std::string_view word, std::optional<int> points) override;
  void AppendVerdict(std::string_view word, bool found) override;
  void ProcessPendingEvents() override;
  void DisableCommands() override;
  void EnableCommands() override;
  void ShowWarning(std::string_view text) override;
  void ShowPlainMessage(std::string_view text) override;

  std::string Transcript() const;
  // The words appended since the last ClearResults, as UTF-8; a scored
  // word as "word<TAB>points" ("-" for none), a verdict as
  // "word<TAB>tak" or "word<TAB>nie".
  const std::vector<std::string>& Results() const { return results_; }
  // Runs at every ProcessPendingEvents, e.g. to act like a user meanwhile.
  std::function<void()> on_events;
  // Leaves out AppendResult lines, for long scans.
  bool record_results = true;

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> results_;
};

}  // namespace literak::testing
