// The real main window on Qt's offscreen platform, driven as a user would:
// typing, Enter, clicks, menu commands, and the message boxes that follow.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <locale>
#include <set>

#include "MainWindow.h"
#include "SearchCommands.h"
#include "WindowSettings.h"
#include "cp1250.h"
#include "dialog_texts.h"
#include "dialogs.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "list_box.h"
#include "message_box_capture.h"
#include "search_run.h"
#include "status_panel.h"
#include "test_application.h"
#include "text.h"

namespace {

using literak::testing::FixtureDictionaries;
using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

// SetUpTestSuite puts this facet into the global C++ locale, and the elapsed time is then expected
// with a comma, as in "Czas: 0,".
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

using literak::testing::Box;
using literak::testing::CaptureNextBox;

// Numbered("w", 3) gives w0, w1, w2. Lists of thousands of such words make a run long enough for
// events to be handled in the middle of it.
std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) words.push_back(stem + std::to_string(i));
  return words;
}

class MainWindow : public ::testing::Test {
 protected:
  // Runs once for each suite built on this fixture, so also for SearchButtons. Repeating it is
  // harmless, since it sets the same values again.
  static void SetUpTestSuite() {
    TestApplication().SetTitle("Literak");
    platform::SetDialogTexts(platform::PolishDialogTexts());
    // The locale takes ownership of the facet by reference counting, so there is no delete.
    // Everything but the number punctuation stays as in the classic locale.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  }

  // The tests count on these words, their order and their number. The pattern k?t finds kot, kąt
  // and kit in the first list but only kot in the second, which tells the two apart after a
  // switch.
  void SetUp() override {
    dictionaries_.Add("slownik", {"kot", "kąt", "pies", "tok", "źdźbło", "radość", "dom", "kit"});
    dictionaries_.Add("scrabble", {"kot", "kota", "kotu", "źdźbła", "zamek", "okno"});
  }

  // The window reads its first list while it is being opened, so a test must change dictionaries_
  // or arm a box capture before this call. The check is an EXPECT because an ASSERT cannot be used
  // in a function that returns a value.
  TfrmMain& Open() {
    window_ = std::make_unique<TfrmMain>(dictionaries_);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
  }

  // Each shown word with its note (points or verdict) after a space.
  std::vector<QString> ShownRows() const {
    std::vector<QString> rows;
    const QAbstractItemModel* model = FormOf(*window_).lstLista->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      const QModelIndex index = model->index(row, 0);
      const QString note = model->data(index, platform::kNoteRole).toString();
      // A row without a note gives the bare word, so "kot" and "kot 3" also tell whether points
      // are shown at all.
      rows.push_back(model->data(index).toString() + (note.isEmpty() ? "" : " " + note));
    }
    return rows;
  }

  // Presses Ctrl+`digit`, the search's item in the Szukaj menu.
  void SearchByShortcut(Qt::Key digit) {
    // The key goes to the text field, as it would while the user types, and has to reach the menu
    // item from there. Ctrl+6 is the tile search and Ctrl+7 the word check, the two searches
    // without a row in the ButtonCase table.
    QTest::keyClick(FormOf(*window_).edText, digit, Qt::ControlModifier);
  }

  // Reads the words alone, in the order of the rows, for tests where points and verdicts do not
  // matter.
  std::vector<QString> ShownWords() const {
    std::vector<QString> words;
    const QAbstractItemModel* model = FormOf(*window_).lstLista->model();
    for (int row = 0; row < model->rowCount(); ++row)
      words.push_back(model->data(model->index(row, 0)).toString());
    return words;
  }

  // Types as the keyboard would, one key event per character (QTest's own
  // keyClicks knows only ASCII keys).
  void Type(const QString& text) {
    // Clearing first makes each call replace the text of the last one. The loop goes by UTF-16
    // units, so a character outside the basic plane would arrive as two events.
    FormOf(*window_).edText->clear();
    for (const QChar ch : text)
      QTest::sendKeyEvent(QTest::Click, FormOf(*window_).edText, Qt::Key_unknown, QString(ch),
                          Qt::NoModifier);
  }

  std::vector<bool> CommandStates() const {
    const auto ui = FormOf(*window_);
    std::vector<bool> states;
    for (TIEButton* button : ui.search_buttons) states.push_back(button->isEnabled());
    states.push_back(ui.btnKoniec->isEnabled());
    states.push_back(ui.mnuSzukaj->menuAction()->isEnabled());
    for (QAction* item : ui.search_items) states.push_back(item->isEnabled());
    for (QMenu* menu : {ui.mnuSownik1, ui.Wyeksportuj1, ui.mnuInfo})
      states.push_back(menu->menuAction()->isEnabled());
    return states;
  }

  void ExpectOnlyInfoAndTheFieldsWorkDuringARun(TfrmMain& window);

  FixtureDictionaries dictionaries_;
  // Declared after dictionaries_, so the window is destroyed before the dictionaries it was built
  // from.
  std::unique_ptr<TfrmMain> window_;
};

// Every search's button and item, "Koniec", the Szukaj menu, Słownik,
// Eksport and Info.
const std::size_t kCommandCount = 2 * SearchCommands().size() + 5;
const std::vector<bool> kAllEnabled(kCommandCount, true);
// All commands of a run off (buttons, the Szukaj menu and its items,
// Słownik, Eksport), the Info menu still on.
const std::vector<bool> kRunning = [] {
  std::vector<bool> states(kCommandCount, false);
  states.back() = true;
  return states;
}();

TEST_F(MainWindow, OpensAsDescribed) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  EXPECT_EQ(window.windowTitle(), "Literak");
  EXPECT_EQ(ui.ClientArea->size(), QSize(329, 415));
  EXPECT_EQ(window.minimumSize(), window.size());
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(ui.lstLista->geometry(), QRect(8, 24, 161, 367));
  EXPECT_EQ(ui.edText->geometry(), QRect(176, 24, 145, 21));
  EXPECT_EQ(ui.btnKoniec->geometry(), QRect(176, 366, 145, 25));
  EXPECT_EQ(ui.sBar1->geometry(), QRect(0, 393, 329, 22));
  // The field, the "do" field and the buttons keep off the window's edge
  // by as much as the list does on the left.
  for (const QWidget* control :
       std::initializer_list<const QWidget*>{ui.edText, ui.edDlugoscDo, ui.btnKoniec})
    EXPECT_EQ(ui.ClientArea->width() - (control->geometry().right() + 1), ui.lstLista->x())
        << control->objectName().toStdString();
  // The right status panel's frame shows whole, inside the window.
  const QWidget* time_panel = window.findChild<QWidget*>("sBar1Panel1");
  EXPECT_LT(time_panel->mapTo(&window, time_panel->rect().bottomRight()).x(), window.width() - 1)
      << time_panel->geometry().right() << " of " << ui.sBar1->width();
  EXPECT_EQ(ui.btnUluzSam->Caption(), "Ułóż sam");
  EXPECT_EQ(ui.btnSzukaj->TransparentColor(), QColor(Qt::black));
  EXPECT_TRUE(ui.mnuStandard->isChecked());
  EXPECT_FALSE(ui.mnuRozszerzony1->isChecked());
  EXPECT_EQ(StatusText(window, 0), "");
  EXPECT_EQ(StatusText(window, 1), "");
  EXPECT_EQ(LoadedWordList(window)->Count(), 8u);
  EXPECT_EQ(CommandStates(), kAllEnabled);
  QStringList menus;
  for (QAction* action : ui.mnuMainMenu1->actions()) menus << action->text();
  EXPECT_EQ(menus, QStringList({"&Eksport", "&Słownik", "Sz&ukaj", "&Info"}));
}

TEST_F(MainWindow, EveryCaptionFitsItsControl) {
  const auto ui = FormOf(Open());
  // The caption is measured in the button's own font and must be strictly narrower than the
  // button, which leaves at least a pixel over.
  for (TIEButton* button : {ui.btnSzukaj, ui.btnAnagram, ui.btnRdzen, ui.btnKoncowka, ui.btnUluzSam,
                            ui.btnZLiter, ui.btnSprawdz, ui.btnKoniec})
    EXPECT_LT(button->fontMetrics().horizontalAdvance(button->Caption()), button->width())
        << button->objectName().toStdString();
  for (QLabel* label : {ui.lblZnalezione, ui.lblSzukany, ui.lblDlugosc})
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
  // QRect::right() is the last column inside the rectangle, so a strict comparison means the label
  // and the field share no column.
  EXPECT_LT(ui.lblDlugosc->geometry().right(), ui.edDlugoscOd->x())
      << "the label overlaps its field";
  EXPECT_LT(ui.lblDlugoscDo->geometry().right(), ui.edDlugoscDo->x());
}

// The buttons stay out of the Tab order: the Szukaj menu is the keyboard's
// way to them.
TEST_F(MainWindow, TabMovesThroughFieldLengthFilterAndListOnly) {
  const auto ui = FormOf(Open());
  ui.edText->setFocus();
  std::vector<QWidget*> stops;
  // Four presses for three further stops: the fourth must lead back to the text field, which shows
  // that nothing else is in the cycle. Each key goes to whichever widget has the focus by then.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(stops, (std::vector<QWidget*>{ui.edDlugoscOd, ui.edDlugoscDo, ui.lstLista, ui.edText}));
}

TEST_F(MainWindow, EnterInEmptyFieldShowsThePlainMessage) {
  const auto ui = FormOf(Open());
  Box box;
  // Armed before the key press, because the box comes up while the key is still being handled.
  CaptureNextBox(box);
  QTest::keyClick(ui.edText, Qt::Key_Return);
  EXPECT_EQ(box.caption, "Literak");
  // An empty field gets the same message as a pattern without a question mark. A click on the root
  // button with an empty field brings a warning box instead.
  EXPECT_EQ(box.text, "W polu musi być znak zapytania");
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, std::vector<QString>{"OK"});
  EXPECT_EQ(CommandStates(), kAllEnabled);
}

TEST_F(MainWindow, EnterRunsThePatternSearchWithPolishLetters) {
  TfrmMain& window = Open();
  Type("ź?źbło");
  // Key_Enter is the key of the numeric keypad; other tests press Key_Return, so both are covered.
  QTest::keyClick(FormOf(window).edText, Qt::Key_Enter);
  EXPECT_EQ(ShownWords(), std::vector<QString>{"źdźbło"});
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 1 wyraz");
  // The time differs from run to run, so only its frame is compared. The leading zero holds as
  // long as the search takes less than a second.
  EXPECT_TRUE(StatusText(window, 1).startsWith("Czas: 0,")) << StatusText(window, 1).toStdString();
  EXPECT_TRUE(StatusText(window, 1).endsWith(" sekundy"));
}

TEST_F(MainWindow, InputInDecomposedFormMatchesComposedWords) {
  TfrmMain& window = Open();
  // The letter a followed by the combining ogonek U+0328 is two characters to QString but one
  // letter to the user. The pattern must be taken as "ką?", three places, to match kąt.
  FormOf(window).edText->setText(QStringLiteral("k") + QChar('a') + QChar(0x0328) +
                                 QStringLiteral("?"));
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  EXPECT_EQ(ShownWords(), std::vector<QString>{"kąt"});
}

TEST_F(MainWindow, CharacterWithoutAByteMatchesNothing) {
  TfrmMain& window = Open();
  FormOf(window).edText->setText(QStringLiteral("k?\u00E6"));  // æ: not in the code page
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  EXPECT_TRUE(ShownWords().empty());
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 0 wyrazów");
}

// The words the engine itself finds on the window's list, as literak-find
// would print them.
std::vector<QString> EngineFinds(literak::SearchMode mode, const char* utf8_input,
                                 const literak::WordList& list) {
  // A view that keeps the matches and ignores the rest, so the engine can run without a window.
  // Words arrive as code page 1250 bytes and are converted for comparison with what the list
  // shows.
  struct Collect : literak::SearchView {
    std::vector<QString> words;
    void SetStatusText(int, std::string_view) override {}
    void ClearResults() override {}
    void AppendResult(std::string_view word) override {
      words.push_back(QString::fromStdString(cp1250::ToUtf8(word)));
    }
    void ProcessPendingEvents() override {}
    void DisableCommands() override {}
    void EnableCommands() override {}
    void ShowWarning(std::string_view) override {}
    void ShowPlainMessage(std::string_view) override {}
  } view;
  literak::ScanWordList(mode, cp1250::FromUtf8(utf8_input).bytes, list, view);
  return view.words;
}

// Goes through the clipboard and Ctrl+V so that the field's own paste handling is tested, which
// setText would bypass. The text goes in at the cursor and nothing is cleared first.
void PasteInto(QWidget* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Qt's line edit keeps only the first 32,767 characters, which would leave
// the root search without its "ź".
TEST_F(MainWindow, PastedTextLongerThanQtsLimitIsSearchedWhole) {
  // Registered before Open, which loads it. A match needs both a and ź, in any order: żaba has no
  // ź, źle has no a, and kot has neither.
  dictionaries_.Add("slownik", {"źrebak", "żaba", "źle", "paź", "kot", "gałąź"});
  TfrmMain& window = Open();
  // The ź is character 40,000. Cut at the limit, the input would be nothing but a, and żaba would
  // be found as well. Repeated letters ask for no more than one, so the engine's answer for "aź"
  // is the yardstick.
  PasteInto(FormOf(window).edText, QString(39'999, QChar('a')) + QStringLiteral("ź"));
  QTest::mouseClick(FormOf(window).btnRdzen, Qt::LeftButton);
  const std::vector<QString> expected =
      EngineFinds(literak::SearchMode::Root, "aź", *LoadedWordList(window));
  EXPECT_EQ(expected, (std::vector<QString>{"źrebak", "paź", "gałąź"}));
  EXPECT_EQ(ShownWords(), expected);
}

// A megabyte pasted was kept whole: the window stopped answering for
// seconds, and each paste and search kept some 31 MB (the field's undo
// history) that nothing gave back. The field keeps what a search can use,
// and the memory of a paste goes when the next replaces it.
TEST_F(MainWindow, AHugePasteKeepsWhatASearchCanUseAndGivesItsMemoryBack) {
  TfrmMain& window = Open();
  auto* field = FormOf(window).edText;
  const QString megabyte(1 << 20, QChar('?'));
  auto in_use = [] { return mallinfo2().uordblks; };
  std::size_t after_first = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    field->selectAll();
    PasteInto(field, megabyte);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), megabyte.left(1 << 16));
    EXPECT_FALSE(field->isUndoAvailable());
    EXPECT_EQ(StatusText(window, 0), "Znaleziono 0 wyrazów");
    if (round == 0) after_first = in_use();
  }
  EXPECT_LT(in_use(), after_first + (4 << 20));
}

TEST_F(MainWindow, PastedPatternWithItsLineEndFindsWhatTypingFinds) {
  TfrmMain& window = Open();
  Type("ko?");
  QTest::keyClick(FormOf(window).edText, Qt::Key_Return);
  const std::vector<QString> typed = ShownWords();
  ASSERT_EQ(typed, std::vector<QString>{"kot"});
  // Pasting adds to what is there, so the typed pattern has to go first.
  FormOf(window).edText->clear();
  PasteInto(FormOf(window).edText, "ko?\r\n");
  QTest::keyClick(FormOf(window).edText, Qt::Key_Return);
  EXPECT_EQ(FormOf(window).edText->text(), "ko?");
  EXPECT_EQ(ShownWords(), typed);
}

TEST_F(MainWindow, PasteOfAnyContentKeepsTheTypedTextAndSearches) {
  TfrmMain& window = Open();
  Type("k?");
  // A letter, a tab, a Chinese character, half of a surrogate pair and a character outside the
  // basic plane. The field must keep them all unchanged but drop everything from the first line
  // end on, so the second line's kot does not appear.
  const QString pasted = QString::fromUtf16(u"t\t\u65E5\xD800\U0001F600");
  PasteInto(FormOf(window).edText, pasted + "\r\nkot\r\n");
  EXPECT_EQ(FormOf(window).edText->text(), "k?" + pasted);
  QTest::keyClick(FormOf(window).edText, Qt::Key_Return);
  EXPECT_TRUE(ShownWords().empty());
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 0 wyrazów");
}

// One row drives the click, shortcut and tip tests. The name becomes part of the test's name,
// where GoogleTest allows no spaces or punctuation; button is an object name, found is in the
// order shown, and input and count are UTF-8.
struct ButtonCase {
  const char* name;
  const char* button;
  Qt::Key shortcut;  // with Ctrl: its item in the Szukaj menu
  const char* input;
  std::vector<QString> found;
  const char* count;
};

class SearchButtons : public MainWindow, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SearchButtons, RunTheirSearch) {
  TfrmMain& window = Open();
  Type(QString::fromUtf8(GetParam().input));
  auto* button = window.findChild<TIEButton*>(GetParam().button);
  // findChild returns null for an unknown name, so a misspelt row stops here instead of crashing
  // in the click.
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(ShownWords(), GetParam().found);
  EXPECT_EQ(StatusText(window, 0), QString::fromUtf8(GetParam().count));
  EXPECT_EQ(CommandStates(), kAllEnabled);
}

TEST_P(SearchButtons, RunTheSameSearchByTheirShortcut) {
  TfrmMain& window = Open();
  // Shortcuts work only in the active window, and being exposed does not yet mean being active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Type(QString::fromUtf8(GetParam().input));
  QTest::keyClick(FormOf(window).edText, GetParam().shortcut, Qt::ControlModifier);
  EXPECT_EQ(ShownWords(), GetParam().found);
  EXPECT_EQ(StatusText(window, 0), QString::fromUtf8(GetParam().count));
  // The digit of the shortcut must not end up in the field as text.
  EXPECT_EQ(FormOf(window).edText->text(), QString::fromUtf8(GetParam().input));
}

TEST_P(SearchButtons, SayWhatTheyFindInTheirTipAndMenuItem) {
  const auto ui = FormOf(Open());
  auto* button = ui.ClientArea->findChild<TIEButton*>(GetParam().button);
  const auto item =
      std::find_if(ui.search_items.begin(), ui.search_items.end(), [&](QAction* action) {
        return action->shortcut() == QKeySequence(Qt::CTRL | GetParam().shortcut);
      });
  ASSERT_NE(item, ui.search_items.end());
  EXPECT_FALSE(button->toolTip().isEmpty());
  EXPECT_TRUE(button->toolTip().contains("np. "))
      << "an example: " << button->toolTip().toStdString();
  // The tooltip is rich text, so that it wraps; it says what the others say.
  EXPECT_TRUE(Qt::mightBeRichText(button->toolTip()));
  EXPECT_EQ(QTextDocumentFragment::fromHtml(button->toolTip()).toPlainText(), (*item)->statusTip());
  EXPECT_EQ(button->accessibleDescription(), (*item)->statusTip());
}

// The anagram search leaves out the input word itself, so kot finds only tok. In d5m the 5 stands
// for any of m n ń o, which fits dom. The counts cover the Polish forms for one and for two or
// three words; other tests cover "wyrazów" with 0 and 10.
INSTANTIATE_TEST_SUITE_P(
    Window, SearchButtons,
    ::testing::Values(
        ButtonCase{
            "Pattern", "btnSzukaj", Qt::Key_1, "k?t", {"kot", "kąt", "kit"}, "Znaleziono 3 wyrazy"},
        ButtonCase{"Anagram", "btnAnagram", Qt::Key_2, "kot", {"tok"}, "Znaleziono 1 wyraz"},
        ButtonCase{"Root", "btnRdzen", Qt::Key_3, "ok", {"kot", "tok"}, "Znaleziono 2 wyrazy"},
        ButtonCase{"Ending", "btnKoncowka", Qt::Key_4, "ość", {"radość"}, "Znaleziono 1 wyraz"},
        ButtonCase{"Groups", "btnUluzSam", Qt::Key_5, "d5m", {"dom"}, "Znaleziono 1 wyraz"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindow, TheLetterGroupTipNamesEveryDigitsLetters) {
  const QString tip = FormOf(Open()).btnUluzSam->toolTip();
  // Eight groups of four make up the 32 letters of the Polish alphabet.
  for (const char* group : {"1 = a ą b c", "2 = ć d e ę", "3 = f g h i", "4 = j k l ł",
                            "5 = m n ń o", "6 = ó p r s", "7 = ś t u w", "8 = y z ź ż"})
    EXPECT_TRUE(tip.contains(QString::fromUtf8(group))) << group;
}

// Maximised or dragged larger, the window gives the room to the list: the
// field and the buttons keep their size and their place by the right edge.
TEST_F(MainWindow, GrowingTheWindowGrowsTheListOnly) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  const QRect list = ui.lstLista->geometry(), field = ui.edText->geometry(),
              koniec = ui.btnKoniec->geometry(), status = ui.sBar1->geometry();
  const int rows_before = ui.lstLista->viewport()->height() / ui.lstLista->ItemHeight();
  window.resize(window.size() + QSize(200, 300));
  // Lets pending layout and resize events finish before the positions are compared.
  QApplication::processEvents();
  // adjusted moves single edges and translated moves the whole rectangle. The list therefore gains
  // 200 by 300 pixels, the field and button shift right, and the status bar moves down by 300 and
  // widens by 200 at the same height.
  EXPECT_EQ(ui.lstLista->geometry(), list.adjusted(0, 0, 200, 300));
  EXPECT_EQ(ui.edText->geometry(), field.translated(200, 0));
  EXPECT_EQ(ui.btnKoniec->geometry(), koniec.translated(200, 0));
  EXPECT_EQ(ui.sBar1->geometry(), status.adjusted(0, 300, 200, 300));
  // Integer division gives 23, so at least 23 more whole rows must fit into the added 300 pixels.
  EXPECT_GE(ui.lstLista->viewport()->height() / ui.lstLista->ItemHeight(), rows_before + 300 / 13);
  window.resize(10, 10);
  EXPECT_EQ(window.size(), window.minimumSize()) << "never smaller than the form";
}

// The fixture's list: kot kąt pies tok źdźbło radość dom kit.
TEST_F(MainWindow, TilesShowEachWordWithItsPointsHighestFirst) {
  TfrmMain& window = Open();
  Type("KO?");  // tiles are capitals on the board
  // The blank stands in for one letter. That is enough for kot and tok, which lack only t, but not
  // for kit or kąt, which lack two.
  SearchByShortcut(Qt::Key_6);
  // kot, tok: k and o from tiles (2 + 1), t from the blank; ties keep list order.
  EXPECT_EQ(ShownRows(), (std::vector<QString>{"kot 3", "tok 3"}));
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 2 wyrazy");
  Type("ptr?");
  SearchByShortcut(Qt::Key_6);
  EXPECT_TRUE(ShownRows().empty()) << "no word of the list lies from p t r and one blank";
}

TEST_F(MainWindow, WordCheckGivesAVerdictInWordsForEachWord) {
  TfrmMain& window = Open();
  Type("kot żółw pies");
  SearchByShortcut(Qt::Key_7);
  EXPECT_EQ(ShownRows(), (std::vector<QString>{"kot tak", "żółw nie", "pies tak"}));
  // Three rows but a count of two: a word with the verdict "nie" is listed, not counted as found.
  // The rows keep the order of the input.
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 2 wyrazy");
}

struct CheckCase {
  const char* name;
  const char* input;
  std::vector<QString> rows;
  const char* count;
};

class WordCheck : public MainWindow, public ::testing::WithParamInterface<CheckCase> {};

// Players type words as they write them: in capitals, or listed with commas
// and semicolons. A word in capitals is answered in the list's spelling.
TEST_P(WordCheck, TakesCapitalsCommasAndSemicolons) {
  TfrmMain& window = Open();
  Type(GetParam().input);
  SearchByShortcut(Qt::Key_7);
  EXPECT_EQ(ShownRows(), GetParam().rows);
  EXPECT_EQ(StatusText(window, 0), QString::fromUtf8(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(
    Window, WordCheck,
    ::testing::Values(
        CheckCase{"Capitals", "KOT PIES", {"kot tak", "pies tak"}, "Znaleziono 2 wyrazy"},
        CheckCase{"PolishCapitals",
                  "ŹDŹBŁO RADOŚĆ KĄT",
                  {"źdźbło tak", "radość tak", "kąt tak"},
                  "Znaleziono 3 wyrazy"},
        CheckCase{
            "MixedCaseIsTakenAsTyped", "Kot KOTY", {"Kot nie", "KOTY nie"}, "Znaleziono 0 wyrazów"},
        CheckCase{"CommasAndSemicolons",
                  "kot, pies;dom ,;kit",
                  {"kot tak", "pies tak", "dom tak", "kit tak"},
                  "Znaleziono 4 wyrazy"}),
    [](const auto& row) { return std::string(row.param.name); });

// A question mark or a digit is a pattern's: the check refuses it and says
// where such a search is, and the words shown stay.
TEST_F(MainWindow, WordCheckRefusesAPatternAndPointsToItsSearch) {
  TfrmMain& window = Open();
  Type("k?t");
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  for (const char* input : {"kot?", "k0t pies"}) {
    Type(input);
    Box box;
    CaptureNextBox(box);
    QTest::mouseClick(FormOf(window).btnSprawdz, Qt::LeftButton);
    EXPECT_EQ(box.icon, QMessageBox::Warning) << input;
    EXPECT_TRUE(box.text.contains("Szukaj wyrazów")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Ctrl+1")) << box.text.toStdString();
    EXPECT_EQ(ShownWords().size(), 3u) << input;
    EXPECT_EQ(StatusText(window, 0), "Znaleziono 3 wyrazy") << input;
  }
}

TEST_F(MainWindow, LengthFilterNarrowsEverySearch) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  // Both bounds are inclusive, so 3 to 3 keeps exactly the words of three letters and drops źdźbło
  // and radość, which also contain an o.
  ui.edDlugoscOd->setText("3");
  ui.edDlugoscDo->setText("3");
  Type("o");
  QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"kot", "tok", "dom"}));
  // An empty upper field sets no limit, so from 5 on both words of six letters come through.
  ui.edDlugoscDo->clear();
  ui.edDlugoscOd->setText("5");
  QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"źdźbło", "radość"}));
  Type("k?t");
  QTest::keyClick(ui.edText, Qt::Key_Return);
  EXPECT_TRUE(ShownWords().empty()) << "the pattern search is filtered too";
}

TEST_F(MainWindow, LengthFieldsTakeOnlyALengthAndRefuseAnUpsideDownRange) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  ui.edDlugoscOd->setFocus();
  // Traced key by key: the leading 0 is refused, a and x are not digits, 7 and 1 are taken, and 2
  // would be a third digit. That leaves 71.
  QTest::keyClicks(ui.edDlugoscOd, "0a7x12");
  EXPECT_EQ(ui.edDlugoscOd->text(), "71");
  ui.edDlugoscOd->setText("6");
  ui.edDlugoscDo->setText("4");
  Type("o");
  Box box;
  CaptureNextBox(box);
  QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
  EXPECT_EQ(box.caption, "Ostrzeżenie");
  EXPECT_EQ(box.text, "Długość „od” nie może być większa niż „do”.");
  EXPECT_EQ(StatusText(window, 1), "") << "no search ran";
}

TEST_F(MainWindow, SortChoiceOrdersEverySearch) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  Type("o");
  // Longest first, with equal lengths in list order: źdźbło before radość, then kot, tok, dom.
  ui.mnuSortujDlugosc->trigger();
  QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"źdźbło", "radość", "kot", "tok", "dom"}));
  // The three short words tie at 5 points, for example dom with 2 + 1 + 2, and again keep the
  // order of the list.
  ui.mnuSortujPunkty->trigger();
  QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
  // źdźbło 9+2+9+3+3+1, radość 1+1+2+1+5+6; sorted by points, they show them.
  EXPECT_EQ(ShownRows(),
            (std::vector<QString>{"źdźbło 27", "radość 16", "kot 5", "tok 5", "dom 5"}));
  ui.mnuSortujLista->trigger();
  Type("KO?");
  SearchByShortcut(Qt::Key_6);
  EXPECT_EQ(ShownRows(), (std::vector<QString>{"kot 3", "tok 3"}))
      << "list order, points still shown";
  EXPECT_TRUE(ui.mnuSortujLista->isChecked());
  EXPECT_FALSE(ui.mnuSortujDomyslnie->isChecked()) << "the order choices are one radio group";
}

// A new order, or new limits confirmed with Enter, apply at once to the
// words shown: the last search runs again on its own input, whatever the
// field holds by then.
TEST_F(MainWindow, NewOrderOrLimitsApplyAtOnceToTheWordsShown) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  Type("o");
  QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"kot", "tok", "źdźbło", "radość", "dom"}));
  Type("x");
  ui.mnuSortujDlugosc->trigger();
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"źdźbło", "radość", "kot", "tok", "dom"}));
  // Without commonness ranks (a test's lists have none), by commonness is
  // the list's order.
  QAction* common = window.findChild<QAction*>("mnuSortujPopularnosc");
  ASSERT_NE(common, nullptr);
  common->trigger();
  EXPECT_TRUE(common->isChecked());
  EXPECT_FALSE(ui.mnuSortujDlugosc->isChecked()) << "one of the order choices";
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"kot", "tok", "źdźbło", "radość", "dom"}));
  ui.mnuSortujDomyslnie->trigger();
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"kot", "tok", "źdźbło", "radość", "dom"}));
  ui.edDlugoscOd->setText("6");
  QTest::keyClick(ui.edDlugoscOd, Qt::Key_Return);
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"źdźbło", "radość"}));
  ui.edDlugoscOd->clear();
  ui.edDlugoscDo->setText("3");
  QTest::keyClick(ui.edDlugoscDo, Qt::Key_Enter);
  EXPECT_EQ(ShownWords(), (std::vector<QString>{"kot", "tok", "dom"}));
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 3 wyrazy");
  EXPECT_EQ(ui.edText->text(), "x") << "the field keeps what the user typed";
}

// Within a menu, no two items share an access key.
TEST_F(MainWindow, MenuItemsHaveDistinctAccessKeys) {
  const auto ui = FormOf(Open());
  for (const QMenu* menu : ui.mnuMainMenu1->findChildren<QMenu*>()) {
    std::set<QChar> keys;
    for (const QAction* item : menu->actions()) {
      const QString text = item->text();
      const qsizetype amp = text.indexOf('&');
      if (item->isSeparator() || amp < 0) continue;
      EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second)
          << menu->title().toStdString() << ": " << text.toStdString();
    }
  }
}

TEST_F(MainWindow, CtrlQEndsTheProgramAsKoniecDoes) {
  TfrmMain& window = Open();
  QTest::keyClick(FormOf(window).edText, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(LoadedWordList(window), nullptr);
}

// The user's choices come back at the next start: the list, the order,
// the length limits, "Z punktami", and the window's size.
TEST_F(MainWindow, ChoicesAreKeptAcrossARestart) {
  {
    TfrmMain& window = Open();
    const auto ui = FormOf(window);
    ui.mnuRozszerzony1->trigger();
    ui.mnuSortujPunkty->trigger();
    ui.edDlugoscOd->setText("3");
    ui.edDlugoscDo->setText("5");
    ui.mnuZPunktami->trigger();
    window.resize(window.size() + QSize(120, 80));
    QTest::mouseClick(ui.btnKoniec, Qt::LeftButton);
  }
  const QSize size = window_->size();
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  EXPECT_TRUE(ui.mnuRozszerzony1->isChecked());
  EXPECT_EQ(LoadedWordList(window)->Count(), 6u) << "the extended list is loaded";
  EXPECT_TRUE(ui.mnuSortujPunkty->isChecked());
  EXPECT_EQ(ui.edDlugoscOd->text(), "3");
  EXPECT_EQ(ui.edDlugoscDo->text(), "5");
  EXPECT_TRUE(ui.mnuZPunktami->isChecked());
  EXPECT_EQ(window.size(), size);
}

struct DamagedSettingsCase {
  const char* name;
  QByteArray contents;  // nothing: a folder stands in the file's place
};

class DamagedSettings : public MainWindow,
                        public ::testing::WithParamInterface<DamagedSettingsCase> {};

// A missing, damaged or nonsensical settings file gives the defaults, with
// no message.
TEST_P(DamagedSettings, GiveTheDefaultsWithoutAMessage) {
  const QString path = WindowSettingsFile();
  ASSERT_TRUE(path.endsWith("/literak/literak.ini")) << path.toStdString();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  if (GetParam().contents.isNull()) {
    ASSERT_TRUE(QDir().mkpath(path));
  } else {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents);
  }
  QStringList boxes;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->text();
      box->reject();
    }
  });
  watch.start(5);
  TfrmMain& window = Open();
  QTest::qWait(20);
  const auto ui = FormOf(window);
  EXPECT_EQ(boxes, QStringList());
  EXPECT_TRUE(ui.mnuStandard->isChecked());
  EXPECT_EQ(LoadedWordList(window)->Count(), 8u);
  EXPECT_TRUE(ui.mnuSortujDomyslnie->isChecked());
  EXPECT_EQ(ui.edDlugoscOd->text(), "");
  EXPECT_EQ(ui.edDlugoscDo->text(), "");
  EXPECT_FALSE(ui.mnuZPunktami->isChecked());
  EXPECT_EQ(window.size(), window.minimumSize());
  Type("k?t");
  QTest::mouseClick(ui.btnSzukaj, Qt::LeftButton);
  EXPECT_EQ(ShownWords().size(), 3u) << "the window works";
}

INSTANTIATE_TEST_SUITE_P(
    Window, DamagedSettings,
    ::testing::Values(
        DamagedSettingsCase{"Empty", QByteArray("")},
        DamagedSettingsCase{"Binary", QByteArray("\x00\xff\xfe[[[\x01=\n\x80\x80=\x00", 14)},
        DamagedSettingsCase{"NonsenseValues",
                            QByteArray("[General]\nlist=scrabble\norder=7\n[length]\nfrom=abc\n"
                                       "to=-4\n[export]\nnotes=maybe\n[window]\ngeometry=zzz\n")},
        DamagedSettingsCase{"FolderInItsPlace", QByteArray()}),
    [](const auto& row) { return std::string(row.param.name); });

// Ctrl+8 finds the forms of a word among the list's words; "Pokaż formę
// podstawową" shows each word's base forms as its note, and hides them
// again, with no new search.
TEST_F(MainWindow, FormsSearchAndBaseFormsAsNotes) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  Type("psa");
  SearchByShortcut(Qt::Key_8);
  EXPECT_EQ(ShownWords(), std::vector<QString>{"pies"});
  Type("kot");
  QTest::mouseClick(ui.btnRdzen, Qt::LeftButton);
  ASSERT_FALSE(ShownWords().empty());
  QAction* bases = window.findChild<QAction*>("mnuFormaPodstawowa");
  ASSERT_NE(bases, nullptr);
  EXPECT_TRUE(bases->isCheckable());
  bases->trigger();
  const std::vector<QString> rows = ShownRows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), "kot kot, kota"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "tok tok"), rows.end());
  bases->trigger();
  EXPECT_EQ(ShownRows(), ShownWords()) << "no notes once hidden";
  FormOf(window).Doschowka1->trigger();
  EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(',')) << "export leaves them out";
}

// Ctrl+9 answers a clue as literak-find's meaning search does over the
// same list: the same words in the same order, each with its group as its
// note. The groups are for the eye: with "Z punktami" checked the clipboard
// and the file still get literak-find's words alone. An unknown clue
// empties the list and says so.
TEST_F(MainWindow, MeaningSearchAnswersAsLiterakFind) {
  const std::vector<std::string> words = {"kot",   "kotka",  "kotek", "kicia",   "kocur",
                                          "kocię", "tygrys", "pies",  "kotowaty"};
  dictionaries_.Add("slownik", words);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath("lista.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (const std::string& word : words) file.write((word + "\n").c_str());
  file.close();
  TfrmMain& window = Open();
  FormOf(window).mnuZPunktami->trigger();
  ASSERT_TRUE(FormOf(window).mnuZPunktami->isChecked());
  for (const QString& clue : {QString("kot ?????"), QString("kot ????????")}) {
    QProcess find;
    find.start(LITERAK_FIND, {"--list", file.fileName(), "--mode", "meaning", clue});
    ASSERT_TRUE(find.waitForFinished(60000));
    ASSERT_EQ(find.exitCode(), 0);
    std::vector<QString> expected;
    QString expected_words;
    for (const QString& line : QString::fromUtf8(find.readAllStandardOutput()).split('\n')) {
      if (line.isEmpty()) continue;
      expected.push_back(QString(line).replace('\t', ' '));
      expected_words += line.section('\t', 0, 0) + '\n';
    }
    ASSERT_FALSE(expected.empty()) << clue.toStdString();
    Type(clue);
    SearchByShortcut(Qt::Key_9);
    EXPECT_EQ(ShownRows(), expected) << clue.toStdString();
    EXPECT_EQ(StatusText(window, 0),
              platform::FromCp1250(literak::FoundCountText(expected.size())));

    FormOf(window).Doschowka1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected_words) << clue.toStdString();
    const QString saved = folder.filePath("znaczenie.txt");
    WhenModalShows([&](QWidget& modal) {
      auto* name = modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr) << modal.metaObject()->className();
      name->setText(saved);
      QTest::keyClick(name, Qt::Key_Return);
    });
    QFile::remove(saved);
    FormOf(window).Dopliku1->trigger();
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected_words.toUtf8()) << clue.toStdString();
  }
  Box box;
  CaptureNextBox(box);
  Type("zzzq");
  SearchByShortcut(Qt::Key_9);
  EXPECT_EQ(box.text, "Brak tego wyrazu w słowniku synonimów");
  EXPECT_TRUE(ShownWords().empty());
  EXPECT_EQ(CommandStates(), kAllEnabled);
}

TEST_F(MainWindow, PointsLeaveWithTheWordsOnlyWhenAskedFor) {
  TfrmMain& window = Open();
  Type("KO?");
  SearchByShortcut(Qt::Key_6);
  FormOf(window).Doschowka1->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kot\ntok\n");
  FormOf(window).mnuZPunktami->trigger();
  FormOf(window).Doschowka1->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kot\t3\ntok\t3\n");
}

TEST_F(MainWindow, EmptyInputOnAButtonWarnsAndKeepsTheResults) {
  TfrmMain& window = Open();
  Type("k?t");
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  FormOf(window).edText->clear();
  Box box;
  CaptureNextBox(box);
  QTest::mouseClick(FormOf(window).btnRdzen, Qt::LeftButton);
  EXPECT_EQ(box.caption, "Ostrzeżenie");
  EXPECT_EQ(box.text, "Wprowadź odpowieni tekst do pola!");
  EXPECT_EQ(box.icon, QMessageBox::Warning);
  EXPECT_EQ(box.buttons, std::vector<QString>{"OK"});
  // A refused search leaves the earlier three words and their count alone, while the time panel is
  // emptied.
  EXPECT_EQ(ShownWords().size(), 3u);
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 3 wyrazy");
  EXPECT_EQ(StatusText(window, 1), "");
}

TEST_F(MainWindow, PatternWithoutQuestionMarkEmptiesTheListAndItsStaleCount) {
  TfrmMain& window = Open();
  Type("k?t");
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  Type("kot");
  Box box;
  CaptureNextBox(box);
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  EXPECT_EQ(box.text, "W polu musi być znak zapytania");
  // Here the old results go as well, unlike with empty input, so the count that belonged to them
  // has to be cleared too.
  EXPECT_TRUE(ShownWords().empty());
  EXPECT_EQ(StatusText(window, 0), "");
  EXPECT_EQ(StatusText(window, 1), "");
  EXPECT_EQ(CommandStates(), kAllEnabled);
}

// Searches for "slowo?" in the caller's 3000 numbered words and, at the
// run's first progress point, clicks a disabled button, presses Enter again,
// tries a shortcut and a menu's Alt key and opens the about box: none but the
// last has an effect, and the letters typed go on into the field.
void MainWindow::ExpectOnlyInfoAndTheFieldsWorkDuringARun(TfrmMain& window) {
  Type("slowo?");
  std::vector<std::vector<bool>> seen;
  std::vector<std::size_t> rows_seen;
  int about_opened = 0;
  QTimer::singleShot(0, [&] {
    seen.push_back(CommandStates());
    rows_seen.push_back(ShownWords().size());
    // Neither a click on a disabled button nor Enter starts a second run.
    QTest::mouseClick(FormOf(window).btnAnagram, Qt::LeftButton);
    QTest::keyClick(FormOf(window).edText, Qt::Key_Return);
    // Nor do a shortcut and a menu's Alt key, then or after the run:
    // "Słownik" → "Rozszerzony", Ctrl+3.
    QTest::keyClick(FormOf(window).edText, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(FormOf(window).edText, Qt::Key_O);
    QTest::keyClick(FormOf(window).edText, Qt::Key_3, Qt::ControlModifier);
    WhenModalShows([&](QWidget& dialog) {
      ++about_opened;
      dialog.close();
    });
    FormOf(window).mnuOprogramie1->trigger();
  });
  QTest::keyClick(FormOf(window).edText, Qt::Key_Return);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], kRunning);
  EXPECT_EQ(rows_seen[0], 1u);  // the first word came before the first progress point
  EXPECT_EQ(about_opened, 1);
  QTest::qWait(20);
  EXPECT_EQ(ShownWords().size(), 10u);
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 10 wyrazów");
  EXPECT_EQ(CommandStates(), kAllEnabled);
  EXPECT_TRUE(FormOf(window).mnuStandard->isChecked());
  EXPECT_EQ(FormOf(window).edText->text(), "slowo?o") << "typing went on";
}

TEST_F(MainWindow, DuringARunOnlyInfoAndTheFieldsWork) {
  dictionaries_.Add("slownik", Numbered("slowo", 3000));
  TfrmMain& window = Open();
  ExpectOnlyInfoAndTheFieldsWorkDuringARun(window);
}

// The same on a list whose index, built in the background, has arrived:
// the answer from the index stops for the user's events too.
TEST_F(MainWindow, DuringARunFromTheIndexOnlyInfoAndTheFieldsWork) {
  dictionaries_.Add("slownik", Numbered("slowo", 3000));
  TfrmMain& window = Open();
  WaitForIndex(window);
  ASSERT_NE(LoadedWordList(window)->Index(), nullptr);
  ExpectOnlyInfoAndTheFieldsWorkDuringARun(window);
}

TEST_F(MainWindow, CloseDuringARunWaitsForItsEnd) {
  dictionaries_.Add("slownik", Numbered("w", 5000));
  TfrmMain& window = Open();
  Type("w?");
  bool still_open_after_request = false;
  QTimer::singleShot(0, [&] {
    window.close();
    // Noted inside the callback, because by the time the click returns the window has closed.
    still_open_after_request = window.isVisible() && LoadedWordList(window) != nullptr;
  });
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  EXPECT_TRUE(still_open_after_request);
  // No second close request is made; the one from the callback takes effect when the run ends.
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(LoadedWordList(window), nullptr);
  EXPECT_EQ(StatusText(window, 0), "Proszę czekać. Dane są usuwane...");
  EXPECT_EQ(ShownWords().size(), 10u);  // the run went on to the last line
}

TEST_F(MainWindow, KoniecClosesTheWindowAndFreesTheList) {
  TfrmMain& window = Open();
  QTest::mouseClick(FormOf(window).btnKoniec, Qt::LeftButton);
  // Closing hides the window without destroying it. window_ still owns it, so its panel can be
  // read afterwards.
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(LoadedWordList(window), nullptr);
  EXPECT_EQ(StatusText(window, 0), "Proszę czekać. Dane są usuwane...");
}

TEST_F(MainWindow, DictionarySwitchLoadsAndMovesTheCheckMark) {
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  Type("k?t");
  QTest::mouseClick(ui.btnSzukaj, Qt::LeftButton);
  // The wait text is on the panel while the list is filled.
  QString painted_during_load;
  // Records the first text painted on the panel that is not empty. The wait text is replaced
  // before trigger returns, so it can be seen only from within a paint. Returning false lets the
  // painting go on as usual.
  struct PaintSpy : QObject {
    QString* out;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && out->isEmpty())
        *out = static_cast<platform::TStatusPanel*>(watched)->text();
      return false;
    }
  } spy;
  // Must be set before the filter is installed, since the filter dereferences it at the first
  // paint.
  spy.out = &painted_during_load;
  auto* panel0 = window.findChild<platform::TStatusPanel*>("sBar1Panel0");
  panel0->installEventFilter(&spy);
  ui.mnuRozszerzony1->trigger();
  // Stops the recording before later repaints and before the local spy goes out of scope.
  panel0->removeEventFilter(&spy);
  EXPECT_EQ(painted_during_load, "Proszę czekać, trwa pobieranie danych.");
  // Six is the size of the "scrabble" list, and the eight further down that of "slownik".
  EXPECT_EQ(StatusText(window, 0), "Załadowano 6 wyrazów.");
  EXPECT_TRUE(ui.mnuRozszerzony1->isChecked());
  EXPECT_FALSE(ui.mnuStandard->isChecked());
  EXPECT_EQ(ShownWords().size(), 3u);  // the old results stay until the next run
  QTest::mouseClick(ui.btnSzukaj, Qt::LeftButton);
  // kota and kotu have four letters, so only kot fits the pattern in this list.
  EXPECT_EQ(ShownWords(), std::vector<QString>{"kot"});

  ui.mnuStandard->trigger();
  EXPECT_EQ(StatusText(window, 0), "Załadowano 8 wyrazów.");
  ui.mnuStandard->trigger();  // choosing the checked item reloads it
  EXPECT_EQ(StatusText(window, 0), "Załadowano 8 wyrazów.");
  EXPECT_TRUE(ui.mnuStandard->isChecked());
}

// A list replaced while its index is still being built: the build stops,
// the new list gets its own index, and every search, before and after it
// arrives, finds the new list's words.
TEST_F(MainWindow, AListReplacedWhileItsIndexIsBuiltSearchesTheNewList) {
  dictionaries_.Add("slownik", Numbered("slowo", 200000));
  dictionaries_.Add("scrabble", Numbered("wyraz", 5000));
  TfrmMain& window = Open();
  const auto& ui = FormOf(window);
  ui.mnuRozszerzony1->trigger();
  Type("wyraz?");
  QTest::mouseClick(ui.btnSzukaj, Qt::LeftButton);
  EXPECT_EQ(ShownWords().size(), 10u);
  WaitForIndex(window);
  ASSERT_NE(LoadedWordList(window)->Index(), nullptr);
  QTest::mouseClick(ui.btnSzukaj, Qt::LeftButton);
  EXPECT_EQ(ShownWords().size(), 10u);
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 10 wyrazów");
  Type("slowo?");
  QTest::mouseClick(ui.btnSzukaj, Qt::LeftButton);
  EXPECT_TRUE(ShownWords().empty());
}

TEST_F(MainWindow, MissingDictionaryAtStartOpensWithAnEmptyList) {
  // Removes the words added by SetUp. The capture has to be armed before Open, because the error
  // box appears while the window is opening.
  dictionaries_ = FixtureDictionaries();
  Box box;
  CaptureNextBox(box);
  TfrmMain& window = Open();
  EXPECT_EQ(box.caption, "Literak");
  EXPECT_EQ(box.text, "Resource slownik not found");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(LoadedWordList(window)->Count(), 0u);
  Type("???");
  QTest::mouseClick(FormOf(window).btnSzukaj, Qt::LeftButton);
  // A search over an empty list is a normal run that finds nothing, not an error.
  EXPECT_EQ(StatusText(window, 0), "Znaleziono 0 wyrazów");
}

TEST_F(MainWindow, MissingDictionaryFromTheMenuKeepsTheOldOne) {
  // Starts from an empty set so that "scrabble" is missing while "slownik" loads normally.
  dictionaries_ = FixtureDictionaries();
  dictionaries_.Add("slownik", {"kot"});
  TfrmMain& window = Open();
  const auto ui = FormOf(window);
  Box box;
  CaptureNextBox(box);
  // Through the event loop, where the default error handler catches it.
  QTimer::singleShot(0, [&] { ui.mnuRozszerzony1->trigger(); });
  // Keeps the event loop turning until the box has been captured, or fails after a timeout.
  QTRY_VERIFY(!box.text.isEmpty());
  EXPECT_EQ(box.text, "Resource scrabble not found");
  EXPECT_EQ(box.caption, "Literak");
  EXPECT_TRUE(ui.mnuStandard->isChecked());
  EXPECT_FALSE(ui.mnuRozszerzony1->isChecked());
  EXPECT_EQ(LoadedWordList(window)->Count(), 1u);
  // The wait text must not be left on the panel after a failed load, and the old list with its
  // check mark stays in force.
  EXPECT_EQ(StatusText(window, 0), "");
}

}  // namespace
