// "Słownik", "Własna lista...": the open dialog, the load of the user's own
// list with what it says, and the list in use kept when the load fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "MainWindow.h"
#include "dialog_texts.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "message_box_capture.h"
#include "test_application.h"

namespace {

using literak::testing::Box;
using literak::testing::CaptureNextBox;
using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

class OwnList : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication().SetTitle("Literak");
    platform::SetDialogTexts(platform::PolishDialogTexts());
    dictionaries_.Add("slownik", {"kot", "kit"});
    window_ = std::make_unique<TfrmMain>(dictionaries_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Chooses "Własna lista...", runs `in_dialog` on the open dialog, and
  // waits until the command is over.
  void Choose(std::function<void(QFileDialog&)> in_dialog) {
    WhenModalShows([in_dialog = std::move(in_dialog)](QWidget& modal) {
      auto* dialog = qobject_cast<QFileDialog*>(&modal);
      ASSERT_NE(dialog, nullptr) << modal.metaObject()->className();
      in_dialog(*dialog);
    });
    // Through the event loop, where the default error handler catches.
    bool done = false;
    QTimer::singleShot(0, [&] {
      FormOf(*window_).mnuWlasnaLista->trigger();
      done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
  }

  // Types `path` into the dialog's name field and presses Enter.
  static void Open(QFileDialog& dialog, const QString& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  }

  void Search(const char* pattern) {
    FormOf(*window_).edText->setText(QString::fromUtf8(pattern));
    QTest::keyClick(FormOf(*window_).edText, Qt::Key_Return);
  }

  QStringList Results() const {
    QStringList words;
    const QAbstractItemModel* model = FormOf(*window_).lstLista->model();
    for (int row = 0; row < model->rowCount(); ++row) words << model->index(row, 0).data().toString();
    return words;
  }

  QTemporaryDir dir_;
  literak::testing::FixtureDictionaries dictionaries_;
  std::unique_ptr<TfrmMain> window_;
};

TEST_F(OwnList, ReplacesTheDictionaryAndSaysWhatItLeftOut) {
  Search("k?t");
  ASSERT_EQ(Results(), QStringList({"kot", "kit"}));
  const QString path = Write(QStringLiteral("słowa.txt"), "zebra\r\nkąt\r\nnaïve\r\nkat\r\n");
  Box box;
  Choose([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Otwórz listę wyrazów"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(), QStringList({QString::fromUtf8("Listy wyrazów (*.txt *.dic)"),
                                                 QStringLiteral("Wszystkie pliki (*)")}));
    Open(dialog, path);
    CaptureNextBox(box);
  });
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.caption, QString::fromUtf8("Ostrzeżenie"));
  EXPECT_EQ(box.text, QString::fromUtf8("Pominięto wiersze, w których są znaki spoza strony kodowej "
                                        "Windows-1250 albo znaki sterujące: 1 (pierwszy z nich to wiersz 3)."));
  const auto ui = FormOf(*window_);
  EXPECT_TRUE(ui.mnuWlasnaLista->isChecked());
  EXPECT_FALSE(ui.mnuStandard->isChecked());
  EXPECT_EQ(StatusText(*window_, 0), QString::fromUtf8("Załadowano 3 wyrazów."));
  EXPECT_EQ(Results(), QStringList({"kot", "kit"}));  // the results stay until the next search
  Search("k?t");
  EXPECT_EQ(Results(), QStringList({QString::fromUtf8("kąt"), "kat"}));  // in the file's order

  // The next time the dialog opens in the list's folder.
  Choose([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.directory().absolutePath(), dir_.path());
    dialog.reject();
  });
  EXPECT_TRUE(ui.mnuWlasnaLista->isChecked());
}

TEST_F(OwnList, CancelChangesNothing) {
  Choose([](QFileDialog& dialog) { dialog.reject(); });
  const auto ui = FormOf(*window_);
  EXPECT_TRUE(ui.mnuStandard->isChecked());
  EXPECT_FALSE(ui.mnuWlasnaLista->isChecked());
  EXPECT_EQ(LoadedWordList(*window_)->Count(), 2u);
  EXPECT_EQ(StatusText(*window_, 0), "");
}

TEST_F(OwnList, AListThatCannotBeReadKeepsTheOneInUse) {
  const QString fifo = dir_.filePath(QStringLiteral("kolejka"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  Box box;
  Choose([&](QFileDialog& dialog) {
    Open(dialog, fifo);
    CaptureNextBox(box);
  });
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.caption, "Literak");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.text, QString::fromUtf8("Nie można wczytać listy wyrazów ") + fifo + ": not a regular file");
  const auto ui = FormOf(*window_);
  EXPECT_TRUE(ui.mnuStandard->isChecked());
  EXPECT_FALSE(ui.mnuWlasnaLista->isChecked());
  EXPECT_EQ(LoadedWordList(*window_)->Count(), 2u);
  EXPECT_EQ(StatusText(*window_, 0), "");
}

}  // namespace
