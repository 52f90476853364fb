// The main window as assistive technology reads it: its accessible tree,
// walked from the window through Qt's own interfaces, holds the six flat
// buttons as push buttons, the field and the list named by their labels, and
// the status panels with their text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>

#include "MainWindow.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "test_application.h"

namespace {

struct Node {
  QAccessible::Role role;
  QString name;
  int children;
};

void Walk(QAccessibleInterface* node, std::vector<Node>& found) {
  found.push_back({node->role(), node->text(QAccessible::Name), node->childCount()});
  for (int i = 0; i < node->childCount(); ++i)
    if (QAccessibleInterface* child = node->child(i)) Walk(child, found);
}

bool Has(const std::vector<Node>& found, QAccessible::Role role, const QString& name) {
  return std::any_of(found.begin(), found.end(),
                     [&](const Node& n) { return n.role == role && n.name == name; });
}

TEST(MainWindowAccessibility, TheTreeHoldsWhatAScreenReaderNeeds) {
  platform::testing::TestApplication();
  literak::testing::FixtureDictionaries dictionaries;
  dictionaries.Add("slownik", {"kot", "kąt", "kit"});
  TfrmMain window(dictionaries);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  FormOf(window).edText->setText("k?t");
  QTest::keyClick(FormOf(window).edText, Qt::Key_Return);

  std::vector<Node> found;
  Walk(QAccessible::queryAccessibleInterface(&window), found);
  for (const char* caption : {"Szukaj wyrazów", "Szukaj anagramów", "Szukaj rdzeni",
                              "Szukaj końcówek", "Ułóż sam", "Koniec"})
    EXPECT_TRUE(Has(found, QAccessible::Button, QString::fromUtf8(caption))) << caption;
  EXPECT_TRUE(Has(found, QAccessible::EditableText, "Szukany tekst"));
  EXPECT_TRUE(Has(found, QAccessible::List, "Znalezione wyrazy"));
  for (const char* word : {"kot", "kąt", "kit"})
    EXPECT_TRUE(Has(found, QAccessible::ListItem, QString::fromUtf8(word))) << word;
  EXPECT_TRUE(Has(found, QAccessible::StaticText, "Znaleziono 3 wyrazy"));
  EXPECT_TRUE(Has(found, QAccessible::StaticText, StatusText(window, 1)));

  // Pressing "Koniec" through its action ends the window as a click does.
  QAccessibleInterface* koniec = QAccessible::queryAccessibleInterface(FormOf(window).btnKoniec);
  koniec->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

// The menus' check items ("Z punktami", the lists, the orders) tell a
// screen reader that they can be checked, and whether they are.
TEST(MainWindowAccessibility, CheckItemsReportTheirState) {
  platform::testing::TestApplication();
  // The list box's and the panel's factory is in place, and leaves Qt's
  // menus to Qt.
  literak::testing::FixtureDictionaries dictionaries;
  dictionaries.Add("slownik", {"kot"});
  TfrmMain window(dictionaries);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto ui = FormOf(window);
  ui.mnuSortujPunkty->setChecked(true);
  struct Item {
    QMenu* menu;
    QAction* action;
  };
  for (const Item& item :
       {Item{ui.Wyeksportuj1, ui.mnuZPunktami}, Item{ui.mnuSownik1, ui.mnuStandard},
        Item{ui.mnuSownik1, ui.mnuRozszerzony1},
        Item{ui.mnuSzukaj->findChild<QMenu*>("mnuSortuj"), ui.mnuSortujPunkty},
        Item{ui.mnuSzukaj->findChild<QMenu*>("mnuSortuj"), ui.mnuSortujDlugosc}}) {
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(item.menu);
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* found = nullptr;
    for (int i = 0; i < menu->childCount(); ++i)
      if (QAccessibleInterface* child = menu->child(i);
          child && child->text(QAccessible::Name) == item.action->text().remove('&'))
        found = child;
    ASSERT_NE(found, nullptr) << item.action->text().toStdString();
    EXPECT_TRUE(found->state().checkable) << item.action->text().toStdString();
    EXPECT_EQ(found->state().checked, item.action->isChecked())
        << item.action->text().toStdString();
  }
}

}  // namespace
