/*
 * Drives a shown TListBox with keys, clicks, focus changes, model edits and help events, then
 * checks its selection, scrolling and painting. The fixtures fill a QStringListModel, hand it to
 * the box and wait for the window to appear before a test acts. Pixel positions are worked out
 * from rows 13 high, a number the tests write out themselves. Painting is watched from outside, by
 * an event filter that counts paint events and by a style that notes the focus frames it is asked
 * for.
 */
#include "list_box.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyleOption>
#include <QToolTip>
#include <QVBoxLayout>

#include "test_application.h"

namespace {

using platform::TListBox;
using platform::testing::WithApplication;

// Counts the paints of a widget.
struct PaintCounter : QObject {
  int paints = 0;
  // Returning false passes the event on, so the watched widget still paints.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Numbers start at 0, so a word carries its row's index: Words(3) gives słowo0 to słowo2, and
// Words(0) an empty list.
QStringList Words(int count) {
  QStringList words;
  for (int i = 0; i < count; ++i) words << QStringLiteral("słowo%1").arg(i);
  return words;
}

class ListBox : public WithApplication {
 protected:
  void SetUp() override {
    model_.setStringList(Words(100));
    box_.setModel(&model_);
    box_.resize(161, 217);
    box_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
  }
  // Declared before the box and so destroyed after it: the box never holds a model that is gone.
  QStringListModel model_;
  TListBox box_;
};

TEST_F(ListBox, ScrollsByRowsOfTheItemHeight) {
  // The division drops a row that shows only in part. With 16 whole rows in sight (208 of the
  // box's 217 pixels) the scroll range ends at 100 - 16 = 84, which puts row 99 at the bottom.
  const int in_sight = box_.viewport()->height() / 13;
  EXPECT_EQ(box_.verticalScrollBar()->maximum(), 100 - in_sight);
  EXPECT_EQ(box_.verticalScrollBar()->pageStep(), in_sight);
}

struct KeyCase {
  const char* name;
  std::vector<Qt::Key> keys;
  int selected;
};

// WithParamInterface adds GetParam() without a second ::testing::Test base, which ListBox already
// brings.
class ListBoxKeys : public ListBox, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListBoxKeys, MoveTheSelection) {
  for (Qt::Key key : GetParam().keys) QTest::keyClick(&box_, key);
  EXPECT_EQ(box_.ItemIndex(), GetParam().selected);
  // The selected row is always in sight.
  EXPECT_GE(box_.ItemIndex(), box_.TopIndex());
  EXPECT_LT(box_.ItemIndex(), box_.TopIndex() + box_.viewport()->height() / 13);
}

// Every case starts on a new box with nothing selected. PageDown from row 0 lands on 15, one less
// than the 16 whole rows in sight. The names become part of the test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxKeys,
    ::testing::Values(KeyCase{"FirstDownSelectsTheFirstRow", {Qt::Key_Down}, 0},
                      KeyCase{"DownDown", {Qt::Key_Down, Qt::Key_Down}, 1},
                      KeyCase{"UpStopsAtTheTop", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, 0},
                      KeyCase{"End", {Qt::Key_End}, 99},
                      KeyCase{"EndThenDownStaysAtTheEnd", {Qt::Key_End, Qt::Key_Down}, 99},
                      KeyCase{"EndThenHome", {Qt::Key_End, Qt::Key_Home}, 0},
                      KeyCase{"PageDown", {Qt::Key_Down, Qt::Key_PageDown}, 15}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ListBox, ClickSelectsTheRowUnderThePointer) {
  // y = 44 lies in row 3, which covers 39 to 51; the box is not scrolled, so viewport rows and
  // model rows agree.
  QTest::mouseClick(box_.viewport(), Qt::LeftButton, {}, QPoint(10, 13 * 3 + 5));
  EXPECT_EQ(box_.ItemIndex(), 3);
  QTest::mouseClick(box_.viewport(), Qt::LeftButton, {}, QPoint(10, 2));
  EXPECT_EQ(box_.ItemIndex(), 0);
}

TEST_F(ListBox, ResetClearsTheSelectionAndScrollsToTheTop) {
  // End first selects row 99 and scrolls down, so both the selection and the top row have
  // something to lose in the reset.
  QTest::keyClick(&box_, Qt::Key_End);
  model_.setStringList(Words(3));
  EXPECT_EQ(box_.ItemIndex(), -1);
  EXPECT_EQ(box_.TopIndex(), 0);
  EXPECT_EQ(box_.Count(), 3);
}

TEST_F(ListBox, RowsAddedOutOfSightDoNotRepaintTheRows) {
  PaintCounter counter;
  box_.viewport()->installEventFilter(&counter);
  // The new rows go after row 99, below the rows in sight. The filter was installed after the
  // window was shown, so its first paints are not counted.
  model_.insertRows(100, 1000);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  EXPECT_EQ(box_.Count(), 1100);
  // The scroll bar catches up a moment later.
  QTRY_COMPARE(box_.verticalScrollBar()->maximum(), 1100 - box_.viewport()->height() / 13);
  // A row put in at the top shifts the visible rows and must repaint them. The total of exactly 1
  // also shows that the scroll bar's late update painted no rows.
  model_.insertRows(0, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
}

// Records the focus frames the style is asked to draw.
class FocusFrameRecorder : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) frames.push_back(option->rect);
    // The frame must still be drawn, since a test compares pixels as well as the recorded
    // rectangles.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  mutable std::vector<QRect> frames;
};

// The box beside a line edit in one window, so that the focus can move
// between them as it does in the main window.
class ListBoxFocus : public WithApplication {
 protected:
  void SetUp() override {
    model_.setStringList(Words(100));
    box_->setModel(&model_);
    box_->setStyle(&recorder_);
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(edit_);
    layout->addWidget(box_);
    box_->setFixedSize(161, 217);
    window_.show();
    // Only a widget in the active window has the focus, so hasFocus() in FocusOn() depends on this
    // and on the wait below.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    box_->viewport()->installEventFilter(&paints_);
  }
  // Moves the focus and lets the box repaint of its own accord.
  void FocusOn(QWidget* widget) {
    // Emptied before the focus moves, so that frames from earlier paints or from grab() do not
    // count.
    recorder_.frames.clear();
    paints_.paints = 0;
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget->hasFocus());
    QCoreApplication::processEvents();
    // Proves that a paint took place; without it an empty list of frames could just mean that
    // nothing was drawn.
    ASSERT_GT(paints_.paints, 0);
  }
  QRect Row(int row) const { return QRect(0, row * 13, box_->viewport()->width(), 13); }

  // Outlives the box, which uses this style without owning it. The window comes before its two
  // children because their initialisers take its address, and it deletes them.
  FocusFrameRecorder recorder_;
  QStringListModel model_;
  QWidget window_;
  QLineEdit* edit_ = new QLineEdit(&window_);
  TListBox* box_ = new TListBox(&window_);
  PaintCounter paints_;
};

TEST_F(ListBoxFocus, WithoutASelectionTheFirstRowHasTheFrame) {
  const QImage unfocused = box_->viewport()->grab().toImage();
  FocusOn(box_);
  EXPECT_EQ(box_->ItemIndex(), -1);
  // Compared before the next grab(), which draws the row again and would add a second frame.
  EXPECT_EQ(recorder_.frames, std::vector<QRect>{Row(0)});
  // The style draws it: the first row looks different, the others do not.
  const QImage focused = box_->viewport()->grab().toImage();
  EXPECT_NE(focused.copy(Row(0)), unfocused.copy(Row(0)));
  EXPECT_EQ(focused.copy(Row(1)), unfocused.copy(Row(1)));
  FocusOn(edit_);
  EXPECT_TRUE(recorder_.frames.empty());
  EXPECT_EQ(box_->viewport()->grab().toImage(), unfocused);
}

TEST_F(ListBoxFocus, TheSelectedRowHasTheFrame) {
  box_->setItemIndex(3);
  FocusOn(box_);
  EXPECT_EQ(recorder_.frames, std::vector<QRect>{Row(3)});
  FocusOn(edit_);
  EXPECT_TRUE(recorder_.frames.empty());
}

TEST_F(ListBoxFocus, AnEmptyBoxHasNoFrame) {
  model_.setStringList({});
  FocusOn(box_);
  EXPECT_TRUE(recorder_.frames.empty());
}

}  // namespace

namespace {

// A word too long for its row is cut with "…" and shows whole as the row's
// tooltip; a word that fits is shown as it is and has no tooltip.
TEST_F(ListBox, LongWordIsElidedAndWholeInItsTooltip) {
  const QString long_word = QStringLiteral("najdłuższywyrazpolskiegosłownikawyrazówdozgadywania");
  model_.setStringList({QStringLiteral("kot"), long_word});
  EXPECT_EQ(box_.ShownText(0), "kot");
  const QString shown = box_.ShownText(1);
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  // Without its last character, the "…", the shown text must be an unchanged beginning of the
  // word.
  EXPECT_TRUE(long_word.startsWith(shown.chopped(1))) << shown.toStdString();
  EXPECT_LE(box_.fontMetrics().horizontalAdvance(shown), box_.viewport()->width());

  const auto tooltip_of = [&](int row) {
    const QPoint at = box_.RowRect(row).center();
    QHelpEvent help(QEvent::ToolTip, at, box_.viewport()->mapToGlobal(at));
    QApplication::sendEvent(box_.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // Row 0 is asked while no tooltip is up; one left over from row 1 would be taken for its own.
  EXPECT_EQ(tooltip_of(0), QString());
  EXPECT_EQ(tooltip_of(1), long_word);
}

}  // namespace

namespace {

// In a wide list the notes stand in one column just past the widest word,
// not at the far end; every word keeps its whole text.
TEST(ListBoxNotes, StandInAColumnNextToTheWords) {
  // A plain TEST has no WithApplication base, so the application object must be made here before
  // the box.
  platform::testing::TestApplication();
  QStandardItemModel model;
  for (const auto& [word, note] :
       {std::pair{"kot", "5"}, std::pair{"żółwiom", "12"}, std::pair{"wyobraźnia", "17"}}) {
    auto* item = new QStandardItem(QString::fromUtf8(word));
    item->setData(QString::fromUtf8(note), platform::kNoteRole);
    model.appendRow(item);
  }
  TListBox box;
  box.setModel(&model);
  box.resize(900, 200);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const int widest = box.fontMetrics().horizontalAdvance(QString::fromUtf8("wyobraźnia"));
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(box.ShownText(row), model.item(row)->text());
    EXPECT_EQ(box.NoteRect(row).left(), box.NoteRect(0).left()) << "one column";
    EXPECT_GT(box.NoteRect(row).left(), widest) << "past the widest word";
    EXPECT_LT(box.NoteRect(row).left(), widest + 40) << "next to it, not at the far end";
  }
}

}  // namespace
