// A real print job through Qt's printer into a PDF file, read back with
// poppler's tools: the pages, the words on each page and where they stand,
// the header on the first page only, the job's title and the face.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "PrintLayout.h"
#include "Printing.h"
#include "cp1250.h"
#include "error.h"
#include "qstring_printer.h"
#include "test_application.h"

namespace {

using platform::testing::TestApplication;

// Runs one of poppler's tools (package poppler-utils) and gives its output.
QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed (is poppler-utils installed?): "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
  const QRegularExpressionMatch match =
      QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption)
          .match(Poppler("pdfinfo", {pdf}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A word as pdftotext finds it, its box's top-left corner in points.
struct PdfWord {
  int page = 0;  // from 1
  QString text;
  double x = 0;
  double y = 0;
};

std::vector<PdfWord> WordsOf(const QString& pdf) {
  std::vector<PdfWord> words;
  int page = 0;
  const QRegularExpression word_line(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">(.*)</word>)re");
  for (const QString& line : Poppler("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
    if (line.contains("<page ")) ++page;
    const QRegularExpressionMatch match = word_line.match(line);
    if (match.hasMatch())
      words.push_back(
          {page, match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
  }
  return words;
}

class PdfJob : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApplication(); }

  // A small page, 200 x 100 points with margins of 10, so that a short list
  // takes a few pages; in the printer's 1200 dots per inch.
  void SetUp() override {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdf_);
    printer_.setPageLayout(QPageLayout(QPageSize(QSizeF(200, 100), QPageSize::Point),
                                       QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Point));
  }

  void List(const std::vector<std::string>& words) {
    for (const std::string& word : words) list_.Append(cp1250::FromUtf8(word).bytes);
  }

  // Device units to points on the page, from the printable area's corner.
  static double Points(int units) { return 10 + units * 72.0 / 1200; }

  QTemporaryDir dir_;
  const QString pdf_ = dir_.filePath("wyniki.pdf");
  QPrinter printer_{QPrinter::HighResolution};
  TResultList list_;
};

TEST_F(PdfJob, PagesHoldTheWordsWhereTheLayoutPutsThem) {
  std::vector<std::string> words;
  for (int i = 0; i < 250; ++i) words.push_back("przykładowywyraz" + std::to_string(1000 + i));
  List(words);
  literak::PrintWordList(printer_, list_);

  const QFontMetrics metrics(literak::PrintFont(), &printer_);
  const literak::PrintMeasures measures = literak::MeasureForPrint(metrics, printer_, list_);
  // In device units: 180 x 80 points at 1200 dots per inch.
  EXPECT_NEAR(measures.page.width, 3000, 1);
  EXPECT_NEAR(measures.page.height, 1333, 1);
  const std::vector<literak::PrintOp> ops =
      literak::WordListLayout(measures.page, measures.word_widths);

  // Where each word should stand: its page, and its corner in points.
  std::map<QString, PdfWord> expected;
  int page = 1;
  int lines = 0;
  for (const literak::PrintOp& op : ops) {
    if (op.kind == literak::PrintOp::NewPage) ++page;
    if (op.kind == literak::PrintOp::Line) ++lines;
    if (op.kind == literak::PrintOp::Word) {
      const QString text = QString::fromStdString(words[op.word]);
      expected[text] = {page, text, Points(op.x), Points(op.y)};
    }
  }
  ASSERT_GE(page, 3) << "the list should take several pages";
  ASSERT_GE(lines, 1) << "and several columns on a page";
  EXPECT_EQ(PageCount(pdf_), page);

  const std::vector<PdfWord> found = WordsOf(pdf_);
  ASSERT_GE(found.size(), 7u);
  // The header, on the first page only, at the printable area's corner.
  const QStringList header = {"Lista", "wyrazów", "znalezionych", "w", "programie", "Literak:"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(found[i].text, header[i]);
    EXPECT_EQ(found[i].page, 1);
  }
  EXPECT_NEAR(found[0].x, 10, 0.5);
  EXPECT_NEAR(found[0].y, 10, 0.5);
  std::size_t listed = 0;
  for (std::size_t i = 6; i < found.size(); ++i) {
    const auto it = expected.find(found[i].text);
    if (it == expected.end()) {
      ADD_FAILURE() << "unexpected text on page " << found[i].page << ": "
                    << found[i].text.toStdString();
      continue;
    }
    ++listed;
    EXPECT_EQ(found[i].page, it->second.page) << found[i].text.toStdString();
    // Placed by the top-left corner: the box's corner, within half a point.
    EXPECT_NEAR(found[i].x, it->second.x, 0.5) << found[i].text.toStdString();
    EXPECT_NEAR(found[i].y, it->second.y, 0.5) << found[i].text.toStdString();
  }
  EXPECT_EQ(listed, words.size());
}

TEST_F(PdfJob, EmptyListPrintsOnePageWithTheHeaderAlone) {
  literak::PrintWordList(printer_, list_);
  EXPECT_EQ(PageCount(pdf_), 1);
  EXPECT_EQ(Poppler("pdftotext", {pdf_, "-"}).trimmed(),
            "Lista wyrazów znalezionych w programie Literak:");
}

TEST_F(PdfJob, JobIsTitledAndSetInAnEightPointSansFace) {
  List({"kot", "pies"});
  literak::PrintWordList(printer_, list_);
  EXPECT_EQ(printer_.docName(), "Literak - wyniki");
  EXPECT_TRUE(Poppler("pdfinfo", {pdf_})
                  .contains(QRegularExpression("^Title:\\s+Literak - wyniki$",
                                               QRegularExpression::MultilineOption)));
  EXPECT_TRUE(Poppler("pdffonts", {pdf_}).contains("LiberationSans"));
  // 8 points: the header's box is about one line of that size high.
  const QString box = Poppler("pdftotext", {"-bbox", pdf_, "-"});
  const QRegularExpressionMatch match =
      QRegularExpression(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">Lista<)re").match(box);
  ASSERT_TRUE(match.hasMatch());
  EXPECT_NEAR(match.captured(2).toDouble() - match.captured(1).toDouble(), 8 * 1.15, 0.6);
}

// Asked for the notes, the page gets the points after their words, and of
// a search by meaning's answer the words alone, without their groups.
TEST_F(PdfJob, NotesArePrintedButGroupsAreNot) {
  list_.Append("kot", "3");
  literak::PrintWordList(printer_, list_, true);
  EXPECT_EQ(Poppler("pdftotext", {pdf_, "-"}).simplified(),
            "Lista wyrazów znalezionych w programie Literak: kot 3");
  list_.Clear();
  list_.Append("kotka", "synonimy", TResultList::NoteUse::ShownOnly);
  list_.Append("tygrys", "szersze", TResultList::NoteUse::ShownOnly);
  literak::PrintWordList(printer_, list_, true);
  EXPECT_EQ(Poppler("pdftotext", {pdf_, "-"}).simplified(),
            "Lista wyrazów znalezionych w programie Literak: kotka tygrys");
}

TEST_F(PdfJob, PrinterThatCannotBeginReportsIt) {
  printer_.setOutputFileName(dir_.filePath("brak/wyniki.pdf"));
  List({"kot"});
  try {
    literak::PrintWordList(printer_, list_);
    ADD_FAILURE() << "no error";
  } catch (const literak::Error& error) {
    EXPECT_STREQ(error.what(), "Printer selected is not valid");
  }
}

}  // namespace
