// OpenDlg, the main window's open dialog for the user's own word list
// ("Słownik", "Własna lista...").
//
// It offers word lists (*.txt, *.dic) or every file, and opens in the folder
// of the list opened last in this run. Qt's own dialog is used, as for the
// save dialog, so that it speaks Polish with the program.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

class TWordListOpenDialog {
 public:
  // Shows the dialog modally over `parent`: the chosen file, or nothing
  // when the user cancels.
  std::optional<QString> Execute(QWidget* parent);

  // The dialog as Execute shows it next, set up with this run's choices.
  std::unique_ptr<QFileDialog> Create(QWidget* parent) const;

 private:
  QString last_folder_;
};
