// Where the printed word list puts each thing: the header line, the words in
// columns, the separator lines between columns, and the page breaks.
//
// Pure arithmetic over the printer's measures in device units (the printable
// area, origin at its top-left corner, y growing downwards), so that every
// break can be checked on small made-up pages; Printing.cpp measures the real
// printer and carries the operations out on a QPainter.
//
// The rules: the header stands once at (0, 0) of the first page; columns
// start at T = header height + 20; rows are H div 60 apart; a column ends
// when the next row's top would come closer than 40 to the bottom; a further
// column follows, W + 40 to the right and behind a separator line, while
// P >= x + 2W + 40, else a new page begins. The break is tested after every
// row, the last one too, so a list that fills its page exactly ends with an
// empty page.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace literak {

// The measures the layout needs, in device units.
struct PrintPage {
  int width = 0;          // P
  int height = 0;         // H
  int header_height = 0;  // text height of the header line
};

struct PrintOp {
  enum Kind { Header, Word, Line, NewPage };
  Kind kind = Header;
  // The text's top-left corner (Header, Word) or the line's start (Line).
  int x = 0;
  int y = 0;
  // The line's end (Line only).
  int x2 = 0;
  int y2 = 0;
  // The word's index in the list (Word only).
  std::size_t word = 0;

  friend bool operator==(const PrintOp&, const PrintOp&) = default;
};

// Calls `emit` for each operation in drawing order; `word_widths` holds the
// text width of every word, in list order. Streams the operations, since a
// list of millions of words would make a vector of them large.
void LayOutWordList(const PrintPage& page, std::span<const int> word_widths,
                    const std::function<void(const PrintOp&)>& emit);

// The same operations collected.
std::vector<PrintOp> WordListLayout(const PrintPage& page, std::span<const int> word_widths);

}  // namespace literak
