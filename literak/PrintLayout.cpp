#include "PrintLayout.h"

#include <algorithm>

namespace literak {

namespace {

constexpr int kHeaderGap = 20;     // between the header's text and the column top
constexpr int kRowsPerPage = 60;   // the row step is the page height over this
constexpr int kBottomRoom = 40;    // a row needs this much below its top
constexpr int kColumnGap = 40;     // between the widest word and the next column
constexpr int kSeparatorGap = 20;  // from the widest word to the separator line

}  // namespace

void LayOutWordList(const PrintPage& page, std::span<const int> word_widths,
                    const std::function<void(const PrintOp&)>& emit) {
  const int widest =
      word_widths.empty() ? 0 : *std::max_element(word_widths.begin(), word_widths.end());
  const int top = page.header_height + kHeaderGap;
  const int step = page.height / kRowsPerPage;

  emit({.kind = PrintOp::Header});
  int x = 0;
  int y = top;
  for (std::size_t i = 0; i < word_widths.size(); ++i) {
    emit({.kind = PrintOp::Word, .x = x, .y = y, .word = i});
    y += step;
    if (y + kBottomRoom <= page.height) continue;
    y = top;
    if (page.width < x + 2 * widest + kColumnGap) {
      emit({.kind = PrintOp::NewPage});
      x = 0;
    } else {
      const int separator = x + widest + kSeparatorGap;
      emit({.kind = PrintOp::Line,
            .x = separator,
            .y = top,
            .x2 = separator,
            .y2 = page.height - kBottomRoom});
      x += widest + kColumnGap;
    }
  }
}

std::vector<PrintOp> WordListLayout(const PrintPage& page, std::span<const int> word_widths) {
  std::vector<PrintOp> ops;
  LayOutWordList(page, word_widths, [&ops](const PrintOp& op) { ops.push_back(op); });
  return ops;
}

}  // namespace literak
