// The printer commands on the real window without a printer, and the two
// printer dialogs as the commands set them up.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "MainWindow.h"
#include "PrintingSetup.h"
#include "dialog_texts.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "qstring_printer.h"
#include "test_application.h"

namespace {

using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

// Each parameter is the object name of a QAction that the test looks up in the window, so a new
// command is covered by adding its name to the values at the end.
class PrinterCommands : public ::testing::TestWithParam<const char*> {
 protected:
  // The caption expected in the box below is the title set here, once for both parameters.
  static void SetUpTestSuite() {
    TestApplication().SetTitle("Literak");
    platform::SetDialogTexts(platform::PolishDialogTexts());
  }
};

TEST_P(PrinterCommands, WithoutAPrinterStopBeforeTheirDialog) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  literak::testing::FixtureDictionaries dictionaries;
  dictionaries.Add("slownik", {"kot"});
  TfrmMain window(dictionaries);
  window.show();
  auto* command = window.findChild<QAction*>(GetParam());
  // Stops on a name the window does not have, because the timer below needs a live action to
  // trigger.
  ASSERT_NE(command, nullptr);

  QString shown;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The hook has to be in place before the command runs, since a modal dialog blocks in its own
  // event loop until something closes it.
  WhenModalShows([&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    // A modal that is no message box is noted as its class name, such as <QPrintDialog>, so the
    // failed comparison below says which dialog opened instead of the message.
    shown = box ? box->text() : QStringLiteral("<%1>").arg(modal.metaObject()->className());
    if (box) {
      caption = box->windowTitle();
      icon = box->icon();
    }
    modal.close();
  });
  // Through the event loop, where the default error handler catches it.
  QTimer::singleShot(0, command, &QAction::trigger);
  // Nothing has been triggered up to here: this wait runs the event loop in which the zero timer
  // fires, and ends once the hook has stored a text.
  QTRY_VERIFY(!shown.isEmpty());
  EXPECT_EQ(shown, "There is no default printer currently selected");
  EXPECT_EQ(caption, "Literak");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_TRUE(FormOf(window).Wyeksportuj1->menuAction()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Print, PrinterCommands,
                         ::testing::Values("Drukuj1", "Ustawieniadrukarki1"),
                         [](const auto& row) { return std::string(row.param); });

TEST(PrintDialogs, PrintDialogOffersPrinterPropertiesAndCopiesOnly) {
  TestApplication();
  QPrinter printer;
  const auto dialog = literak::CreatePrintDialog(printer, nullptr);
  // The dialog works on the caller's printer, not on one of its own, so the printer is declared
  // first and outlives it.
  EXPECT_EQ(dialog->printer(), &printer);
  for (const auto option :
       {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintSelection,
        QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCurrentPage})
    EXPECT_FALSE(dialog->testOption(option)) << option;
  EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintShowPageSize));
  EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintCollateCopies));
}

// As the user sees it, with the lower half opened by "Options >>": Qt adds
// a page range of its own where CUPS could pick the pages on the server.
TEST(PrintDialogs, ShownPrintDialogHasNoPageRange) {
  TestApplication();
  QPrinter printer;
  const auto dialog = literak::CreatePrintDialog(printer, nullptr);
  QStringList shown;
  WhenModalShows([&shown](QWidget& modal) {
    // The button is found by its role, as its label depends on the language of the dialog texts.
    // The click has to come before the widgets are listed, or the lower half would be missing from
    // the list.
    for (auto* buttons : modal.findChildren<QDialogButtonBox*>())
      for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) button->click();
    // Hidden widgets stay in the dialog's tree, so being found there is not enough; only visible
    // ones count as shown.
    for (const QWidget* widget : modal.findChildren<QWidget*>())
      if (widget->isVisible()) shown << widget->objectName();
    QMetaObject::invokeMethod(&modal, "accept");
  });
  dialog->exec();
  // These names have to be present for the next check to mean anything: with the lower half still
  // closed, the unwanted names would be absent as well.
  for (const char* name : {"printers", "properties", "copies", "collate"})
    EXPECT_TRUE(shown.contains(name)) << name;
  for (const char* name :
       {"gbPrintRange", "printAll", "printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
        "printCurrentPage", "printSelection", "pageSetCombo", "filename"})
    EXPECT_FALSE(shown.contains(name)) << name;
  EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
}

// The setup changes the printer when confirmed and leaves it when cancelled.
TEST(PrintDialogs, PrinterSetupAppliesOnlyWhatIsConfirmed) {
  TestApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // Cancelling comes first because both rounds share one printer. After a confirmed round it would
  // already be in landscape, and the cancelled round could not expect portrait.
  for (const bool confirm : {false, true}) {
    const auto dialog = literak::CreatePrinterSetupDialog(printer, nullptr);
    EXPECT_EQ(dialog->printer(), &printer);
    WhenModalShows([confirm](QWidget& modal) {
      modal.findChild<QRadioButton*>("landscape")->click();
      QMetaObject::invokeMethod(&modal, confirm ? "accept" : "reject");
    });
    dialog->exec();
    EXPECT_EQ(printer.pageLayout().orientation(),
              confirm ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
}

}  // namespace
