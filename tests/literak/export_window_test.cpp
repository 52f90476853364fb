// "Do schowka" and "Do pliku" on the real main window, offscreen: the
// clipboard's text, the save dialog as the user meets it, the file it
// leaves and the boxes that report a refusal or an error.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "MainWindow.h"
#include "cp1250.h"
#include "dialog_texts.h"
#include "file_contents.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "message_box_capture.h"
#include "qstring_printer.h"
#include "test_application.h"

namespace {

using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

using literak::testing::Box;
using literak::testing::CaptureNextBox;

// Acts on the save dialog as soon as it shows.
void WhenSaveDialogShows(std::function<void(QFileDialog&)> action) {
  WhenModalShows([action = std::move(action)](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (dialog == nullptr) {
      ADD_FAILURE() << "expected the save dialog, got " << modal.metaObject()->className();
      modal.close();
      return;
    }
    action(*dialog);
  });
}

QLineEdit& NameField(QFileDialog& dialog) {
  return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types a name into the dialog and presses Enter, as the user would.
void SaveAs(QFileDialog& dialog, const QString& name) {
  NameField(dialog).setText(name);
  QTest::keyClick(&NameField(dialog), Qt::Key_Return);
}

// Any message box that shows while it lives is recorded and closed, so that
// a question nobody expects fails the test rather than hanging it.
class UnexpectedBoxes {
 public:
  UnexpectedBoxes() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_ << box->text();
        box->reject();
      }
    });
    timer_.start(10);
  }
  const QStringList& Texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) words.push_back("słowo" + std::to_string(i));
  return words;
}

class ExportCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TestApplication().SetTitle("Literak");
    platform::SetDialogTexts(platform::PolishDialogTexts());
  }

  void SetUp() override {
    dictionaries_.Add("slownik", {"kot"});
    dictionaries_.Add("scrabble", {"kot"});
    window_ = std::make_unique<TfrmMain>(dictionaries_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QGuiApplication::clipboard()->setText("poprzednia");
  }

  // Puts `words` (UTF-8) in the result list as a search would.
  void List(const std::vector<std::string>& words) {
    window_->ClearResults();
    for (const std::string& word : words) window_->AppendResult(cp1250::FromUtf8(word).bytes);
    window_->ProcessPendingEvents();
  }

  MainWindowForm Form() { return FormOf(*window_); }

  literak::testing::FixtureDictionaries dictionaries_;
  std::unique_ptr<TfrmMain> window_;
};

// --- Do schowka ------------------------------------------------------------

struct ClipboardCase {
  const char* name;
  int count;
  bool copied;
};

class ClipboardLimit : public ExportCommands,
                       public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(ClipboardLimit, CopiesUpTo2000WordsAndKeepsTheClipboardOtherwise) {
  const std::vector<std::string> words = Numbered(GetParam().count);
  List(words);
  Box box;
  if (GetParam().count > 2000) CaptureNextBox(box);
  Form().Doschowka1->trigger();

  QString expected;
  for (const std::string& word : words) expected += QString::fromStdString(word) + "\n";
  EXPECT_EQ(QGuiApplication::clipboard()->text(), GetParam().copied ? expected : "poprzednia");
  if (GetParam().count > 2000) {
    EXPECT_EQ(box.caption, "Informacja");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.text,
              "Maksymalna liczba możliwa do skopiowania wynosi 2000.\n"
              "Wybierz eksport do pliku lub zawęż kryteria wyszukiwania");
    EXPECT_EQ(box.buttons, std::vector<QString>{"OK"});
  }
  EXPECT_EQ(Results(*window_).Count(), static_cast<std::size_t>(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(Export, ClipboardLimit,
                         ::testing::Values(ClipboardCase{"EmptyList", 0, false},
                                           ClipboardCase{"OneWord", 1, true},
                                           ClipboardCase{"Exactly2000", 2000, true},
                                           ClipboardCase{"Over2000", 2001, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ExportCommands, ClipboardHoldsPolishLettersAsUnicodeWithLf) {
  List({"kot", "źdźbło", "ĄĘŚĆ"});
  Form().Doschowka1->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kot\nźdźbło\nĄĘŚĆ\n");
}

// --- Do pliku --------------------------------------------------------------

TEST_F(ExportCommands, SaveDialogProposesListaTxtThenRemembersPathAndFilter) {
  QTemporaryDir dir;
  const QString chosen = dir.filePath("wyniki");
  List({"kot", "pies"});

  WhenSaveDialogShows([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Zapisz znalezione wyrazy jako...");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters(),
              QStringList({"Pliki tekstowe (*.txt)", "Windows-1250 (CR LF) (*.txt)",
                           "Wszystkie pliki (*.*)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "Pliki tekstowe (*.txt)");
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.defaultSuffix(), "");
    EXPECT_EQ(NameField(dialog).text(), "lista.txt");

    // Choosing "every file" keeps the typed name and hides no file.
    QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_End);
    EXPECT_EQ(dialog.selectedNameFilter(), "Wszystkie pliki (*.*)");
    EXPECT_EQ(NameField(dialog).text(), "lista.txt");
    EXPECT_EQ(dialog.findChild<QFileSystemModel*>()->nameFilters(), QStringList{"*"});
    SaveAs(dialog, chosen);
  });
  Form().Dopliku1->trigger();
  // Typed without an extension, the name stays without one.
  EXPECT_EQ(Contents(chosen), QByteArray("kot\npies\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"wyniki"});

  List({"dom"});
  WhenSaveDialogShows([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.selectedFiles(), QStringList{chosen});
    EXPECT_EQ(NameField(dialog).text(), "wyniki");
    EXPECT_EQ(dialog.selectedNameFilter(), "Wszystkie pliki (*.*)");
    EXPECT_EQ(dialog.findChild<QFileSystemModel*>()->nameFilters(), QStringList{"*"});
    dialog.reject();
  });
  Form().Dopliku1->trigger();
  EXPECT_EQ(Contents(chosen), QByteArray("kot\npies\n"));  // cancelled: nothing written
}

// The text's form is the file type's: UTF-8 with LF, or Windows-1250 with
// CR LF for Windows programs; the choice is kept for the next save.
TEST_F(ExportCommands, FileTypeChoosesUtf8OrWindows1250AndIsKept) {
  QTemporaryDir dir;
  List({"kąt", "żółw"});
  WhenSaveDialogShows([&](QFileDialog& dialog) { SaveAs(dialog, dir.filePath("utf8.txt")); });
  Form().Dopliku1->trigger();
  EXPECT_EQ(Contents(dir.filePath("utf8.txt")), QByteArray("kąt\nżółw\n"));

  WhenSaveDialogShows([&](QFileDialog& dialog) {
    dialog.selectNameFilter("Windows-1250 (CR LF) (*.txt)");
    SaveAs(dialog, dir.filePath("windows.txt"));
  });
  Form().Dopliku1->trigger();
  EXPECT_EQ(Contents(dir.filePath("windows.txt")), QByteArray("k\xB9t\r\n\xBF\xF3\xB3w\r\n"));

  WhenSaveDialogShows([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.selectedNameFilter(), "Windows-1250 (CR LF) (*.txt)");
    dialog.reject();
  });
  Form().Dopliku1->trigger();
}

struct ReplaceCase {
  const char* name;
  const char* answer;  // the button's object name
  QByteArray left;     // what the file holds afterwards
};

class ReplaceQuestion : public ExportCommands, public ::testing::WithParamInterface<ReplaceCase> {};

// Saving onto an existing file asks first: "Nie" goes back to the dialog and
// leaves the file as it was, "Tak" replaces it.
TEST_P(ReplaceQuestion, AsksBeforeAnExistingFileIsReplaced) {
  QTemporaryDir dir;
  const QString existing = dir.filePath("lista.txt");
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("stara lista, dłuższa od nowej\r\n");
  }
  List({"kąt"});
  QString question;
  bool dialog_stays = false;
  WhenSaveDialogShows([&](QFileDialog& dialog) {
    auto* poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      poll->stop();
      question = box->text();
      for (QAbstractButton* button : box->buttons())
        if (button->objectName() == GetParam().answer) button->click();
      // "Nie" leaves the dialog open; the test closes it.
      if (std::string_view(GetParam().answer) == "No")
        QTimer::singleShot(20, &dialog, [&] {
          dialog_stays = dialog.isVisible();
          dialog.reject();
        });
    });
    poll->start(5);
    SaveAs(dialog, existing);
  });
  Form().Dopliku1->trigger();
  EXPECT_EQ(question, "Plik „lista.txt” już istnieje.\nCzy zastąpić go znalezionymi wyrazami?");
  EXPECT_EQ(dialog_stays, std::string_view(GetParam().answer) == "No");
  EXPECT_EQ(Contents(existing), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Export, ReplaceQuestion,
                         ::testing::Values(ReplaceCase{"No", "No",
                                                       "stara lista, dłuższa od nowej\r\n"},
                                           ReplaceCase{"Yes", "Yes", "kąt\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ExportCommands, EmptyListSavesAnEmptyFile) {
  QTemporaryDir dir;
  List({});
  WhenSaveDialogShows([&](QFileDialog& dialog) { SaveAs(dialog, dir.filePath("pusta.txt")); });
  Form().Dopliku1->trigger();
  EXPECT_EQ(Contents(dir.filePath("pusta.txt")), QByteArray(""));
}

TEST_F(ExportCommands, FileThatCannotBeCreatedShowsTheErrorWithTheRealPath) {
  // A name of 100 such characters passes the dialog but is longer than
  // the 255 bytes a Linux file name may have: a refusal even for root.
  QTemporaryDir dir;
  const QString path = dir.filePath(QString(100, QChar(0x65E5)) + ".txt");
  List({"kot"});
  Box box;
  WhenSaveDialogShows([&](QFileDialog& dialog) {
    CaptureNextBox(box);
    SaveAs(dialog, path);
  });
  // Through the event loop, where the default error handler catches it.
  QTimer::singleShot(0, [&] { Form().Dopliku1->trigger(); });
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.caption, "Literak");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.text, "Cannot create file " + path);
  EXPECT_EQ(box.buttons, std::vector<QString>{"OK"});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

}  // namespace
