/*
 * Execute gets a fresh dialog from Create, runs it, and on acceptance stores the chosen file's
 * folder, which the next Create reads back as its starting directory.
 */
#include "OwnListDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "cp1250.h"
#include "text.h"

using namespace cp1250::literals;

std::unique_ptr<QFileDialog> TWordListOpenDialog::Create(QWidget* parent) const {
  auto dialog =
      std::make_unique<QFileDialog>(parent, platform::FromCp1250("Otwórz listę wyrazów"_cp1250));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilters({platform::FromCp1250("Listy wyrazów (*.txt *.dic)"_cp1250),
                          platform::FromCp1250("Wszystkie pliki (*)"_cp1250)});
  // Empty until a first file has been accepted; until then the dialog keeps Qt's own starting
  // directory.
  if (!last_folder_.isEmpty()) dialog->setDirectory(last_folder_);
  return dialog;
}

std::optional<QString> TWordListOpenDialog::Execute(QWidget* parent) {
  const std::unique_ptr<QFileDialog> dialog = Create(parent);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog->selectedFiles().constFirst();
  // Reached only past the cancel check, so a cancelled dialog leaves the remembered folder alone.
  last_folder_ = QFileInfo(path).absolutePath();
  return path;
}
