// SaveDlg, the main window's save dialog for the word-list export.
//
// It proposes "lista.txt" the first time and afterwards the full path and
// the filter last chosen in this run; it asks nothing before replacing a
// file and adds no extension to a name typed without one. Qt's own dialog is
// used rather than the desktop's, so that it speaks Polish with the program
// and keeps the "Wszystkie pliki (*.*)" entry meaning every file (see
// ExportSaveDialog.cpp).
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

class TWordListSaveDialog {
 public:
  // Shows the dialog modally over `parent`: the chosen path, or nothing
  // when the user cancels.
  std::optional<QString> Execute(QWidget* parent);

  // The dialog as Execute shows it next, set up with this run's choices.
  std::unique_ptr<QFileDialog> Create(QWidget* parent) const;

 private:
  QString last_path_;
  QString last_filter_;
};
