// The single-line field: text of any length, and pasted text kept up to its
// first line break, whichever way it is pasted.
#include "edit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include "test_application.h"

// Shows at most 40 characters, because the tests below compare texts of up to 80,000. It stands in
// the global namespace beside QString, where GoogleTest's lookup finds it.
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.left(40).toStdString() << (text.size() > 40 ? "...\"" : "\"");
}

namespace {

using platform::TEdit;
using platform::testing::WithApplication;

class Edit : public WithApplication {
 protected:
  // The base class has already made the application object when edit_ is built. The tests wait for
  // a window really on screen, since keys, the context menu and drops are sent to it as events.
  void SetUp() override {
    edit_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit_));
  }
  // The field holds `before` with the cursor after `cursor` characters.
  void Start(const QString& before, int cursor) {
    edit_.setText(before);
    edit_.setCursorPosition(cursor);
  }
  // The clipboard is shared by the whole program, so a test copies its own text just before it
  // pastes.
  static void Copy(const QString& text) { QGuiApplication::clipboard()->setText(text); }

  TEdit edit_;
};

struct PasteCase {
  const char* name;
  // UTF-16 units rather than a byte string, so that a row can hold a surrogate without its
  // partner, as \xD800 in the last one.
  const char16_t* copied;
  const char16_t* field;  // after pasting into "ab|cd"
};

void PrintTo(const PasteCase& row, std::ostream* out) { *out << row.name; }

class PastedText : public Edit, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PastedText, GoesInAtTheCursorUpToItsFirstLineBreak) {
  // Puts the cursor between "ab" and "cd". Of "ko?\r\nkot\r\npies\r\n" the part before the first
  // break is "ko?", which gives "abko?cd". When the break comes first nothing is left to insert,
  // and "abcd" stays.
  Start("abcd", 2);
  Copy(QString::fromUtf16(GetParam().copied));
  QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), QString::fromUtf16(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(
    Paste, PastedText,
    ::testing::Values(PasteCase{"WordWithItsLineEnd", u"ko?\r\n", u"abko?cd"},
                      PasteCase{"WordWithAUnixLineEnd", u"ko?\n", u"abko?cd"},
                      PasteCase{"SeveralLines", u"ko?\r\nkot\r\npies\r\n", u"abko?cd"},
                      PasteCase{"CarriageReturnAlone", u"ko?\rkot", u"abko?cd"},
                      PasteCase{"UnicodeLineSeparator", u"ko?\u2028kot", u"abko?cd"},
                      PasteCase{"LineBreakFirst", u"\r\nkot", u"abcd"},
                      PasteCase{"NoLineBreak", u"ko?", u"abko?cd"},
                      PasteCase{"TabsAndCharactersOutsideTheCodePage",
                                u"k\t\u65E5\U0001F600\xD800\u00E6",
                                u"abk\t\u65E5\U0001F600\xD800\u00E6cd"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Edit, PasteReplacesTheSelection) {
  Start("abcd", 0);
  // Start at 1, length 2: this selects "bc". Of the copied text only "X" goes in, which leaves
  // "aXd".
  edit_.setSelection(1, 2);
  Copy("X\r\nY");
  QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "aXd");
}

// Qt's line edit cuts its text at 32,767 characters.
TEST_F(Edit, TakesTextOfAnyLength) {
  Start("ab", 2);
  const QString long_text(40'000, QChar('a'));
  // The line break at the end makes the paste go through the cut at the first line with a text
  // longer than Qt's limit. The setText call further down checks the same limit without the
  // clipboard.
  Copy(long_text + "\r\n");
  QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "ab" + long_text);
  edit_.setText(long_text + long_text);
  EXPECT_EQ(edit_.text().size(), 80'000);
}

// A paste kept what did not fit, and a long one an undo step for each of
// its characters.
TEST_F(Edit, APasteKeepsWhatFitsAndALongOneStartsTheUndoHistoryAfresh) {
  edit_.setMaxLength(10'000);
  Start("ab", 1);
  Copy(QString(20'000, QChar('x')));
  QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "a" + QString(9'998, QChar('x')) + "b");
  EXPECT_EQ(edit_.cursorPosition(), 9'999);
  EXPECT_FALSE(edit_.isUndoAvailable());
  // Short pastes are undone as before.
  Start("ab", 1);
  Copy("kot");
  QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "akotb");
  EXPECT_TRUE(edit_.isUndoAvailable());
  // A character is never cut in two at the limit.
  edit_.setMaxLength(4);
  Start("ab", 2);
  Copy(QStringLiteral("k") + QString::fromUtf16(u"😀"));
  QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "abk");
}

TEST_F(Edit, TypedKeysReachTheFieldUnchanged) {
  Start("", 0);
  QTest::keyClicks(&edit_, "kov?");
  EXPECT_EQ(edit_.text(), "kov?");
}

// Every way a user pastes: the paste keys, the context menu, a drop. (The
// X11 selection's middle-button paste needs an X server: the offscreen
// platform has no selection.)
enum class Way { ControlV, ShiftInsert, ContextMenu, Drop };

// Serves both the failure messages and the test names, which must be non-empty and unique. A new
// Way needs a case here and in PasteThe.
const char* WayName(Way way) {
  switch (way) {
    case Way::ControlV:
      return "ControlV";
    case Way::ShiftInsert:
      return "ShiftInsert";
    case Way::ContextMenu:
      return "ContextMenu";
    case Way::Drop:
      return "Drop";
  }
  return "";
}

void PrintTo(Way way, std::ostream* out) { *out << WayName(way); }

class PasteWays : public Edit, public ::testing::WithParamInterface<Way> {
 protected:
  // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function; the
  // calling test goes on to compare the field's text.
  void PasteThe(const QString& text) {
    switch (GetParam()) {
      case Way::ControlV:
        Copy(text);
        QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::ShiftInsert:
        Copy(text);
        QTest::keyClick(&edit_, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case Way::ContextMenu: {
        Copy(text);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                edit_.mapToGlobal(QPoint(5, 5)));
        // Returns with the menu still open, so the menu can be looked up as the active popup.
        QApplication::sendEvent(&edit_, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        // Matches the start of the text, since a shortcut may follow the word. The text is Qt's
        // English one, so this holds as long as no translation is loaded.
        for (QAction* action : menu->actions())
          if (action->text().startsWith("&Paste")) paste = action;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        // Triggering the action from code does not close the popup, which would otherwise remain
        // the active one.
        menu->close();
        break;
      }
      // A drop goes in at the pointer, not at the cursor. The point lies three pixels from the
      // right edge, beyond the short text "ab", so the text lands at the end as in the other ways.
      // Both events only point to the data, which must outlive them.
      case Way::Drop: {
        QMimeData data;
        data.setText(text);
        // Qt delivers a drop only where the drag entered first.
        const QPoint at(edit_.width() - 3, edit_.height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit_, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit_, &drop);
        EXPECT_TRUE(drop.isAccepted());
        break;
      }
    }
  }
};

TEST_P(PasteWays, KeepTheFirstLineAfterTheTypedText) {
  Start("ab", 2);
  PasteThe("ko?\r\nkot\r\n");
  EXPECT_EQ(edit_.text(), "abko?");
}

INSTANTIATE_TEST_SUITE_P(Paste, PasteWays,
                         ::testing::Values(Way::ControlV, Way::ShiftInsert, Way::ContextMenu,
                                           Way::Drop),
                         [](const auto& row) { return std::string(WayName(row.param)); });

}  // namespace
