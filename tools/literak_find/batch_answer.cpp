#include "batch_answer.h"

#include <chrono>
#include <optional>

#include "cp1250.h"
#include "encoding_problem.h"

namespace literak::find {
namespace {

// Keeps the run's refusal, if it gives one.
class RefusalView : public SearchView {
 public:
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view) override {}
  void ShowWarning(std::string_view text) override { refusal = text; }
  void ShowPlainMessage(std::string_view text) override { refusal = text; }

  std::optional<std::string> refusal;  // Windows-1250
};

// Hands each word of a scan on.
class ForwardingView : public SearchView {
 public:
  explicit ForwardingView(const std::function<void(std::string_view)>& found) : found_(found) {}
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view word) override {
    if (found_) found_(word);
  }
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}

 private:
  const std::function<void(std::string_view)>& found_;
};

// What the window would say to `input`, if it refuses it. The run checks
// its input before it scans, so running it over an empty list gives the
// refusal, in the window's own words, and costs nothing.
std::optional<std::string> Refusal(SearchMode mode, std::string_view input) {
  static const WordList empty;
  RefusalView view;
  RunSearch(mode, input, empty, view);
  return view.refusal;
}

}  // namespace

BatchAnswerer::BatchAnswerer(SearchMode mode, const WordList& list) : mode_(mode), list_(list) {}

BatchAnswerer::~BatchAnswerer() = default;

BatchAnswer BatchAnswerer::Answer(std::string_view line,
                                  const std::function<void(std::string_view)>& found) {
  BatchAnswer answer;
  const cp1250::Encoded encoded = cp1250::FromUtf8(line);
  if (auto problem = EncodingProblem(encoded, "the line")) {
    answer.error = std::move(*problem);
    return answer;
  }
  const std::string& input = encoded.bytes;
  if (auto refusal = Refusal(mode_, input)) {
    answer.error = cp1250::ToUtf8(*refusal);
    return answer;
  }
  if (!FixedLengthIndex::Serves(mode_)) {
    ForwardingView view(found);
    answer.count = ScanWordList(mode_, input, list_, view);
    return answer;
  }
  if (!index_) {
    const auto start = std::chrono::steady_clock::now();
    index_ = std::make_unique<FixedLengthIndex>(list_);
    index_build_ms_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  answer.count = index_->Search(mode_, input, found);
  return answer;
}

}  // namespace literak::find
