// What assistive technology sees of the list box and the status panel,
// through Qt's own accessibility interfaces (the ones its AT-SPI bridge
// reads).
#include "accessible_widgets.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QStringListModel>
#include <QVBoxLayout>

#include "list_box.h"
#include "status_panel.h"
#include "test_application.h"

namespace {

using platform::TListBox;
using platform::TStatusPanel;
using platform::testing::WithApplication;

// A labelled list in a window, as a form has it.
class ListAccessibility : public WithApplication {
 protected:
  void SetUp() override {
    auto* label = new QLabel(QStringLiteral("Znalezione wyrazy"), &window_);
    box_ = new TListBox(&window_);
    // The buddy link is what gives the list its accessible name, the label's text.
    label->setBuddy(box_);
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(label);
    layout->addWidget(box_);
    model_.setStringList({"kot", "kąt", "kit"});
    box_->setModel(&model_);
    // 134 pixels: ten rows of 13, the row height checked below, and 4 more. Three words fit whole,
    // while the last of fifty is out of sight.
    box_->setFixedHeight(13 * 10 + 4);
    window_.show();
    // Row rectangles and visibility depend on the finished layout, so the window has to be on
    // screen before a test asks for them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    list_ = QAccessible::queryAccessibleInterface(box_);
    ASSERT_NE(list_, nullptr);
  }

  // Asks the interface for each row anew on every call, so a call after a model change shows the
  // new rows.
  std::vector<QString> RowNames() const {
    std::vector<QString> names;
    for (int i = 0; i < list_->childCount(); ++i)
      names.push_back(list_->child(i)->text(QAccessible::Name));
    return names;
  }

  QWidget window_;
  QStringListModel model_;
  // The window owns the box and Qt owns the interface; neither pointer is deleted here.
  TListBox* box_ = nullptr;
  QAccessibleInterface* list_ = nullptr;
};

TEST_F(ListAccessibility, IsAListNamedByItsLabelWithItsRows) {
  EXPECT_EQ(list_->role(), QAccessible::List);
  EXPECT_EQ(list_->text(QAccessible::Name), "Znalezione wyrazy");
  EXPECT_EQ(RowNames(), (std::vector<QString>{"kot", "kąt", "kit"}));
  QAccessibleInterface* row = list_->child(1);
  EXPECT_EQ(row->role(), QAccessible::ListItem);
  EXPECT_EQ(row->parent()->object(), box_);
  EXPECT_EQ(list_->indexOfChild(row), 1);
  EXPECT_EQ(list_->child(1), row);  // the same row keeps its identity
  // Three rows have indexes 0 to 2, so 3 is the first one past the end and gives null.
  EXPECT_EQ(list_->child(3), nullptr);
  // Where the row is on screen, and back from there.
  const QRect place = row->rect();
  EXPECT_EQ(place.height(), 13);
  EXPECT_EQ(list_->childAt(place.center().x(), place.center().y()), row);
}

TEST_F(ListAccessibility, RowsFollowTheListAndTheSelection) {
  // The box gets the keyboard focus first, so that the chosen row can report itself as focused and
  // not just selected.
  box_->setFocus();
  box_->setItemIndex(2);
  EXPECT_TRUE(list_->child(2)->state().selected);
  EXPECT_TRUE(list_->child(2)->state().focused);
  EXPECT_FALSE(list_->child(0)->state().selected);
  // Kept across the model change on purpose: the list shrinks from three rows to one, which leaves
  // index 2 without a row. The old interface has to remain callable and say that it is invalid.
  QAccessibleInterface* last = list_->child(2);

  model_.setStringList({"pies"});
  EXPECT_EQ(RowNames(), std::vector<QString>{"pies"});
  EXPECT_FALSE(last->isValid());  // a row beyond the end is gone
  model_.setStringList({});
  EXPECT_EQ(list_->childCount(), 0);
}

TEST_F(ListAccessibility, RowsOutOfSightSaySo) {
  QStringList many;
  for (int i = 0; i < 50; ++i) many << QStringLiteral("słowo%1").arg(i);
  model_.setStringList(many);
  // Rows out of sight are counted as well, so a reader learns the full length of the list and not
  // just the ten or so that fit.
  EXPECT_EQ(list_->childCount(), 50);
  EXPECT_FALSE(list_->child(0)->state().invisible);
  EXPECT_TRUE(list_->child(49)->state().invisible);
  box_->setItemIndex(49);  // scrolls it into sight
  EXPECT_FALSE(list_->child(49)->state().invisible);
  EXPECT_EQ(list_->child(49)->text(QAccessible::Name), "słowo49");
}

TEST(StatusPanelAccessibility, NamesItsText) {
  platform::testing::TestApplication();
  TStatusPanel panel;
  panel.setText(QStringLiteral("Znaleziono 3 wyrazy"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::StaticText);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Znaleziono 3 wyrazy");
  panel.setText(QStringLiteral("Czas: 0,02 sekundy"));
  // The interface obtained before the change gives the new text, so the name is read from the
  // panel on each request and not stored.
  EXPECT_EQ(accessible->text(QAccessible::Name), "Czas: 0,02 sekundy");
}

}  // namespace

namespace {

// A form straight from QWidget, as Termilo's.
class PlainForm : public QWidget {
  Q_OBJECT
};

// Shown on its own, such a form is a window to a screen reader, not a
// client area; inside another widget it is left as Qt has it.
TEST(FormAccessibility, ATopLevelFormIsAWindow) {
  platform::testing::TestApplication();
  platform::InstallAccessibleWidgets();
  PlainForm form;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
  QWidget outer;
  auto* inner = new PlainForm;
  inner->setParent(&outer);
  EXPECT_NE(QAccessible::queryAccessibleInterface(inner)->role(), QAccessible::Window);
  // Qt's own windows keep their interfaces: a menu stays a menu.
  QMenu menu;
  menu.addAction(QStringLiteral("Z punktami"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&menu)->role(), QAccessible::PopupMenu);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&menu)->childCount(), 1);
}

}  // namespace

#include "accessible_widgets_test.moc"
