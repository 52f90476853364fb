// The main window's "Eksport" menu: the found words to the clipboard, to a
// text file or to the printer, and the printer's setup. Each command reads
// the result list as it stands and changes nothing in it.
#include <QPageSetupDialog>
#include <QPrintDialog>

#include "ExportClipboard.h"
#include "ExportFile.h"
#include "ExportText.h"
#include "MainWindow.h"
#include "Printing.h"
#include "PrintingSetup.h"
#include "application.h"
#include "dialogs.h"
#include "ui_MainWindow.h"

namespace {

// Keeps the commands that could change the result list disabled while a
// print job reads it, and enables them again however the job ends.
class CommandsDisabled {
 public:
  explicit CommandsDisabled(literak::SearchView& view) : view_(view) { view_.DisableCommands(); }
  ~CommandsDisabled() { view_.EnableCommands(); }
  CommandsDisabled(const CommandsDisabled&) = delete;
  CommandsDisabled& operator=(const CommandsDisabled&) = delete;

 private:
  literak::SearchView& view_;
};

}  // namespace

void TfrmMain::ConnectExportMenu() {
  using platform::Handler;
  connect(ui->Doschowka1, &QAction::triggered, this, Handler(this, &TfrmMain::Doschowka1Click));
  connect(ui->Dopliku1, &QAction::triggered, this, Handler(this, &TfrmMain::Dopliku1Click));
  connect(ui->Ustawieniadrukarki1, &QAction::triggered, this,
          Handler(this, &TfrmMain::Ustawieniadrukarki1Click));
  connect(ui->Drukuj1, &QAction::triggered, this, Handler(this, &TfrmMain::Drukuj1Click));
}

// The notes (points, verdicts) go along only when "Z punktami" is checked;
// the list keeps its shown-only ones back itself.
bool TfrmMain::ExportNotes() const { return ui->mnuZPunktami->isChecked(); }

void TfrmMain::Doschowka1Click() { literak::CopyWordListToClipboard(results_, ExportNotes()); }

void TfrmMain::Dopliku1Click() {
  const std::optional<QString> path = SaveDlg.Execute(this);
  if (!path) return;
  literak::WriteFileAtomically(*path,
                               literak::WordListText(results_, ExportNotes(), SaveDlg.Form()));
}

QPrinter& TfrmMain::Printer() {
  literak::RequireInstalledPrinter();
  if (!printer_) printer_ = literak::CreateApplicationPrinter();
  return *printer_;
}

void TfrmMain::Ustawieniadrukarki1Click() {
  literak::CreatePrinterSetupDialog(Printer(), this)->exec();
}

void TfrmMain::Drukuj1Click() {
  QPrinter& printer = Printer();
  if (literak::CreatePrintDialog(printer, this)->exec() != QDialog::Accepted) return;
  const CommandsDisabled disabled(*this);
  literak::PrintWordList(printer, results_, ExportNotes());
}
