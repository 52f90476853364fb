// TIEButton's settings: defaults, the setters' rules, the parent's colour,
// and the names a Designer form reaches them by.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPalette>
#include <QPixmap>
#include <QtTest/QTest>
#include <functional>
#include <ostream>

#include "IEButton.h"
#include "button_environment.h"
#include "ui_promoted_button_form.h"

namespace {

TEST(TIEButtonDefaults, ANewButtonIsASmallSquareWithTheDocumentedSettings) {
  QWidget parent;
  // Declared after its parent, so it is destroyed first and the parent does not try to delete an
  // object on the stack.
  TIEButton button(&parent);
  EXPECT_EQ(button.size(), QSize(25, 25));
  EXPECT_EQ(button.BorderWidth(), 1);
  EXPECT_EQ(button.Margin(), 5);
  EXPECT_EQ(button.NumGlyphs(), 2);
  EXPECT_EQ(button.ButtonLayout(), TIEButton::blCaptionCenter);
  EXPECT_EQ(button.Caption(), QString());
  EXPECT_TRUE(button.Glyph().isNull());
  EXPECT_EQ(button.TransparentColor(), QColor(Qt::black));
  EXPECT_FALSE(button.MouseInside());
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

// A call on a new button, the three numbers it should leave behind, and whether it should cause a
// paint. The numbers cover side effects too, such as a border width that changes the margin.
struct SetterCase {
  const char* name;
  std::function<void(TIEButton&)> assign;
  int border_width;
  int margin;
  int num_glyphs;
  bool repaints;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const SetterCase& row, std::ostream* out) { *out << row.name; }

class TIEButtonSetter : public ::testing::TestWithParam<SetterCase> {};

// Counts the paints a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False passes the event on; true would keep it from the button.
    return false;
  }
};

TEST_P(TIEButtonSetter, KeepsItsRule) {
  const SetterCase& row = GetParam();
  TIEButton button;
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  // Runs the paints caused by showing the button before the counter is installed, so that those
  // seen later come from the assignment.
  QCoreApplication::processEvents();
  PaintCounter counter;
  button.installEventFilter(&counter);
  row.assign(button);
  QCoreApplication::processEvents();
  EXPECT_EQ(button.BorderWidth(), row.border_width);
  EXPECT_EQ(button.Margin(), row.margin);
  EXPECT_EQ(button.NumGlyphs(), row.num_glyphs);
  // Compares whether there was a paint, not how many, since Qt may merge several update requests
  // into one.
  EXPECT_EQ(counter.paints > 0, row.repaints);
}

// The rows mark the limits: border widths 0 and 10 are ignored while 9 is accepted, and glyph
// counts 0 and 4 are ignored while 1 and 3 are accepted. A new border width sets the margin to
// itself plus 2, so 4 gives 6 and 9 gives 11. Margin 2 is refused beside border width 1, and 3 is
// taken. Setting a value again does nothing, except for the caption, which repaints even when
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rules, TIEButtonSetter,
    ::testing::Values(
        SetterCase{"BorderWidthZeroIgnored", [](TIEButton& b) { b.setBorderWidth(0); }, 1, 5, 2,
                   false},
        SetterCase{"BorderWidthTenIgnored", [](TIEButton& b) { b.setBorderWidth(10); }, 1, 5, 2,
                   false},
        SetterCase{"SameBorderWidthIgnored", [](TIEButton& b) { b.setBorderWidth(1); }, 1, 5, 2,
                   false},
        SetterCase{"BorderWidthFourSetsMarginSix", [](TIEButton& b) { b.setBorderWidth(4); }, 4, 6,
                   2, true},
        SetterCase{"BorderWidthNineSetsMarginEleven", [](TIEButton& b) { b.setBorderWidth(9); }, 9,
                   11, 2, true},
        SetterCase{"NewBorderWidthOverridesAnEarlierMargin",
                   [](TIEButton& b) {
                     // The order matters: the border width comes second and replaces the margin of
                     // 20 with 2 + 2 = 4.
                     b.setMargin(20);
                     b.setBorderWidth(2);
                   },
                   2, 4, 2, true},
        SetterCase{"MarginTwoIgnoredBesideBorderOne", [](TIEButton& b) { b.setMargin(2); }, 1, 5, 2,
                   false},
        SetterCase{"MarginThreeAcceptedBesideBorderOne", [](TIEButton& b) { b.setMargin(3); }, 1, 3,
                   2, true},
        SetterCase{"MarginAboveTwentyFiveAccepted", [](TIEButton& b) { b.setMargin(40); }, 1, 40, 2,
                   true},
        SetterCase{"SameMarginIgnored", [](TIEButton& b) { b.setMargin(5); }, 1, 5, 2, false},
        SetterCase{"NumGlyphsZeroIgnored", [](TIEButton& b) { b.setNumGlyphs(0); }, 1, 5, 2, false},
        SetterCase{"NumGlyphsFourIgnored", [](TIEButton& b) { b.setNumGlyphs(4); }, 1, 5, 2, false},
        SetterCase{"SameNumGlyphsIgnored", [](TIEButton& b) { b.setNumGlyphs(2); }, 1, 5, 2, false},
        SetterCase{"NumGlyphsThreeAccepted", [](TIEButton& b) { b.setNumGlyphs(3); }, 1, 5, 3,
                   true},
        SetterCase{"NumGlyphsOneAccepted", [](TIEButton& b) { b.setNumGlyphs(1); }, 1, 5, 1, true},
        SetterCase{"SameCaptionStillRepaints", [](TIEButton& b) { b.setCaption(QString()); }, 1, 5,
                   2, true},
        SetterCase{"SameLayoutIgnored",
                   [](TIEButton& b) { b.setButtonLayout(TIEButton::blCaptionCenter); }, 1, 5, 2,
                   false},
        SetterCase{"NewLayoutRepaints",
                   [](TIEButton& b) { b.setButtonLayout(TIEButton::blCaptionTop); }, 1, 5, 2, true},
        SetterCase{"SameTransparentColourIgnored",
                   [](TIEButton& b) { b.setTransparentColor(Qt::black); }, 1, 5, 2, false},
        SetterCase{"NewTransparentColourRepaints",
                   [](TIEButton& b) { b.setTransparentColor(Qt::magenta); }, 1, 5, 2, true},
        SetterCase{"GlyphWaitsForTheNextRepaint",
                   [](TIEButton& b) { b.setGlyph(QImage(8, 8, QImage::Format_RGB32)); }, 1, 5, 2,
                   false}),
    [](const ::testing::TestParamInfo<SetterCase>& case_info) {
      return std::string(case_info.param.name);
    });

TEST(TIEButtonGlyph, KeepsACopyOfAnImageOrPixmap) {
  TIEButton button;
  QImage strip(6, 2, QImage::Format_RGB32);
  strip.fill(qRgb(10, 20, 30));
  button.setGlyph(strip);
  EXPECT_EQ(button.Glyph().size(), QSize(6, 2));
  // The last pixel of the 6 x 2 strip, which shows that the full width and height arrived.
  EXPECT_EQ(button.Glyph().pixel(5, 1), qRgb(10, 20, 30));

  QPixmap pixmap(4, 3);
  pixmap.fill(QColor(40, 50, 60));
  button.setGlyph(pixmap);
  EXPECT_EQ(button.Glyph().size(), QSize(4, 3));
  // An image that has been through a pixmap may come back in another format, so its alpha is
  // forced to opaque before the comparison.
  EXPECT_EQ(button.Glyph().pixel(0, 0) | 0xff000000u, qRgb(40, 50, 60));
}

TEST(TIEButtonColor, FollowsTheParentsBackgroundUntilSet) {
  QWidget parent;
  TIEButton button(&parent);
  EXPECT_EQ(button.Color(), QColor(controls_test::kParent));

  QPalette changed = parent.palette();
  changed.setColor(QPalette::Window, QColor(1, 2, 3));
  parent.setPalette(changed);
  // Read without running the event loop, so the parent's new colour must be visible at once.
  EXPECT_EQ(button.Color(), QColor(1, 2, 3));

  button.setColor(QColor(90, 80, 70));
  changed.setColor(QPalette::Window, QColor(4, 5, 6));
  parent.setPalette(changed);
  // A colour set on the button itself holds against later changes of the parent.
  EXPECT_EQ(button.Color(), QColor(90, 80, 70));

  // Gives up the button's own colour and follows the parent again. The result is the parent's
  // present (4, 5, 6), not the (1, 2, 3) it had when the button stopped following.
  button.resetColor();
  EXPECT_EQ(button.Color(), QColor(4, 5, 6));
}

// The form promotes plain widgets to TIEButton the way the program's windows
// do; it compiles only if uic's set<Property> calls exist, and the order of
// its properties is the order a form applies them in.
TEST(TIEButtonDesignerForm, SetsThePropertiesAFormCarries) {
  QWidget form;
  Ui::PromotedButtonForm ui;
  // Creates the widgets as children of form and applies their stored properties through the
  // setters, so the setters' rules hold here as well.
  ui.setupUi(&form);

  EXPECT_EQ(ui.btnKoniec->Caption(), QString::fromUtf8("Ułóż sam"));
  EXPECT_EQ(ui.btnKoniec->TransparentColor(), QColor(Qt::black));
  EXPECT_EQ(ui.btnKoniec->size(), QSize(145, 25));
  EXPECT_EQ(ui.btnKoniec->BorderWidth(), 1);
  // The usual 5, not the 1 + 2 = 3 that a change of border width would give: setting the width to
  // the value it already has leaves the margin alone.
  EXPECT_EQ(ui.btnKoniec->Margin(), 5);

  EXPECT_EQ(ui.btnInny->ButtonLayout(), TIEButton::blCaptionLeft);
  EXPECT_EQ(ui.btnInny->TransparentColor(), QColor(255, 0, 255));
  EXPECT_EQ(ui.btnInny->BorderWidth(), 3);
  // Border width 3 first sets the margin to 3 + 2 = 5, then the stored 8 replaces it. In the
  // opposite order the button would end with 5.
  EXPECT_EQ(ui.btnInny->Margin(), 8);  // stored after BorderWidth reset it to 5
  EXPECT_EQ(ui.btnInny->NumGlyphs(), 3);
}

}  // namespace
