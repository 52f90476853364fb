#include "ExportSaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <memory>
#include <utility>

#include "cp1250.h"
#include "text.h"

using namespace cp1250::literals;

namespace {

QString Title() { return platform::FromCp1250("Zapisz znalezione wyrazy jako..."_cp1250); }
QString TextFiles() { return platform::FromCp1250("Pliki tekstowe (*.txt)"_cp1250); }
QString AllFiles() { return platform::FromCp1250("Wszystkie pliki (*.*)"_cp1250); }
QString ProposedName() { return QStringLiteral("lista.txt"); }

// Qt reads the "*.*" of "Wszystkie pliki (*.*)" literally: it hides the
// names without a dot, and on choosing the entry turns a typed "lista.txt"
// into "lista.*". The entry means every file, so while it is chosen the list
// shows every name, and a name whose extension the choice replaced by "*" is
// put back. The parts are found by the object names Qt's dialog gives them.
void TreatAllFilesAsEveryFile(QFileDialog& dialog) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (name == nullptr || model == nullptr) return;

  // The name before its latest change: the replacement is the last change
  // before the choice is announced.
  auto names = std::make_shared<std::pair<QString, QString>>(QString(), name->text());
  QObject::connect(name, &QLineEdit::textChanged, &dialog, [names](const QString& text) {
    *names = {names->second, text};
  });
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [names, name, model](const QString& filter) {
                     if (filter != AllFiles()) return;
                     model->setNameFilters({QStringLiteral("*")});
                     const QString& before = names->first;
                     const QString suffix = QFileInfo(before).suffix();
                     if (!suffix.isEmpty() && suffix != QStringLiteral("*") &&
                         name->text() == before.left(before.size() - suffix.size()) + u'*')
                       name->setText(before);
                   });
  if (dialog.selectedNameFilter() == AllFiles()) model->setNameFilters({QStringLiteral("*")});
}

}  // namespace

std::unique_ptr<QFileDialog> TWordListSaveDialog::Create(QWidget* parent) const {
  auto dialog = std::make_unique<QFileDialog>(parent, Title());
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(QString());
  dialog->setNameFilters({TextFiles(), AllFiles()});
  // The filter first: choosing it would otherwise rewrite the name's
  // extension.
  dialog->selectNameFilter(last_filter_.isEmpty() ? TextFiles() : last_filter_);
  dialog->selectFile(last_path_.isEmpty() ? ProposedName() : last_path_);
  TreatAllFilesAsEveryFile(*dialog);
  return dialog;
}

std::optional<QString> TWordListSaveDialog::Execute(QWidget* parent) {
  const std::unique_ptr<QFileDialog> dialog = Create(parent);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  last_path_ = dialog->selectedFiles().constFirst();
  last_filter_ = dialog->selectedNameFilter();
  return last_path_;
}
