#include "ExportSaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <memory>
#include <utility>

#include "cp1250.h"
#include "dialogs.h"
#include "text.h"

using namespace cp1250::literals;

namespace {

QString Title() { return platform::FromCp1250("Zapisz znalezione wyrazy jako..."_cp1250); }
QString TextFiles() { return platform::FromCp1250("Pliki tekstowe (*.txt)"_cp1250); }
QString WindowsFiles() { return QStringLiteral("Windows-1250 (CR LF) (*.txt)"); }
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

// Asks before a file is replaced; Qt's own question would speak English
// where its translation is missing and take the program's boxes' place.
class TReplaceAskingFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
      const QFileInfo file(files.constFirst());
      if (file.exists() && !file.isDir() &&
          platform::MessageDlg(platform::ToCp1250(QStringLiteral("Plik „%1” już istnieje.\rCzy "
                                                                 "zastąpić go znalezionymi "
                                                                 "wyrazami?")
                                                      .arg(file.fileName())),
                               platform::mtConfirmation, {platform::mbYes, platform::mbNo},
                               0) != platform::mrYes)
        return;
    }
    QFileDialog::accept();
  }
};

}  // namespace

std::unique_ptr<QFileDialog> TWordListSaveDialog::Create(QWidget* parent) const {
  std::unique_ptr<QFileDialog> dialog = std::make_unique<TReplaceAskingFileDialog>(parent, Title());
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(QString());
  dialog->setNameFilters({TextFiles(), WindowsFiles(), AllFiles()});
  // The filter first: choosing it would otherwise rewrite the name's
  // extension.
  dialog->selectNameFilter(dialog->nameFilters().contains(last_filter_) ? last_filter_
                                                                        : TextFiles());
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

literak::TextForm TWordListSaveDialog::Form() const {
  return last_filter_ == WindowsFiles() ? literak::TextForm::Windows1250CrLf
                                        : literak::TextForm::Utf8Lf;
}

void TWordListSaveDialog::Restore(const QString& path, const QString& filter) {
  last_path_ = path;
  last_filter_ = filter;
}
