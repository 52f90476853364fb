// TIEButton under the mouse: the frame it shows on screen while the pointer
// moves and its buttons go down and up, and when it reports a click. Events
// go through the window, so Qt's own enter, leave and grab rules apply.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "IEButton.h"
#include "button_environment.h"

namespace {

using controls_test::kFace;
using controls_test::kHighlight;
using controls_test::kParent;
using controls_test::kShadow;
using Look = TIEButton::FrameLook;

// Puts one 40 x 25 button in a shown 200 x 100 window, counts its signals, and reads its frame
// back from the screen. SetUp leaves the pointer off the button, so a test begins with the flat
// look and has to move in before it presses.
class ButtonMouse : public ::testing::Test {
 protected:
  // Points are in window coordinates. The button covers x 10 to 49 and y 10 to 34, so (30, 20) is
  // on it, while (150, 80) is still in the window but off the button.
  static constexpr QPoint kInside{30, 20};
  static constexpr QPoint kOutside{150, 80};

  void SetUp() override {
    window_.resize(200, 100);
    button_->setGeometry(10, 10, 40, 25);
    button_->setCaption("Szukaj");
    QObject::connect(button_, &TIEButton::clicked, [this] {
      ++clicks_;
      // The look has to be read inside the handler, because the frame may change again as soon as
      // the signal returns.
      look_during_click_ = LookOnScreen();
    });
    QObject::connect(button_, &TIEButton::doubleClicked, [this] { ++double_clicks_; });
    window_.show();
    // Until the window is exposed there is nothing on screen to grab.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    MoveTo(kOutside);
  }

  // The event goes to the native window, not to the button, so Qt decides which widget gets it and
  // whether it enters or leaves one.
  void MoveTo(QPoint at) { QTest::mouseMove(window_.windowHandle(), at); }
  void Press(Qt::MouseButton button, QPoint at) {
    QTest::mousePress(window_.windowHandle(), button, {}, at);
  }
  void Release(Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(window_.windowHandle(), button, {}, at);
  }

  // The frame the screen shows, told by the button's four corner pixels.
  Look LookOnScreen() {
    // The button's geometry is relative to its parent, which is the grabbed window, so it serves
    // as the grab area unchanged.
    const QRect area = button_->geometry();
    const QImage screen =
        window_.screen()
            ->grabWindow(window_.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    // Alpha is forced to opaque, so the comparisons below depend on colour alone.
    const QRgb tl = screen.pixel(0, 0) | 0xff000000u;
    const QRgb tr = screen.pixel(area.width() - 1, 0) | 0xff000000u;
    const QRgb bl = screen.pixel(0, area.height() - 1) | 0xff000000u;
    const QRgb br = screen.pixel(area.width() - 1, area.height() - 1) | 0xff000000u;
    // The top left corner is tested apart from the other three because a bevel gives it one colour
    // and the rest the other: a raised frame is light at the top left and shadow at the remaining
    // corners.
    auto corners = [&](QRgb top_left, QRgb others) {
      return tl == top_left && tr == others && bl == others && br == others;
    };
    if (corners(kHighlight, kShadow)) return Look::Raised;
    if (corners(kShadow, kHighlight)) return Look::Sunken;
    if (corners(kParent, kParent)) return Look::Flat;
    if (corners(kFace, kFace)) return Look::None;
    ADD_FAILURE() << "no frame look has these corners";
    return Look::None;
  }

  // What the user sees once pending repaints have run; the look the button
  // says it drew agrees with the screen.
  void ExpectLook(Look look) {
    // A repaint asked for by the last event may still be queued; grabbing before it runs would
    // show the previous frame.
    QCoreApplication::processEvents();
    EXPECT_EQ(LookOnScreen(), look);
    EXPECT_EQ(button_->ShownLook(), look);
  }

  QWidget window_;
  // Owned by window_, which deletes it as its child.
  TIEButton* button_ = new TIEButton(&window_);
  int clicks_ = 0;
  int double_clicks_ = 0;
  // No click test expects None, so a handler that did not run fails the comparison.
  Look look_during_click_ = Look::None;
};

TEST_F(ButtonMouse, ThePointerOnTheButtonRaisesTheFrameAndLeavingFlattensIt) {
  ExpectLook(Look::Flat);
  MoveTo(kInside);
  EXPECT_TRUE(button_->MouseInside());
  ExpectLook(Look::Raised);
  MoveTo(kOutside);
  EXPECT_FALSE(button_->MouseInside());
  ExpectLook(Look::Flat);
}

TEST_F(ButtonMouse, TheRightButtonSinksTheFrameButDoesNotClick) {
  MoveTo(kInside);
  Press(Qt::RightButton, kInside);
  ExpectLook(Look::Sunken);
  Release(Qt::RightButton, kInside);
  ExpectLook(Look::Raised);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonMouse, AClickIsReportedWhileTheFrameIsStillSunken) {
  MoveTo(kInside);
  Press(Qt::LeftButton, kInside);
  ExpectLook(Look::Sunken);
  Release(Qt::LeftButton, kInside);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(look_during_click_, Look::Sunken);
  ExpectLook(Look::Raised);
}

// While the button is held Qt keeps sending the pointer's events to the widget that was pressed,
// so the release reaches it. Coming back in shows the hover look, not the sunken one, yet the
// press still counts.
TEST_F(ButtonMouse, DraggingOffFlattensComingBackRaisesAndTheReleaseStillClicks) {
  MoveTo(kInside);
  Press(Qt::LeftButton, kInside);
  MoveTo(kOutside);
  EXPECT_FALSE(button_->MouseInside());
  ExpectLook(Look::Flat);
  MoveTo(kInside);
  EXPECT_TRUE(button_->MouseInside());
  ExpectLook(Look::Raised);
  Release(Qt::LeftButton, kInside);
  EXPECT_EQ(clicks_, 1);
  ExpectLook(Look::Raised);
}

TEST_F(ButtonMouse, ReleasingAwayFromTheButtonDoesNotClick) {
  MoveTo(kInside);
  Press(Qt::LeftButton, kInside);
  MoveTo(kOutside);
  Release(Qt::LeftButton, kOutside);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(button_->MouseInside());
  ExpectLook(Look::Flat);
}

TEST_F(ButtonMouse, ARepaintWhileHeldShowsTheHoverLookAgain) {
  MoveTo(kInside);
  Press(Qt::LeftButton, kInside);
  ExpectLook(Look::Sunken);
  // repaint() paints at once, and that paint draws the hover look although the mouse button is
  // still down. The click that follows therefore sees a raised frame.
  button_->repaint();
  ExpectLook(Look::Raised);
  Release(Qt::LeftButton, kInside);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(look_during_click_, Look::Raised);
}

TEST_F(ButtonMouse, APressHeldWhileTheButtonIsDisabledDoesNotClickLater) {
  MoveTo(kInside);
  Press(Qt::LeftButton, kInside);
  // Disabling drops the pending press, and enabling again does not restore it. The pointer has
  // stayed inside, so the hover look comes back.
  button_->setEnabled(false);
  button_->setEnabled(true);
  Release(Qt::LeftButton, kInside);
  EXPECT_EQ(clicks_, 0);
  ExpectLook(Look::Raised);
}

TEST_F(ButtonMouse, ADoubleClickClicksOnceAndReportsTheDoubleClick) {
  MoveTo(kInside);
  // Sends two presses and releases; Qt turns the second press into a double click, and the pair
  // adds up to one click.
  QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, kInside);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(double_clicks_, 1);
  ExpectLook(Look::Raised);
}

TEST_F(ButtonMouse, ADisabledButtonFollowsThePointerButShowsNoFrameAndDoesNotClick) {
  button_->setEnabled(false);
  MoveTo(kInside);
  EXPECT_TRUE(button_->MouseInside());
  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, kInside);
  EXPECT_EQ(clicks_, 0);
  MoveTo(kOutside);
  EXPECT_FALSE(button_->MouseInside());
  QCoreApplication::processEvents();
  ExpectLook(Look::None);

  button_->setEnabled(true);
  QCoreApplication::processEvents();
  ExpectLook(Look::Flat);
}

// A search disables the button from its click handler, lets pending events
// run, and enables it again before the handler returns.
TEST_F(ButtonMouse, AClickHandlerThatDisablesTheButtonGetsTheHoverLookBack) {
  // Starts with a look the check below rejects, so a handler that did not run cannot pass.
  Look look_while_disabled = Look::Raised;
  // Connected after the fixture's own handler, and Qt calls handlers in connection order, so the
  // click is already counted when this one disables the button.
  QObject::connect(button_, &TIEButton::clicked, [&] {
    button_->setEnabled(false);
    QCoreApplication::processEvents();
    look_while_disabled = LookOnScreen();
    button_->setEnabled(true);
  });
  MoveTo(kInside);
  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, kInside);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(look_while_disabled, Look::None);
  ExpectLook(Look::Raised);
}

TEST_F(ButtonMouse, ClickingLeavesTheKeyboardFocusWhereItWas) {
  auto* edit = new QLineEdit(&window_);
  // Spans x 60 to 159, clear of the button's last column at 49, so the click lands on the button.
  edit->setGeometry(60, 10, 100, 21);
  edit->show();
  window_.activateWindow();
  // A widget reports focus only while its window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  MoveTo(kInside);
  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, kInside);
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(edit->hasFocus());
}

}  // namespace
