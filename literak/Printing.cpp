/*
 * Prints a word list in two passes over the same strings. MeasureForPrint takes the page size and
 * every word's width, LayOutWordList turns these numbers into operations, and the callback in
 * PrintWordList draws each one as it arrives. Both passes must build a word's text identically,
 * note and separator included, or the columns would not fit what is drawn in them.
 */
#include "Printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "ExportText.h"
#include "cp1250.h"
#include "error.h"
#include "text.h"
#include "window_font.h"

using namespace cp1250::literals;

namespace literak {

QFont PrintFont() {
  QFont font = WindowFont();
  font.setPointSize(8);
  return font;
}

std::string_view PrintHeader() { return "Lista wyrazów znalezionych w programie Literak:"_cp1250; }

PrintMeasures MeasureForPrint(const QFontMetrics& metrics, const QPaintDevice& device,
                              const TResultList& words, bool with_notes) {
  PrintMeasures measures;
  measures.page = {
      .width = device.width(), .height = device.height(), .header_height = metrics.height()};
  measures.word_widths.reserve(words.Count());
  for (std::size_t i = 0; i < words.Count(); ++i)
    measures.word_widths.push_back(
        metrics.horizontalAdvance(platform::FromCp1250(ExportedWord(words, i, with_notes, ' '))));
  return measures;
}

void PrintWordList(QPrinter& printer, const TResultList& words, bool with_notes) {
  printer.setDocName(platform::FromCp1250(kPrintJobTitle));
  QPainter painter;
  if (!painter.begin(&printer)) throw Error("Printer selected is not valid");
  painter.setFont(PrintFont());
  painter.setPen(QPen(Qt::black, 1));
  // Taken from the painter once the font is set, so that the widths are in the printer's
  // resolution, like the page size.
  const QFontMetrics metrics = painter.fontMetrics();
  const PrintMeasures measures = MeasureForPrint(metrics, printer, words, with_notes);

  // Qt places text by its baseline; the layout gives the top-left corner.
  const int ascent = metrics.ascent();
  // With an ascent of 30, a word laid out at y = 100 has its baseline at 130.
  LayOutWordList(measures.page, measures.word_widths, [&](const PrintOp& op) {
    switch (op.kind) {
      case PrintOp::Header:
        painter.drawText(op.x, op.y + ascent, platform::FromCp1250(PrintHeader()));
        break;
      case PrintOp::Word:
        painter.drawText(op.x, op.y + ascent,
                         platform::FromCp1250(ExportedWord(words, op.word, with_notes, ' ')));
        break;
      case PrintOp::Line:
        painter.drawLine(op.x, op.y, op.x2, op.y2);
        break;
      case PrintOp::NewPage:
        printer.newPage();
        break;
    }
  });
  painter.end();
}

}  // namespace literak
