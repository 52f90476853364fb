#include "PrintingSetup.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "error.h"

namespace literak {

void RequireInstalledPrinter() {
  if (QPrinterInfo::availablePrinters().isEmpty())
    throw Error("There is no default printer currently selected");
}

std::unique_ptr<QPrinter> CreateApplicationPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Without a default printer Qt's printer writes a PDF file instead.
  if (printer->outputFormat() != QPrinter::NativeFormat) {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (!printers.isEmpty()) printer->setPrinterName(printers.constFirst().printerName());
  }
  return printer;
}

namespace {

// Qt's dialog on CUPS shows its page range group ("Pages from ... to",
// "Pages", the odd/even page set) even with PrintPageRange off, so that the
// print server can pick the pages, and has no option against it. The group
// is found by its object name and hidden each time the dialog is shown,
// after Qt has set it up for showing; "Print all" stays chosen inside it.
class TPrintDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (!visible) return;
    if (auto* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->hide();
  }
};

}  // namespace

std::unique_ptr<QPrintDialog> CreatePrintDialog(QPrinter& printer, QWidget* parent) {
  auto dialog = std::make_unique<TPrintDialog>(&printer, parent);
  dialog->setOptions(QAbstractPrintDialog::PrintShowPageSize |
                     QAbstractPrintDialog::PrintCollateCopies);
  return dialog;
}

std::unique_ptr<QPageSetupDialog> CreatePrinterSetupDialog(QPrinter& printer, QWidget* parent) {
  return std::make_unique<QPageSetupDialog>(&printer, parent);
}

}  // namespace literak
