/*
 * Checks how the application object shows errors that escape from handlers, works off waiting
 * events and ends its loop with the main form. In the error tests a hook is armed first, then a
 * click or timer throws; the hook copies what the error box shows into a shared list, presses
 * Enter, and the test examines the copy. The hook has to be armed before every expected box,
 * because an open box blocks until it is closed. All tests share one application object, so title
 * and list are reset before each.
 */
#include "application.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <stdexcept>
#include <vector>

#include "dialogs.h"
#include "error.h"
#include "test_application.h"
#include "text_error.h"

namespace platform {
namespace {

using testing::PressKey;
using testing::TestApplication;
using testing::WhenModalShows;

struct ShownError {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  std::vector<QString> buttons;
};

// Closes every error box with Enter, keeping what each showed.
std::vector<ShownError> shown;
void CloseNextErrorBox() {
  WhenModalShows([](QWidget& modal) {
    // The cast to a reference throws if the modal is anything but a message box, so a wrong dialog
    // cannot pass as an error box.
    auto& box = dynamic_cast<QMessageBox&>(modal);
    ShownError error{box.windowTitle(), box.icon(), box.text(), {}};
    for (QAbstractButton* button : box.buttons()) error.buttons.push_back(button->text());
    shown.push_back(error);
    PressKey(modal, Qt::Key_Return);
  });
}

// The reset of the title matters because some tests change it, for instance to "Termilo", and
// others expect "Literak" as the caption.
class PlatformApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication().SetTitle("Literak");
    shown.clear();
  }
};

TEST_F(PlatformApplication, ErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
  QPushButton button("Zapisz");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    // The error text is in Windows-1250, where byte B9 is "ą"; the box is expected to show that
    // letter, so the text is converted on the way.
    throw literak::Error("Cannot create file /tmp/brak/lista.txt \xB9");
  });
  button.show();

  CloseNextErrorBox();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Literak");
  EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
  EXPECT_EQ(shown[0].text, QString::fromUtf8("Cannot create file /tmp/brak/lista.txt ą"));
  EXPECT_EQ(shown[0].buttons, std::vector<QString>{"OK"});

  // The button and the program still work: the next click runs the handler
  // again.
  CloseNextErrorBox();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(shown.size(), 2u);
}

// A handler connected through Handler() has its error shown from inside our
// own frame, before it could unwind through Qt's.
struct Thrower : QObject {
  // Counts the runs, so the test can tell an error that was caught from a handler that was never
  // called.
  int calls = 0;
  void Fail() {
    ++calls;
    throw literak::Error("Resource scrabble not found");
  }
};

TEST_F(PlatformApplication, ErrorOfAGuardedHandlerIsShownWithoutLeavingIt) {
  QPushButton button("Rozszerzony");
  Thrower thrower;
  QObject::connect(&button, &QPushButton::clicked, &thrower, Handler(&thrower, &Thrower::Fail));
  button.show();
  CloseNextErrorBox();
  QTest::mouseClick(&button, Qt::LeftButton);
  // Called directly, not through an event: it still does not throw.
  CloseNextErrorBox();
  // click() runs the handler directly within this call, so an exception leaving the handler would
  // surface right here.
  EXPECT_NO_THROW(button.click());
  EXPECT_EQ(thrower.calls, 2);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].caption, "Literak");
  EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
  EXPECT_EQ(shown[1].text, "Resource scrabble not found");
}

TEST_F(PlatformApplication, AnyStandardExceptionFromATimerIsShown) {
  TestApplication().SetTitle("Termilo");
  CloseNextErrorBox();
  bool after = false;
  QTimer::singleShot(
      0, [] { throw std::runtime_error("There is no default printer currently selected"); });
  // Set to fire just after the throwing timer; if the exception had ended event handling, the flag
  // would stay false.
  QTimer::singleShot(1, [&] { after = true; });
  QTest::qWait(50);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Termilo");
  EXPECT_EQ(shown[0].text, "There is no default printer currently selected");
  EXPECT_TRUE(after);
}

TEST_F(PlatformApplication, ErrorNamingAPathShowsItAsTheFileSystemSpellsIt) {
  const QString path = QString::fromUtf8("/tmp/日本/lista.txt");
  const TextError error(QStringLiteral("Cannot create file ") + path);
  // what() can hold only characters of the code page, so the two others are written as their code
  // points. The box has to show the original spelling, which the error must therefore carry
  // besides what().
  EXPECT_STREQ(error.what(), "Cannot create file /tmp/<U+65E5><U+672C>/lista.txt");
  CloseNextErrorBox();
  QTimer::singleShot(0, [&] { throw error; });
  QTest::qWait(50);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, QStringLiteral("Cannot create file ") + path);
}

TEST_F(PlatformApplication, ProcessMessagesHandlesWhatIsWaiting) {
  bool timer_ran = false;
  bool queued_call_ran = false;
  QTimer::singleShot(0, [&] { timer_ran = true; });
  QMetaObject::invokeMethod(
      &TestApplication(), [&] { queued_call_ran = true; }, Qt::QueuedConnection);
  // A single call has to deal with both kinds of waiting work, the expired timer and the queued
  // call, without entering the main loop.
  TestApplication().ProcessMessages();
  EXPECT_TRUE(timer_ran);
  EXPECT_TRUE(queued_call_ran);
}

// A window that refuses to close the first time it is asked.
class Stubborn : public QWidget {
 public:
  int close_requests = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Only the first request is refused; later ones keep the event's default, which is accepted.
    if (++close_requests == 1) event->ignore();
  }
};

TEST_F(PlatformApplication, RunEndsWhenTheMainFormClosesNotBefore) {
  Stubborn main_form;
  QWidget other;
  other.show();
  bool running_after_refusal = false;
  // The second timer is started from within the first, so it fires only if the loop survived the
  // refused close. The test never shows the main form itself, so its being visible there also
  // proves that Run shows it.
  QTimer::singleShot(0, [&] {
    main_form.close();  // refused
    QTimer::singleShot(0, [&] {
      running_after_refusal = main_form.isVisible();
      main_form.close();  // goes ahead while `other` is still open
    });
  });
  EXPECT_EQ(TestApplication().Run(main_form), 0);
  EXPECT_EQ(main_form.close_requests, 2);
  EXPECT_TRUE(running_after_refusal);
  // The other window is still open after Run has returned, so the end of the loop depends on the
  // main form and not on the last window closing.
  EXPECT_TRUE(other.isVisible());
}

TEST_F(PlatformApplication, RunEndsWhenTheMainFormIsDestroyed) {
  auto* main_form = new QWidget;
  // The form is deleted while Run is still in its loop, so Run must not touch its reference once
  // the loop has ended.
  QTimer::singleShot(0, [main_form] { delete main_form; });
  EXPECT_EQ(TestApplication().Run(*main_form), 0);
}

// Destroying the main form after its loop had ended asked every later loop to
// end at once, so no modal box could be shown any more.
TEST_F(PlatformApplication, ModalBoxesStillWorkAfterTheMainFormIsDestroyedLater) {
  {
    // The form lives in a block of its own so that it is destroyed after Run has returned but
    // before the message box opens.
    QWidget main_form;
    QTimer::singleShot(0, [&] { main_form.close(); });
    TestApplication().Run(main_form);
  }
  bool shown_box = false;
  WhenModalShows([&](QWidget& modal) {
    shown_box = true;
    PressKey(modal, Qt::Key_Return);
  });
  EXPECT_EQ(MessageDlg("Tekst", mtInformation, {mbOK}, 0), mrOk);
  EXPECT_TRUE(shown_box);
}

TEST_F(PlatformApplication, TitleIsWhatWasSet) {
  TestApplication().SetTitle("Litera\xB9");
  // The title comes back as the same bytes, with B9 not turned into UTF-8, and the free function
  // has to agree with the method.
  EXPECT_EQ(TestApplication().Title(), "Litera\xB9");
  EXPECT_EQ(ApplicationTitle(), "Litera\xB9");
}

}  // namespace
}  // namespace platform
