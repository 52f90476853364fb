// SaveDlg, the main window's save dialog for the word-list export.
//
// It proposes "lista.txt" the first time and afterwards the full path and
// the file type last chosen; it asks before it replaces a file and adds no
// extension to a name typed without one. The file type says the text's
// form: UTF-8 with LF, or Windows-1250 with CR LF for Windows programs. Qt's own dialog is
// used rather than the desktop's, so that it speaks Polish with the program
// and keeps the "Wszystkie pliki (*.*)" entry meaning every file (see
// ExportSaveDialog.cpp).
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "ExportText.h"

class QFileDialog;
class QWidget;

class TWordListSaveDialog {
 public:
  // Shows the dialog modally over `parent`: the chosen path, or nothing
  // when the user cancels.
  std::optional<QString> Execute(QWidget* parent);

  // The dialog as Execute shows it next, set up with this run's choices.
  std::unique_ptr<QFileDialog> Create(QWidget* parent) const;

  // The form of the file type last chosen.
  literak::TextForm Form() const;

  // What is remembered between runs: the path and the file type's name.
  const QString& LastPath() const { return last_path_; }
  const QString& LastFilter() const { return last_filter_; }
  void Restore(const QString& path, const QString& filter);

 private:
  QString last_path_;
  QString last_filter_;
};
