// "Drukuj": the found words printed in columns, as one job titled
// "Literak - wyniki".
//
// Measures the printer in its device units, lets PrintLayout place the
// header line, the words and the separator lines, and draws them. Text is in
// an 8-point face (the window's Liberation Sans) and placed by its top-left
// corner; lines use a black pen one device unit wide.
#pragma once

#include <QFont>
#include <string_view>
#include <vector>

#include "PrintLayout.h"
#include "ResultList.h"

class QFontMetrics;
class QPaintDevice;
class QPrinter;

namespace literak {

inline constexpr std::string_view kPrintJobTitle = "Literak - wyniki";

QFont PrintFont();

// The header line, Windows-1250.
std::string_view PrintHeader();

// The page and the word widths as the job measures them on `device` in
// PrintFont().
struct PrintMeasures {
  PrintPage page;
  std::vector<int> word_widths;
};
PrintMeasures MeasureForPrint(const QFontMetrics& metrics, const QPaintDevice& device,
                              const TResultList& words, bool with_notes = false);

// Prints `words` on `printer` as one job, each with its note after a space
// where asked for. Throws Error("Printer selected is not valid") when the
// printer cannot begin the job.
void PrintWordList(QPrinter& printer, const TResultList& words, bool with_notes = false);

}  // namespace literak
