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

std::unique_ptr<QPrintDialog> CreatePrintDialog(QPrinter& printer, QWidget* parent) {
  auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
  dialog->setOptions(QAbstractPrintDialog::PrintShowPageSize |
                     QAbstractPrintDialog::PrintCollateCopies);
  return dialog;
}

std::unique_ptr<QPageSetupDialog> CreatePrinterSetupDialog(QPrinter& printer, QWidget* parent) {
  return std::make_unique<QPageSetupDialog>(&printer, parent);
}

}  // namespace literak
