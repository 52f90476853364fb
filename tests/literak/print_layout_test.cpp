// The printed list's layout on small made-up pages, written out as a
// transcript of drawing operations, one a line.
//
// The page of most rows: P = 115, H = 120 (row step 2), header height 56,
// so T = 76 and a column holds three rows (76, 78, 80: the next top, 82, is
// closer than 40 to the bottom). With words 10 wide a column takes 50, and
// three columns fit (P >= x + 2W + 40 for x = 0 and 50, not for 100).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintLayout.h"

namespace {

using literak::PrintOp;
using literak::PrintPage;

// Writes each operation as one line ending in a newline, so a whole layout, or a single operation
// wrapped in a list, compares as text. Words appear by their index in the list of widths; only
// lines have a second point.
std::string Transcript(const std::vector<PrintOp>& ops) {
  std::string text;
  for (const PrintOp& op : ops) {
    switch (op.kind) {
      case PrintOp::Header:
        text += "header " + std::to_string(op.x) + "," + std::to_string(op.y);
        break;
      case PrintOp::Word:
        text += "word " + std::to_string(op.word) + " " + std::to_string(op.x) + "," +
                std::to_string(op.y);
        break;
      case PrintOp::Line:
        text += "line " + std::to_string(op.x) + "," + std::to_string(op.y) + "-" +
                std::to_string(op.x2) + "," + std::to_string(op.y2);
        break;
      case PrintOp::NewPage:
        text += "new page";
        break;
    }
    text += "\n";
  }
  return text;
}

// One row of the table: a page and word widths go in, and the complete transcript must come out.
// An operation that is missing, extra or out of order therefore fails the row.
struct LayoutCase {
  const char* name;
  PrintPage page;
  // One width for each word, in list order; the layout gets no text, only these.
  std::vector<int> widths;
  const char* transcript;
};

class PrintLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PrintLayout, PlacesHeaderWordsLinesAndPages) {
  EXPECT_EQ(Transcript(literak::WordListLayout(GetParam().page, GetParam().widths)),
            GetParam().transcript);
}

// With W = 10 the separator stands at x + W + 20 = 30 and the next column starts at x + W + 40 =
// 50. Its words need W more, so the fit test reads x + 2W + 40: 60 and 110 are within 115, but 160
// from the third column is not, and a new page follows.
constexpr PrintPage kSmall{.width = 115, .height = 120, .header_height = 56};

// A break is written right after the row that fills a column, even if no word is left: three words
// already end with a line, and nine (3 columns of 3 rows) with a new page. A page break takes the
// place of the separator, so the last column has no line. In the wide-word row 0 + 2 * 40 + 40 =
// 120 exceeds 115, so the first full column already ends the page.
INSTANTIATE_TEST_SUITE_P(
    Print, PrintLayout,
    ::testing::Values(LayoutCase{"EmptyListIsTheHeaderAlone", kSmall, {}, "header 0,0\n"},
                      LayoutCase{"RowsStartBelowTheHeader",
                                 kSmall,
                                 {10, 10},
                                 "header 0,0\n"
                                 "word 0 0,76\n"
                                 "word 1 0,78\n"},
                      LayoutCase{"FullColumnBreaksAfterItsLastRow",
                                 kSmall,
                                 {10, 10, 10},
                                 "header 0,0\n"
                                 "word 0 0,76\n"
                                 "word 1 0,78\n"
                                 "word 2 0,80\n"
                                 "line 30,76-30,80\n"},
                      LayoutCase{"ColumnsUseTheWidestWord",
                                 kSmall,
                                 {3, 10, 7, 1},
                                 "header 0,0\n"
                                 "word 0 0,76\n"
                                 "word 1 0,78\n"
                                 "word 2 0,80\n"
                                 "line 30,76-30,80\n"
                                 "word 3 50,76\n"},
                      LayoutCase{"FullPageEndsWithAnEmptyPage", kSmall, std::vector<int>(9, 10),
                                 "header 0,0\n"
                                 "word 0 0,76\nword 1 0,78\nword 2 0,80\n"
                                 "line 30,76-30,80\n"
                                 "word 3 50,76\nword 4 50,78\nword 5 50,80\n"
                                 "line 80,76-80,80\n"
                                 "word 6 100,76\nword 7 100,78\nword 8 100,80\n"
                                 "new page\n"},
                      LayoutCase{"LaterPagesHaveNoHeaderAndStartAtTheColumnTop", kSmall,
                                 std::vector<int>(11, 10),
                                 "header 0,0\n"
                                 "word 0 0,76\nword 1 0,78\nword 2 0,80\n"
                                 "line 30,76-30,80\n"
                                 "word 3 50,76\nword 4 50,78\nword 5 50,80\n"
                                 "line 80,76-80,80\n"
                                 "word 6 100,76\nword 7 100,78\nword 8 100,80\n"
                                 "new page\n"
                                 "word 9 0,76\nword 10 0,78\n"},
                      // x + 2W + 40 > P already at x = 0: every column is a page.
                      LayoutCase{"WideWordMakesOneColumnAPage",
                                 kSmall,
                                 {5, 40, 5, 5},
                                 "header 0,0\n"
                                 "word 0 0,76\nword 1 0,78\nword 2 0,80\n"
                                 "new page\n"
                                 "word 3 0,76\n"},
                      // The exact fit: P = x + 2W + 40 still takes a further column.
                      LayoutCase{"ColumnThatJustFits",
                                 {.width = 60, .height = 120, .header_height = 56},
                                 {10, 10, 10, 10},
                                 "header 0,0\n"
                                 "word 0 0,76\nword 1 0,78\nword 2 0,80\n"
                                 "line 30,76-30,80\n"
                                 "word 3 50,76\n"},
                      // The step is H div 60: 659 gives 10, as 600 does.
                      LayoutCase{"RowStepIsHeightDiv60",
                                 {.width = 1000, .height = 659, .header_height = 10},
                                 std::vector<int>(2, 10),
                                 "header 0,0\n"
                                 "word 0 0,30\n"
                                 "word 1 0,40\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Checks the row limit on a taller page, where a column holds many rows, and then the operations
// on both sides of the column break.
TEST(PrintLayoutRows, ColumnHoldsTheRowsWhoseSuccessorFits) {
  // H = 600: step 10, T = 30, rows at 30, 40, ... 560 (570 + 40 > 600).
  const PrintPage page{.width = 100, .height = 600, .header_height = 10};
  // 60 words fill the first column with 54 and leave 6 for the second, so no second page begins.
  // That matters below, where x == 0 is taken to mean the first column; a further page would start
  // at 0 again.
  const std::vector<PrintOp> ops = literak::WordListLayout(page, std::vector<int>(60, 20));
  std::vector<int> first_column;
  for (const PrintOp& op : ops)
    if (op.kind == PrintOp::Word && op.x == 0) first_column.push_back(op.y);
  // From 30 to 560 in steps of 10 is 53 steps, so 54 rows. The last one fits exactly, as 560 + 40
  // = 600. An ASSERT, since front() and back() need a filled vector.
  ASSERT_EQ(first_column.size(), 54u);
  EXPECT_EQ(first_column.front(), 30);
  EXPECT_EQ(first_column.back(), 560);
  // P = 100 < 0 + 2 * 20 + 40? No: 80 fits, so the break is a column.
  EXPECT_EQ(Transcript({ops[55]}), "line 40,30-40,560\n");
  // Operation 0 is the header and 1 to 54 are words 0 to 53, so the separator is number 55 and the
  // first word of the next column number 56. With W = 20 they stand at x = 40 and x = 60.
  EXPECT_EQ(Transcript({ops[56]}), "word 54 60,30\n");
}

}  // namespace
