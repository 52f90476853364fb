// The application's printer and the two dialogs that set it up: the print
// dialog of "Drukuj" and the page setup of "Ustawienia drukarki".
//
// The main window keeps one QPrinter for the run, so that what either dialog
// sets (printer, paper, orientation, copies) holds for the later jobs. Both
// commands first make sure the system has a printer at all, and stop with
// the error "There is no default printer currently selected" before any
// dialog when it has none.
#pragma once

#include <memory>

class QPageSetupDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace literak {

// Throws Error("There is no default printer currently selected") when no
// printer is installed.
void RequireInstalledPrinter();

// A printer in the printer's own resolution, on the system's default
// printer, or the first one when none is the default.
std::unique_ptr<QPrinter> CreateApplicationPrinter();

// The print dialog: the choice of printer, its properties and the number of
// copies; no page range, selection, current page or printing to a file.
std::unique_ptr<QPrintDialog> CreatePrintDialog(QPrinter& printer, QWidget* parent);

// The page setup of the printer: paper, orientation, margins. Confirmed, it
// changes the printer; cancelled, nothing.
std::unique_ptr<QPageSetupDialog> CreatePrinterSetupDialog(QPrinter& printer, QWidget* parent);

}  // namespace literak
