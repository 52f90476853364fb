// The about dialogs, opened from the Info menu as a user would.
#include <gtest/gtest.h>

#include <QPushButton>

#include "AboutAuthorDialog.h"
#include "AboutProgramDialog.h"
#include "MainWindow.h"
#include "about_texts.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "test_application.h"

namespace {

using platform::testing::PressKey;
using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

class AboutDialogs : public ::testing::Test {
 protected:
  // Qt needs its application object before any widget exists, and the tests make their dialogs and
  // windows straight away.
  void SetUp() override { TestApplication(); }
};

TEST_F(AboutDialogs, EachChoiceOfTheMenuShowsAFreshDialog) {
  literak::testing::FixtureDictionaries dictionaries;
  dictionaries.Add("slownik", {"kot"});
  TfrmMain window(dictionaries);
  std::vector<QWidget*> shown;
  std::vector<QString> titles;
  // The first item stands twice in a row, so opening the same dialog again after closing it is
  // covered too.
  for (QAction* item : {FormOf(window).mnuOprogramie1, FormOf(window).mnuOprogramie1,
                        FormOf(window).mnuOautorze1}) {
    // This has to be set up before the trigger: a modal dialog holds the caller until it closes,
    // and the Return pressed here is what closes it.
    WhenModalShows([&](QWidget& dialog) {
      shown.push_back(&dialog);
      titles.push_back(dialog.windowTitle());
      PressKey(dialog, Qt::Key_Return);
    });
    item->trigger();
  }
  // Three titles in this order also show that the handler ran once for each choice.
  EXPECT_EQ(titles, (std::vector<QString>{"O programie", "O programie", "O autorze"}));
  // Freed when closed: nothing of the earlier dialogs is left.
  EXPECT_TRUE(window.findChildren<TOprogramie*>().isEmpty());
  EXPECT_TRUE(window.findChildren<TOautorze*>().isEmpty());
}

TEST_F(AboutDialogs, AboutTheProgramKeepsTheFocusOnOk) {
  TOprogramie dialog;
  const auto ui = FormOf(dialog);
  EXPECT_EQ(dialog.windowTitle(), "O programie");
  EXPECT_EQ(dialog.size(), QSize(242, 256));
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(ui.Label3->text(), "Dodatkowe informacje w pliku \"CzytajTo.txt\"");
  // The read-me is found (beside the program in the build tree) and the
  // label is its link.
  EXPECT_TRUE(TOprogramie::ReadmePath().endsWith("/CzytajTo.txt")) << "no CzytajTo.txt found";
  EXPECT_TRUE(ui.Label3->font().underline());
  EXPECT_EQ(ui.Label3->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(ui.Label8->text(), "Wersja 1.3.0.1 z dnia 27.05.2000");
  EXPECT_TRUE(ui.Label8->font().bold());
  EXPECT_EQ(ui.Memo1->palette().color(QPalette::Text), QColor(Qt::red));
  // Blocks are paragraphs, so the count does not depend on how the lines wrap.
  EXPECT_EQ(ui.Memo1->document()->blockCount(), 6);

  // Both flags start at the failing value, so the test also fails if the handler never runs.
  bool closed_by_escape = true;
  bool focus_stayed = false;
  WhenModalShows([&](QWidget& shown) {
    QTest::keyClick(&shown, Qt::Key_Escape);
    // Read while exec() is still running: a dialog that ignores Escape is still visible here.
    closed_by_escape = !shown.isVisible();
    QTest::keyClick(ui.btnOK, Qt::Key_Tab);
    ui.Memo1->setFocus();  // as a click or Tab would
    QTest::mouseClick(ui.Memo1->viewport(), Qt::LeftButton);
    focus_stayed = QApplication::focusWidget() == ui.btnOK;
    // Space presses the button, which ends exec() below with Accepted.
    QTest::keyClick(ui.btnOK, Qt::Key_Space);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_FALSE(closed_by_escape);
  EXPECT_TRUE(focus_stayed);
}

TEST_F(AboutDialogs, AboutTheAuthorLinksAndCloses) {
  TOautorze dialog;
  const auto ui = FormOf(dialog);
  EXPECT_EQ(dialog.windowTitle(), "O autorze");
  EXPECT_EQ(dialog.size(), QSize(264, 141));
  EXPECT_EQ(ui.Label5->text(), "za udostępnienie słownika");
  // Strictly greater, so the labels cannot touch: with Label6 at 10 and 50 wide, Label5 must start
  // at 61 or later.
  EXPECT_GT(ui.Label5->x(), ui.Label6->x() + ui.Label6->width());
  // Each address is the build's; one it left empty is shown as not given,
  // with no link.
  struct Link {
    QLabel* label;
    const char* address;
    QString target;
  };
  for (const Link& link :
       {Link{ui.Label2, about::AuthorMailAddress, TOautorze::AuthorMailTarget()},
        Link{ui.Label6, about::ThanksMailAddress, TOautorze::ThanksMailTarget()},
        Link{ui.Label8, about::AuthorWebAddress, TOautorze::AuthorWebTarget()}}) {
    // The address may be empty but not null, since its first byte is read.
    const bool given = *link.address != '\0';
    EXPECT_EQ(link.label->text(), given ? QString::fromUtf8(link.address) : "(nie podano)");
    EXPECT_EQ(link.label->font().underline(), given) << link.address;
    EXPECT_EQ(link.label->cursor().shape() == Qt::PointingHandCursor, given) << link.address;
    // Every string contains the empty one, so for an empty address this check would prove nothing.
    if (given) {
      EXPECT_TRUE(link.target.contains(QString::fromUtf8(link.address)));
    }
  }
  // Holds for an empty address too: the target is then "mailto:?subject=Literak".
  EXPECT_EQ(TOautorze::AuthorMailTarget(),
            "mailto:" + QString::fromUtf8(about::AuthorMailAddress) + "?subject=Literak");
  EXPECT_TRUE(ui.Label4->text().contains("sjp.pl")) << "the lists' source is thanked";
  bool closed_by_escape = true;
  WhenModalShows([&](QWidget& shown) {
    QTest::keyClick(&shown, Qt::Key_Escape);
    closed_by_escape = !shown.isVisible();
    // Return comes after Escape has been tried, and it must be what closes the dialog, or exec()
    // would not give Accepted.
    PressKey(shown, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_FALSE(closed_by_escape);
}

}  // namespace
