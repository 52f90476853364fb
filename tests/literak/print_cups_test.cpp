// A user with a printer: the printer setup and a print job from the real
// window through a real CUPS queue. Run by print_with_private_cups.sh, which
// starts a private CUPS server whose one queue keeps every job it gets.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>

#include "MainWindow.h"
#include "cp1250.h"
#include "dialog_texts.h"
#include "file_contents.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "qstring_printer.h"
#include "test_application.h"

namespace {

using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

// Runs one of poppler's tools (package poppler-utils) and gives its output.
QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(CupsQueue, SetUpPrinterThenPrintTheList) {
  const QString jobs = qEnvironmentVariable("LITERAK_TEST_CUPS_JOBS");
  if (jobs.isEmpty()) GTEST_SKIP() << "needs a CUPS queue: run through print_with_private_cups.sh";
  TestApplication().SetTitle("Literak");
  platform::SetDialogTexts(platform::PolishDialogTexts());
  literak::testing::FixtureDictionaries dictionaries;
  dictionaries.Add("slownik", {"kot"});
  TfrmMain window(dictionaries);
  window.show();
  for (const char* word : {"kot", "pies", "źdźbło"})
    window.AppendResult(cp1250::FromUtf8(word).bytes);
  window.ProcessPendingEvents();

  // The setup, confirmed, holds for the job that follows.
  WhenModalShows([](QWidget& modal) {
    EXPECT_NE(qobject_cast<QPageSetupDialog*>(&modal), nullptr);
    modal.findChild<QRadioButton*>("landscape")->click();
    QMetaObject::invokeMethod(&modal, "accept");
  });
  FormOf(window).Ustawieniadrukarki1->trigger();

  QString printer;
  WhenModalShows([&printer](QWidget& modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(&modal);
    if (dialog == nullptr) {
      ADD_FAILURE() << "expected the print dialog";
      modal.close();
      return;
    }
    printer = dialog->printer()->printerName();
    // The queue alone: no entry for printing to a file.
    const auto* printers = dialog->findChild<QComboBox*>("printers");
    EXPECT_EQ(printers->count(), 1);
    EXPECT_EQ(printers->currentText(), "Literak_Test");
    dialog->findChild<QSpinBox*>("copies")->setValue(2);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  FormOf(window).Drukuj1->trigger();
  EXPECT_EQ(printer, "Literak_Test");  // the dialog starts on the default printer
  EXPECT_TRUE(FormOf(window).Wyeksportuj1->menuAction()->isEnabled());
  EXPECT_TRUE(FormOf(window).btnKoniec->isEnabled());

  QStringList done;
  QTRY_VERIFY_WITH_TIMEOUT(!(done = QDir(jobs).entryList({"job*.data"}, QDir::Files)).isEmpty(),
                           30000);
  ASSERT_EQ(done.size(), 1);
  const QString job = jobs + "/" + done[0].chopped(5);
  EXPECT_EQ(Contents(job + ".title"), "Literak - wyniki\n");
  EXPECT_EQ(Contents(job + ".copies"), "2\n");
  const QString pdf = job + ".data";
  EXPECT_TRUE(Contents(pdf).startsWith("%PDF"));
  const QString info = Poppler("pdfinfo", {pdf});
  EXPECT_TRUE(
      info.contains(QRegularExpression("^Pages:\\s+1$", QRegularExpression::MultilineOption)))
      << info.toStdString();
  const QRegularExpressionMatch size =
      QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
  ASSERT_TRUE(size.hasMatch());
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";
  EXPECT_EQ(Poppler("pdftotext", {pdf, "-"}).simplified(),
            "Lista wyrazów znalezionych w programie Literak: kot pies źdźbło");
}

}  // namespace
