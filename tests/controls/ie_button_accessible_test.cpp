// What assistive technology sees of a flat button, through Qt's own
// accessibility interfaces (the ones its AT-SPI bridge reads).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

#include "IEButton.h"

namespace {

// EXPECT is used because ASSERT returns without a value and cannot stand in a function that
// returns one. A null therefore reaches the caller. Qt keeps and deletes the interface, so callers
// must not.
QAccessibleInterface* Accessible(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  EXPECT_NE(accessible, nullptr);
  return accessible;
}

TEST(ButtonAccessibility, IsAPushButtonNamedByItsCaption) {
  QWidget parent;
  // Declared after its parent so that it is destroyed first and leaves the parent's child list;
  // the other way round, the parent would delete an object on the stack.
  TIEButton button(&parent);
  button.setCaption(QStringLiteral("Szukaj końcówek"));
  QAccessibleInterface* accessible = Accessible(button);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Button);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Szukaj końcówek");
  EXPECT_EQ(accessible->parent()->object(), &parent);
  // A new caption renames it.
  button.setCaption(QStringLiteral("Ułóż sam"));
  // The interface fetched before the change is asked again, so the name has to follow the caption
  // and not be a copy taken at creation.
  EXPECT_EQ(accessible->text(QAccessible::Name), "Ułóż sam");
}

struct CaptionCase {
  // Becomes the test's suffix, so it must be unique and free of spaces.
  const char* name;
  const char* caption;
  const char* accessible_name;
};

class ButtonAccessibleName : public ::testing::TestWithParam<CaptionCase> {};

// A single ampersand marks the shortcut letter and disappears, even at the very end, while a
// doubled one stands for one real ampersand: "Tom && Jerry" is read as "Tom & Jerry".
TEST_P(ButtonAccessibleName, LeavesOutTheAmpersands) {
  TIEButton button;
  button.setCaption(QString::fromUtf8(GetParam().caption));
  EXPECT_EQ(Accessible(button)->text(QAccessible::Name),
            QString::fromUtf8(GetParam().accessible_name));
}

INSTANTIATE_TEST_SUITE_P(Captions, ButtonAccessibleName,
                         ::testing::Values(CaptionCase{"Plain", "Koniec", "Koniec"},
                                           CaptionCase{"Mark", "&Koniec", "Koniec"},
                                           CaptionCase{"MarkInside", "Szukaj &rdzeni",
                                                       "Szukaj rdzeni"},
                                           CaptionCase{"Doubled", "Tom && Jerry", "Tom & Jerry"},
                                           CaptionCase{"TrailingMark", "Koniec&", "Koniec"},
                                           CaptionCase{"Empty", "", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ButtonAccessibility, ItsPressActionClicksItUnlessDisabled) {
  TIEButton button;
  button.setCaption(QStringLiteral("Szukaj wyrazów"));
  // Connected before the first action, so the count covers the whole test.
  QSignalSpy clicks(&button, &TIEButton::clicked);
  QAccessibleActionInterface* actions = Accessible(button)->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(Accessible(button)->state().disabled);

  button.setEnabled(false);
  EXPECT_TRUE(Accessible(button)->state().disabled);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Still the one click from before: the action on the disabled button must add none, even when
  // called through an interface fetched while it was enabled.
  EXPECT_EQ(clicks.count(), 1);
  // It takes no keyboard focus, and says so.
  EXPECT_FALSE(Accessible(button)->state().focusable);
}

}  // namespace
