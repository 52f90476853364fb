// Where the keyboard goes in the main window: into the input field as soon
// as the window is shown, and back to the field or the list (wherever it
// was) when a message box, a dialog or a menu closes. Keys are sent to the
// window as the windowing system sends them, so they reach whichever control
// holds the focus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

#include "MainWindow.h"
#include "PrintingSetup.h"
#include "dialog_texts.h"
#include "fixture_dictionaries.h"
#include "forms.h"
#include "message_box_capture.h"
#include "test_application.h"

namespace {

using literak::testing::Box;
using literak::testing::CaptureNextBox;
using platform::testing::PressKey;
using platform::testing::TestApplication;
using platform::testing::WhenModalShows;

class Focus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TestApplication().SetTitle("Literak");
    platform::SetDialogTexts(platform::PolishDialogTexts());
  }

  void SetUp() override { dictionaries_.Add("slownik", {"kot", "kąt", "kit", "pies"}); }

  // Shows the window and waits until it is the active window, as a desktop
  // makes a newly shown window active; nothing is clicked or focused.
  TfrmMain& Start() {
    window_ = std::make_unique<TfrmMain>(dictionaries_);
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
  }

  // Keys as the windowing system delivers them: to the window, which hands
  // them to its focused control.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }
  void Type(const char* text) {
    for (; *text != '\0'; ++text) QTest::keyClick(window_->windowHandle(), *text);
  }

  literak::testing::FixtureDictionaries dictionaries_;
  std::unique_ptr<TfrmMain> window_;
};

TEST_F(Focus, TypingRightAfterStartGoesIntoTheField) {
  const auto ui = FormOf(Start());
  EXPECT_EQ(QApplication::focusWidget(), ui.edText);
  Type("k?t");
  EXPECT_EQ(ui.edText->text(), "k?t");
  Key(Qt::Key_Return);
  EXPECT_EQ(Results(*window_).Count(), 3u);
}

TEST_F(Focus, EnterRightAfterStartShowsThePlainMessage) {
  Start();
  Box box;
  CaptureNextBox(box);
  Key(Qt::Key_Return);
  EXPECT_EQ(box.text, "W polu musi być znak zapytania");
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
}

// Something that takes the keyboard for a while.
struct Interruption {
  const char* name;
  std::function<void(TfrmMain&)> open;
};

class FocusComesBack : public Focus, public ::testing::WithParamInterface<Interruption> {};

// A modal window that opens from `open` and is closed with a key, as a user
// would close it.
void OpenModalAndClose(const std::function<void()>& open, Qt::Key key = Qt::Key_Escape) {
  bool shown = false;
  WhenModalShows([&](QWidget& modal) {
    shown = true;
    PressKey(modal, key);
  });
  open();
  EXPECT_TRUE(shown);
}

TEST_P(FocusComesBack, ToTheFieldOrTheListWhereverItWas) {
  const auto ui = FormOf(Start());
  Type("k?t");
  Key(Qt::Key_Return);
  for (QWidget* had_focus :
       {static_cast<QWidget*>(ui.lstLista), static_cast<QWidget*>(ui.edText)}) {
    SCOPED_TRACE(had_focus->objectName().toStdString());
    // Tab walks field, length filter, list.
    for (int stop = 0; stop < 4 && QApplication::focusWidget() != had_focus; ++stop)
      Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), had_focus);

    GetParam().open(*window_);

    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    EXPECT_EQ(QApplication::focusWidget(), had_focus);
    // And the keys follow: Down moves in the list, letters go into the field.
    if (had_focus == ui.lstLista) {
      const int row = ui.lstLista->ItemIndex();
      Key(Qt::Key_Down);
      EXPECT_EQ(ui.lstLista->ItemIndex(), row + 1);
    } else {
      Key(Qt::Key_End);
      Type("x");
      EXPECT_EQ(ui.edText->text(), "k?tx");
    }
  }
}

QPrinter& PdfPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  return printer;
}

INSTANTIATE_TEST_SUITE_P(
    Window, FocusComesBack,
    ::testing::Values(
        Interruption{"MessageBox",
                     [](TfrmMain& window) {
                       OpenModalAndClose(
                           [&] { window.ShowPlainMessage("W polu musi być znak zapytania"); });
                     }},
        Interruption{"AboutDialog",
                     [](TfrmMain& window) {
                       OpenModalAndClose([&] { FormOf(window).mnuOprogramie1->trigger(); },
                                         Qt::Key_Return);
                     }},
        Interruption{"SaveDialog",
                     [](TfrmMain& window) {
                       OpenModalAndClose([&] { FormOf(window).Dopliku1->trigger(); });
                     }},
        Interruption{"PrintDialog",
                     [](TfrmMain& window) {
                       OpenModalAndClose(
                           [&] { literak::CreatePrintDialog(PdfPrinter(), &window)->exec(); });
                     }},
        Interruption{"PrinterSetupDialog",
                     [](TfrmMain& window) {
                       OpenModalAndClose([&] {
                         literak::CreatePrinterSetupDialog(PdfPrinter(), &window)->exec();
                       });
                     }},
        Interruption{"KeyboardMenu",
                     [](TfrmMain& window) {
                       // Alt+S opens "Słownik"; Esc closes the menu, a second
                       // Esc leaves the menu bar.
                       QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::AltModifier);
                       QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
                       QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                       QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
                       QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
                     }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
