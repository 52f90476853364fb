#include "console_view.h"

#include "cp1250.h"

namespace literak::find {

void ConsoleView::SetStatusText(int panel, std::string_view text) {
  status_[panel == 0 ? 0 : 1] = text;
}

void ConsoleView::AppendResult(std::string_view word) {
  ++found_;
  if (!print_words_) return;
  cp1250::AppendUtf8(out_, word);
  out_ += '\n';
  // Written in large pieces: a root search can find millions of words.
  if (out_.size() >= (1u << 20)) Flush();
}

void ConsoleView::Flush() {
  if (!out_.empty()) std::fwrite(out_.data(), 1, out_.size(), stdout);
  out_.clear();
  std::fflush(stdout);
}

void ConsoleView::Refuse(std::string_view text) {
  refused_ = true;
  std::fprintf(stderr, "%s\n", cp1250::ToUtf8(text).c_str());
}

}  // namespace literak::find
