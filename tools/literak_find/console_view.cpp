/*
 * Turns search results into UTF-8 lines gathered in out_, which goes to standard output in pieces,
 * while refusals go straight to standard error. The methods that take a result update the counts
 * before they look at print_words_, so found_ and missing_ are right also when no words are
 * printed. Text below the size limit waits in out_ until Flush is called.
 */
#include "console_view.h"

#include <cstdio>

#include "cp1250.h"
#include "standard_output.h"
#include "word_forms_search.h"

namespace literak::find {

void ConsoleView::SetStatusText(int panel, std::string_view text) {
  // Panel 0 has its own slot; every other number shares slot 1.
  status_[panel == 0 ? 0 : 1] = text;
}

void ConsoleView::AppendResult(std::string_view word) {
  ++found_;
  if (!print_words_) return;
  cp1250::AppendUtf8(out_, word);
  AppendBasesOf(word);
  out_ += '\n';
  WriteWhenFull();
}

void ConsoleView::AppendScoredResult(std::string_view word, std::optional<int> points) {
  ++found_;
  if (!print_words_) return;
  cp1250::AppendUtf8(out_, word);
  out_ += '\t';
  out_ += points ? std::to_string(*points) : "-";
  AppendBasesOf(word);
  out_ += '\n';
  WriteWhenFull();
}

void ConsoleView::AppendVerdict(std::string_view word, bool found) {
  found_ += found ? 1 : 0;
  missing_ = missing_ || !found;
  if (!print_words_) return;
  cp1250::AppendUtf8(out_, word);
  out_ += found ? "\ttak\n" : "\tnie\n";
  WriteWhenFull();
}

void ConsoleView::AppendBaseForms(std::string_view word, const std::vector<std::string>& bases) {
  // Counts words with at least one base form, not the forms: "lata" with lato and rok adds 1. A
  // word without any sets missing_, which no later word clears.
  found_ += bases.empty() ? 0 : 1;
  missing_ = missing_ || bases.empty();
  if (!print_words_) return;
  cp1250::AppendUtf8(out_, word);
  AppendBaseList(bases);
  out_ += '\n';
  WriteWhenFull();
}

void ConsoleView::AppendNotedResult(std::string_view word, std::string_view note) {
  ++found_;
  if (!print_words_) return;
  cp1250::AppendUtf8(out_, word);
  out_ += '\t';
  cp1250::AppendUtf8(out_, note);
  out_ += '\n';
  WriteWhenFull();
}

void ConsoleView::AppendBasesOf(std::string_view word) {
  if (base_) AppendBaseList(BaseFormsOf(word));
}

// Two bases give a tab and "lato,rok"; none give a tab and "-", so the column is there either way.
void ConsoleView::AppendBaseList(const std::vector<std::string>& bases) {
  out_ += '\t';
  if (bases.empty()) out_ += '-';
  for (std::size_t i = 0; i < bases.size(); ++i) {
    if (i > 0) out_ += ',';
    cp1250::AppendUtf8(out_, bases[i]);
  }
}

// Written in large pieces: a root search can find millions of words.
void ConsoleView::WriteWhenFull() {
  // The limit is 1 MiB, tested after a whole line is added, so a piece never ends inside a line.
  if (out_.size() >= (1u << 20)) Flush();
}

void ConsoleView::Flush() {
  WriteOut(out_);
  out_.clear();
  FlushOut();
}

void ConsoleView::Refuse(std::string_view text) {
  refused_ = true;
  std::fprintf(stderr, "literak-find: %s\n", cp1250::ToUtf8(text).c_str());
}

}  // namespace literak::find
