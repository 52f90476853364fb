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
#include <cerrno>
#include <functional>

#include "MainWindow.h"
#include "OwnListMessages.h"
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

// Each test gets a fresh window over a two-word dictionary and a temporary folder for its own
// lists. A test writes a list with Write, drives the command and its file dialog with Choose and
// Open, and then looks at the message box, the menu ticks, the status text and what Search leaves
// in Results.
class OwnList : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication().SetTitle("Literak");
    platform::SetDialogTexts(platform::PolishDialogTexts());
    // Two words, both found by "k?t". Where a load is cancelled or fails, a count of 2 shows that
    // this dictionary is still in use.
    dictionaries_.Add("slownik", {"kot", "kit"});
    // Made here and not in a constructor, so that the title and the Polish dialog texts are set
    // before the window exists.
    window_ = std::make_unique<TfrmMain>(dictionaries_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // The bytes go out unchanged, so a test decides line endings and encoding itself. The file is
  // closed, and so flushed, when `file` goes out of scope, before the caller can open it. A failed
  // open is only noted with EXPECT, since ASSERT cannot be used in a function that returns a
  // value.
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
    // Set up before the command runs, because the dialog's own event loop holds up trigger() until
    // the dialog closes.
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
    // Runs the event loop that fires the timer above. `done` turns true once trigger() has
    // returned, so after the dialog is gone.
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
  }

  // Types `path` into the dialog's name field and presses Enter.
  static void Open(QFileDialog& dialog, const QString& path) {
    // The object name of the name field inside Qt's own dialog widget; a native dialog has no such
    // child to find.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  }

  void Search(const char* pattern) {
    FormOf(*window_).edText->setText(QString::fromUtf8(pattern));
    QTest::keyClick(FormOf(*window_).edText, Qt::Key_Return);
  }

  // Reads the rows from the model in their order, so a comparison checks the order of the results
  // as well as the words.
  QStringList Results() const {
    QStringList words;
    const QAbstractItemModel* model = FormOf(*window_).lstLista->model();
    for (int row = 0; row < model->rowCount(); ++row)
      words << model->index(row, 0).data().toString();
    return words;
  }

  // Members are destroyed in reverse order: the window goes first, then the dictionaries it was
  // given, then the folder with its files.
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
    // Enter goes to the file dialog before the capture is set up, so the capture meets the message
    // box that follows and not the file dialog.
    Open(dialog, path);
    CaptureNextBox(box);
  });
  // An empty text stands for "no box yet"; the capture fills it when the box opens.
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.caption, QString::fromUtf8("Ostrzeżenie"));
  EXPECT_EQ(box.text, QString::fromUtf8(
                          "Pominięto wiersze, w których są znaki spoza strony kodowej "
                          "Windows-1250 albo znaki sterujące, i wiersze dłuższe niż 1000 znaków: "
                          "1 (pierwszy z nich to wiersz 3)."));
  const auto ui = FormOf(*window_);
  EXPECT_TRUE(ui.mnuWlasnaLista->isChecked());
  EXPECT_FALSE(ui.mnuStandard->isChecked());
  EXPECT_EQ(StatusText(*window_, 0), QString::fromUtf8("Załadowano 3 wyrazów."));
  EXPECT_EQ(Results(), QStringList({"kot", "kit"}));  // the results stay until the next search
  // The new list answers now: kąt comes before kat as in the file, though sorting would put kat
  // first, and zebra does not fit the pattern.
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
  // Qt can change a checkable action's tick before its handlers run, so a cancelled command has to
  // end with the tick back on the dictionary in use.
  EXPECT_TRUE(ui.mnuStandard->isChecked());
  EXPECT_FALSE(ui.mnuWlasnaLista->isChecked());
  EXPECT_EQ(LoadedWordList(*window_)->Count(), 2u);
  EXPECT_EQ(StatusText(*window_, 0), "");
}

TEST_F(OwnList, AListThatCannotBeReadKeepsTheOneInUse) {
  // A plain open of a FIFO for reading waits until someone writes to it, so a load that did only
  // that would hang here. The refusal rests on the kind of file, not on its permissions.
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
  // The cause was the system's English in a Polish sentence.
  EXPECT_EQ(box.text, QString::fromUtf8("Nie można wczytać listy wyrazów ") + fifo +
                          QString::fromUtf8(": to nie jest zwykły plik"));
  const auto ui = FormOf(*window_);
  EXPECT_TRUE(ui.mnuStandard->isChecked());
  EXPECT_FALSE(ui.mnuWlasnaLista->isChecked());
  EXPECT_EQ(LoadedWordList(*window_)->Count(), 2u);
  EXPECT_EQ(StatusText(*window_, 0), "");
}

// What the load had to guess or could not keep is said, one sentence a line.
TEST_F(OwnList, SaysWhatItGuessedAndWhatItLeftOut) {
  // In ISO-8859-2 the byte B1 is ą and B6 is ś; in Windows-1250 they are the signs ± and ¶. The
  // first line holds a word where a Hunspell list has its count, and the third, 1200 letters long,
  // is over the limit of 1000.
  const QString path =
      Write(QStringLiteral("slowa.dic"), "k\xB1t/A\n\xB6wiat\n" + QByteArray(1200, 'a') + "\n");
  Box box;
  Choose([&](QFileDialog& dialog) {
    Open(dialog, path);
    CaptureNextBox(box);
  });
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.caption, QString::fromUtf8("Ostrzeżenie"));
  EXPECT_EQ(
      box.text,
      QString::fromUtf8("Pominięto wiersze, w których są znaki spoza strony kodowej Windows-1250 "
                        "albo znaki sterujące, i wiersze dłuższe niż 1000 znaków: 1 (pierwszy z "
                        "nich to wiersz 3).\n"
                        "Słownikowi Hunspella brak liczby wyrazów w pierwszym wierszu; ten wiersz "
                        "wczytano jako wyraz.\n"
                        "Plik nie podaje swojego kodowania; wczytano go jako ISO-8859-2, na co "
                        "wskazują jego znaki."));
  EXPECT_EQ(StatusText(*window_, 0), QString::fromUtf8("Załadowano 2 wyrazów."));
  // Finding świat shows that B6 was really decoded as ś, not just that the box says so.
  Search("?wiat");
  EXPECT_EQ(Results(), QStringList({QString::fromUtf8("świat")}));
}

// One line that was not UTF-8 made the whole list Windows-1250: żółw and
// gęś came out as garbage, and only the count of lines left out was said.
TEST_F(OwnList, AUtf8ListWithALineThatIsNotSaysWhichEncodingItTookAndWhy) {
  const QString path = Write(QStringLiteral("slowa.txt"), "żółw\ngęś\nk\xF3\xB3ko\n");
  Box box;
  Choose([&](QFileDialog& dialog) {
    Open(dialog, path);
    CaptureNextBox(box);
  });
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.caption, QString::fromUtf8("Ostrzeżenie"));
  EXPECT_EQ(box.text, QString::fromUtf8("Plik nie podaje swojego kodowania; wczytano go jako "
                                        "UTF-8, bo w tym kodowaniu jest większość jego wierszy. "
                                        "Pominięto wiersze, które nie są poprawnym tekstem UTF-8: "
                                        "1 (pierwszy z nich to wiersz 3)."));
  EXPECT_EQ(StatusText(*window_, 0), QString::fromUtf8("Załadowano 2 wyrazów."));
  // żółw is four letters but seven bytes in UTF-8. Read as Windows-1250 it would have seven
  // letters and not fit this pattern.
  Search("???w");
  EXPECT_EQ(Results(), QStringList({QString::fromUtf8("żółw")}));
}

// A plain list where a stored dictionary belongs is refused, and the
// dictionary in use stays; its words came out as garbage.
TEST(DictionarySwitch, APlainListIsRefusedAndPointsToTheOwnListCommand) {
  TestApplication().SetTitle("Literak");
  platform::SetDialogTexts(platform::PolishDialogTexts());
  literak::testing::FixtureDictionaries dictionaries;
  dictionaries.Add("slownik", {"kot", "kit"});
  // Plain text lines under the name the menu command loads; the same name comes back in the
  // message.
  dictionaries.AddBytes("scrabble", "kot\nkąt\nlas\n");
  TfrmMain window(dictionaries);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Box box;
  // No file dialog comes first here, so the capture can be set up before the command is triggered.
  // The trigger then runs inside the wait below.
  CaptureNextBox(box);
  QTimer::singleShot(0, [&] { FormOf(window).mnuRozszerzony1->trigger(); });
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(
      box.text,
      QString::fromUtf8("Zasób scrabble to zwykła lista wyrazów, nie słownik programu; taką listę "
                        "otwiera polecenie „Własna lista...” w menu „Słownik”."));
  EXPECT_TRUE(FormOf(window).mnuStandard->isChecked());
  EXPECT_EQ(LoadedWordList(window)->Count(), 2u);
}

// The causes a user meets, in Polish; literak-find keeps the system's words.
struct CauseCase {
  const char* name;
  // A function and not a ready error, because the temporary folder it works in exists only once
  // the test runs.
  std::function<literak::StorageError(const std::string& dir)> error;
  const char* polish;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CauseCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const CauseCase& row, std::ostream* out) { *out << row.name; }

// The error that loading `path` gives.
literak::StorageError LoadError(const std::string& path) {
  try {
    // Reading and Finish() stand in one try, so a StorageError counts whichever of the two throws
    // it.
    literak::ReadPlainWordListFile(path).text.Finish();
  } catch (const literak::StorageError& error) {
    return error;
  }
  ADD_FAILURE() << path << " was read";
  // Reached only when the load succeeded. The failure is already recorded, but the function still
  // has to return an error.
  return literak::StorageError(0, path);
}

class OwnListCause : public ::testing::TestWithParam<CauseCase> {};

TEST_P(OwnListCause, IsSaidInPolish) {
  QTemporaryDir dir;
  const literak::StorageError error = GetParam().error(QFile::encodeName(dir.path()).toStdString());
  // On a mismatch the error's own words are printed too, which tell which cause PolishCause was
  // given.
  EXPECT_EQ(PolishCause(error), QString::fromUtf8(GetParam().polish)) << error.what();
}

// Most causes are provoked with real paths. EACCES and ENOMEM are put into the error directly, so
// those two cases depend neither on the user running the test, as root reads past permission bits,
// nor on the machine's memory.
INSTANTIATE_TEST_SUITE_P(
    Causes, OwnListCause,
    ::testing::Values(
        CauseCase{"NoSuchFile", [](const std::string& dir) { return LoadError(dir + "/brak.txt"); },
                  "nie ma takiego pliku"},
        CauseCase{"PermissionDenied",
                  [](const std::string& dir) { return literak::StorageError(EACCES, dir); },
                  "brak uprawnień do odczytu pliku"},
        CauseCase{"NotARegularFile", [](const std::string&) { return LoadError("/dev/null"); },
                  "to nie jest zwykły plik"},
        CauseCase{"AFolder", [](const std::string& dir) { return LoadError(dir); },
                  "to jest folder"},
        CauseCase{"TooLarge",
                  [](const std::string& dir) {
                    const std::string big = dir + "/duza.txt";
                    QFile file(QString::fromStdString(big));
                    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                    // 4294967296 bytes, one more than the limit in the message. The shift needs a
                    // 64-bit operand, as it would overflow an int. Growing a file this way usually
                    // leaves a hole, so it takes hardly any disk space.
                    EXPECT_TRUE(file.resize(qint64{1} << 32));
                    file.close();
                    return LoadError(big);
                  },
                  "plik jest za duży; lista może mieć najwyżej 4294967295 bajtów"},
        CauseCase{"OutOfMemory",
                  [](const std::string& dir) { return literak::StorageError(ENOMEM, dir); },
                  "za mało pamięci"},
        CauseCase{
            "AnEncodingThatCannotBeRead",
            [](const std::string& dir) {
              const std::string path = dir + "/utf32.txt";
              QFile file(QString::fromStdString(path));
              EXPECT_TRUE(file.open(QIODevice::WriteOnly));
              // The little-endian UTF-32 byte order mark and the letter k. Its first two bytes are
              // also the UTF-16 mark; the zeros after them make the difference. The length is
              // given because a C string would end at the first zero, after two bytes.
              file.write(QByteArray("\xFF\xFE\0\0k\0\0\0", 8));
              // QFile buffers what it writes, so without this the load could find the file still
              // empty.
              file.close();
              return LoadError(path);
            },
            "tekst jest w kodowaniu UTF-32, którego program nie odczyta; zapisz go jako UTF-8"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
