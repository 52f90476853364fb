// The main window as assistive technology reads it: its accessible tree,
// walked from the window through Qt's own interfaces, holds the six flat
// buttons as push buttons, the field and the list named by their labels, and
// the status panels with their text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>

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
