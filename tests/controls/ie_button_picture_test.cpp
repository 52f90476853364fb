// What TIEButton paints: frames, glyph slices, the transparent colour and the
// caption, rendered into images and compared pixel by pixel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <functional>
#include <ostream>
#include <vector>

#include "IEButton.h"
#include "button_environment.h"
#include "pixel_map.h"

namespace {

using controls_test::kButtonLegend;
using controls_test::kFace;
using controls_test::kGrayText;
using controls_test::kParent;
using controls_test::kText;
using controls_test::kWhite;
using controls_test::PixelMap;
using controls_test::Rows;

enum class State { AtRest, Hover, Disabled };

// Renders the button into an image without showing a window. The state comes from an event sent
// straight to the button and from its enabled flag, so neither the real pointer nor the screen
// plays a part.
class ButtonPicture : public ::testing::Test {
 protected:
  // Hover is set by an enter event; at rest sends nothing and relies on a new button having no
  // pointer inside. Call it once per button, since no leave event is sent to undo a hover.
  void Enter(State state) {
    if (state == State::Hover) {
      QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
      QCoreApplication::sendEvent(button_, &enter);
    }
    button_->setEnabled(state != State::Disabled);
  }
  QImage Render() {
    QImage image(button_->size(), QImage::Format_RGB32);
    // Magenta stands out from the expected pictures, so a pixel that nothing painted shows up as a
    // difference.
    image.fill(Qt::magenta);
    button_->render(&image);
    return image;
  }
  // A caption font whose pixels are all either text or background.
  void UseCrispFont(int pixel_size) {
    QFont font("Liberation Sans");
    // A size in pixels does not depend on the screen's resolution, as one in points would.
    font.setPixelSize(pixel_size);
    font.setStyleStrategy(QFont::NoAntialias);
    button_->setFont(font);
  }
  // The image an at-rest or disabled button with no glyph should show.
  QImage Background(bool disabled) {
    // At rest the flat frame has the parent's colour, so the picture is one plain fill. Disabled,
    // a one pixel outline in the face colour surrounds it: on an 8 x 6 button the inner fill is 6
    // x 4.
    QImage image(button_->size(), QImage::Format_RGB32);
    image.fill(disabled ? kFace : kParent);
    if (disabled) {
      QPainter painter(&image);
      painter.fillRect(image.rect().adjusted(1, 1, -1, -1), QColor(kParent));
    }
    return image;
  }
  static void DrawText(QImage& image, const QFont& font, QPoint top_left, QRgb colour,
                       const QString& text) {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    // drawText takes the baseline, so the ascent is added to turn a top left corner into the point
    // it needs.
    painter.drawText(top_left.x(), top_left.y() + painter.fontMetrics().ascent(), text);
  }

  QWidget parent_;
  TIEButton* button_ = new TIEButton(&parent_);
};

// --- Frames ---

struct FrameCase {
  // One state and border width with the picture expected on an 8 x 6 button, written with the
  // characters of kButtonLegend.
  const char* name;
  State state;
  int border_width;
  std::string picture;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const FrameCase& row, std::ostream* out) { *out << row.name; }

class ButtonFrame : public ButtonPicture, public ::testing::WithParamInterface<FrameCase> {};

// With border width 2 the inner ring repeats the outer one a pixel further in: in row 1 its light
// top edge runs from x 1 to 5, and x 6 is already shadow, next to the outer shadow at x 7. At rest
// and disabled, the width makes no difference to the picture.
TEST_P(ButtonFrame, ShowsTheLookOfItsState) {
  button_->resize(8, 6);
  button_->setBorderWidth(GetParam().border_width);
  Enter(GetParam().state);
  EXPECT_EQ(PixelMap(Render(), kButtonLegend), GetParam().picture);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Looks, ButtonFrame,
    ::testing::Values(
        FrameCase{"AtRestIsFlat", State::AtRest, 1,
                  Rows({"........",
                        "........",
                        "........",
                        "........",
                        "........",
                        "........"})},
        FrameCase{"AtRestIsFlatWithWideBorder", State::AtRest, 2,
                  Rows({"........",
                        "........",
                        "........",
                        "........",
                        "........",
                        "........"})},
        FrameCase{"HoverIsRaised", State::Hover, 1,
                  Rows({"HHHHHHHS",
                        "H......S",
                        "H......S",
                        "H......S",
                        "H......S",
                        "SSSSSSSS"})},
        FrameCase{"HoverIsRaisedByEveryRing", State::Hover, 2,
                  Rows({"HHHHHHHS",
                        "HHHHHHSS",
                        "HH....SS",
                        "HH....SS",
                        "HSSSSSSS",
                        "SSSSSSSS"})},
        FrameCase{"DisabledShowsTheFaceOutline", State::Disabled, 1,
                  Rows({"FFFFFFFF",
                        "F......F",
                        "F......F",
                        "F......F",
                        "F......F",
                        "FFFFFFFF"})},
        FrameCase{"DisabledIgnoresTheHoverAndTheBorderWidth", State::Disabled, 2,
                  Rows({"FFFFFFFF",
                        "F......F",
                        "F......F",
                        "F......F",
                        "F......F",
                        "FFFFFFFF"})}),
    [](const ::testing::TestParamInfo<FrameCase>& case_info) {
      // Becomes part of the test's name, so it must be unique in the table and free of blanks and
      // punctuation.
      return std::string(case_info.param.name);
    });
// clang-format on

TEST_F(ButtonPicture, HoverOverADisabledButtonShowsNoFrame) {
  button_->resize(8, 6);
  // Disabled before the pointer enters, the reverse of the order in Enter. The button still notes
  // the pointer but keeps the disabled outline.
  button_->setEnabled(false);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(button_, &enter);
  EXPECT_TRUE(button_->MouseInside());
  EXPECT_EQ(Render(), Background(true));
}

// --- Glyph slices ---

// A strip whose every pixel names its own column (red / 5) and row (blue / 10).
QImage NumberedStrip(int width, int height) {
  // Red holds the column times 5, so a strip may be at most 52 wide before the value passes 255;
  // blue holds the row times 10, which allows 26 rows. Green is 40 throughout: it marks a glyph
  // pixel and keeps the strip off black, the default transparent colour.
  QImage strip(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) strip.setPixel(x, y, qRgb(x * 5, 40, y * 10));
  }
  return strip;
}

// A strip, its number of glyphs and a state, with the first and last source column that should
// appear.
struct SliceCase {
  const char* name;
  int strip_width;
  int num_glyphs;
  State state;
  int first_column;  // the source columns shown, in order
  int last_column;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const SliceCase& row, std::ostream* out) { *out << row.name; }

class ButtonGlyphSlice : public ButtonPicture, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(ButtonGlyphSlice, ShowsTheSliceOfItsState) {
  const SliceCase& row = GetParam();
  // Whole division: a strip of 50 with 3 glyphs gives slices of 16 and leaves 2 columns over.
  const int slice = row.strip_width / row.num_glyphs;
  button_->resize(40, 30);
  button_->setNumGlyphs(row.num_glyphs);
  // No caption is set, so no text can cover the glyph's pixels.
  button_->setGlyph(NumberedStrip(row.strip_width, 16));
  Enter(row.state);
  const QImage image = Render();

  // Centred: the destination is one slice wide at ((40 - S) / 2, 7).
  const QRect dest((40 - slice) / 2, 7, slice, 16);
  std::vector<int> columns;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const bool glyph = qGreen(pixel) == 40;
      // Works both ways: a glyph pixel outside the destination fails, and so does a background
      // pixel inside it.
      ASSERT_EQ(glyph, dest.contains(x, y)) << "at " << x << ", " << y;
      if (!glyph) continue;
      EXPECT_EQ(qBlue(pixel) / 10, y - dest.y()) << "source row at " << x << ", " << y;
      // The top row supplies the column list; the check below holds the other rows to the same
      // columns.
      if (y == dest.y()) columns.push_back(qRed(pixel) / 5);
      EXPECT_EQ(qRed(pixel), qRed(image.pixel(x, dest.y()))) << "column differs by row";
    }
  }
  // Every source column in order, each at least once: a copy when the sizes
  // agree, a stretch when the source is narrower.
  ASSERT_EQ(columns.size(), static_cast<size_t>(slice));
  EXPECT_EQ(columns.front(), row.first_column);
  EXPECT_EQ(columns.back(), row.last_column);
  // A step of 0 is a repeated column and a step of 1 the next one; anything else is a skip or a
  // jump back. For columns 34 to 47 over 16 pixels, the 15 steps are 13 advances and 2 repeats.
  for (size_t i = 1; i < columns.size(); ++i) {
    EXPECT_TRUE(columns[i] == columns[i - 1] || columns[i] == columns[i - 1] + 1)
        << "column " << columns[i] << " after " << columns[i - 1];
  }
}

// Three slices run hover, disabled, at rest. With two, the second serves both at rest and
// disabled, and a single one serves all states. In the 50 wide strip hover shows 0 to 15 and
// disabled 16 to 31, but at rest shows 34, which is 50 - 16, to 47, which is 3 x 16 - 1: 14
// columns stretched over 16 pixels.
INSTANTIATE_TEST_SUITE_P(
    Strips, ButtonGlyphSlice,
    ::testing::Values(SliceCase{"ThreeHover", 48, 3, State::Hover, 0, 15},
                      SliceCase{"ThreeDisabled", 48, 3, State::Disabled, 16, 31},
                      SliceCase{"ThreeAtRest", 48, 3, State::AtRest, 32, 47},
                      SliceCase{"UnevenThreeHover", 50, 3, State::Hover, 0, 15},
                      SliceCase{"UnevenThreeDisabled", 50, 3, State::Disabled, 16, 31},
                      SliceCase{"UnevenThreeAtRestStretchesTheLeftovers", 50, 3, State::AtRest, 34,
                                47},
                      SliceCase{"TwoHover", 32, 2, State::Hover, 0, 15},
                      SliceCase{"TwoAtRest", 32, 2, State::AtRest, 16, 31},
                      SliceCase{"TwoDisabled", 32, 2, State::Disabled, 16, 31},
                      SliceCase{"OneHover", 16, 1, State::Hover, 0, 15},
                      SliceCase{"OneAtRest", 16, 1, State::AtRest, 0, 15},
                      SliceCase{"OneDisabled", 16, 1, State::Disabled, 0, 15}),
    [](const ::testing::TestParamInfo<SliceCase>& case_info) {
      return std::string(case_info.param.name);
    });

TEST_F(ButtonPicture, GlyphPixelsOfTheTransparentColourShowTheBackground) {
  const QRgb red = qRgb(200, 0, 0);
  const QRgb black = qRgb(0, 0, 0);
  const QRgb magenta = qRgb(255, 0, 255);
  QImage glyph(4, 2, QImage::Format_RGB32);
  const QRgb pixels[2][4] = {{red, black, magenta, red}, {magenta, magenta, black, red}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) glyph.setPixel(x, y, pixels[y][x]);
  }
  button_->resize(14, 8);
  button_->setNumGlyphs(1);
  button_->setButtonLayout(TIEButton::blCaptionLeft);  // glyph at the right margin
  // With the caption on the left the glyph sits at x = 14 - 4 - 3 = 7 and y = (8 - 2) / 2 = 3. A
  // margin of 3 is the smallest accepted beside border width 1.
  button_->setMargin(3);
  button_->setGlyph(glyph);
  // A copy, so the extra letters stay out of the shared legend.
  std::map<QRgb, char> legend = kButtonLegend;
  legend.insert({{red, 'R'}, {black, 'K'}, {magenta, 'M'}});

  // Black is transparent by default, so the two black pixels show the background and magenta is
  // painted like any other colour.
  EXPECT_EQ(PixelMap(Render(), legend), Rows({"..............",  //
                                              "..............",  //
                                              "..............",  //
                                              ".......R.MR...",  //
                                              ".......MM.R...",  //
                                              "..............",  //
                                              "..............",  //
                                              ".............."}));
  // Changed after the glyph was set and already painted once. The black pixels reappear, so the
  // earlier transparent colour must not have been cut out of the stored glyph for good.
  button_->setTransparentColor(magenta);
  EXPECT_EQ(PixelMap(Render(), legend), Rows({"..............",  //
                                              "..............",  //
                                              "..............",  //
                                              ".......RK.R...",  //
                                              ".........KR...",  //
                                              "..............",  //
                                              "..............",  //
                                              ".............."}));
}

// --- Glyph and caption positions ---

struct LayoutCase {
  // One layout with the top left corner of a 12 x 10 glyph. The caption's corner is a function
  // because it depends on the size of the text, which is known only once the font is set.
  const char* name;
  TIEButton::TButtonLayout layout;
  QPoint glyph;
  // The caption's top-left corner from its width and height, on a 60 x 40
  // button with margin 5.
  std::function<QPoint(int, int)> caption;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }

class ButtonLayout : public ButtonPicture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ButtonLayout, PlacesGlyphAndCaptionOnOppositeSides) {
  const QRgb green = qRgb(0, 150, 0);
  QImage glyph(12, 10, QImage::Format_RGB32);
  glyph.fill(green);
  button_->resize(60, 40);
  button_->setNumGlyphs(1);
  button_->setGlyph(glyph);
  button_->setButtonLayout(GetParam().layout);
  button_->setCaption("Ab");
  // Must come before the measuring below, which reads the button's font.
  UseCrispFont(12);
  const QFontMetrics metrics(button_->font());
  const QPoint caption = GetParam().caption(metrics.horizontalAdvance("Ab"), metrics.height());

  QImage expected = Background(false);
  // The temporary painter ends with this statement. An image takes one painter at a time, so it
  // has to be gone before DrawText opens its own.
  QPainter(&expected).fillRect(QRect(GetParam().glyph, QSize(12, 10)), QColor(green));
  // Drawn after the glyph because in the centred layout the two overlap and the caption lies on
  // top.
  DrawText(expected, button_->font(), caption, kText, "Ab");
  EXPECT_EQ(Render(), expected);
}

// The layout names the caption's side and the glyph takes the opposite one. Centred, the glyph is
// at ((60 - 12) / 2, (40 - 10) / 2) = (24, 15). With the caption on the left it moves to x = 60 -
// 12 - 5 = 43, and with the caption on top to y = 40 - 10 - 5 = 25.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ButtonLayout,
    ::testing::Values(
        LayoutCase{"Center",
                   TIEButton::blCaptionCenter,
                   {24, 15},
                   [](int tw, int th) { return QPoint((60 - tw) / 2, (40 - th) / 2); }},
        LayoutCase{"Left",
                   TIEButton::blCaptionLeft,
                   {43, 15},
                   [](int, int th) { return QPoint(5, (40 - th) / 2); }},
        LayoutCase{"Right",
                   TIEButton::blCaptionRight,
                   {5, 15},
                   [](int tw, int th) { return QPoint(60 - tw - 5, (40 - th) / 2); }},
        LayoutCase{"Top",
                   TIEButton::blCaptionTop,
                   {24, 25},
                   [](int tw, int) { return QPoint((60 - tw) / 2, 5); }},
        LayoutCase{"Bottom",
                   TIEButton::blCaptionBottom,
                   {24, 5},
                   [](int tw, int th) { return QPoint((60 - tw) / 2, 40 - th - 5); }}),
    [](const ::testing::TestParamInfo<LayoutCase>& case_info) {
      return std::string(case_info.param.name);
    });

TEST_F(ButtonPicture, ACaptionWiderThanTheButtonStartsLeftOfItsEdgeHalvedTowardsZero) {
  UseCrispFont(14);
  const QFontMetrics metrics(button_->font());
  // The test needs an odd negative difference, 25 - 32 = -7, because only then do the two ways of
  // halving disagree: towards zero gives -3, downwards gives -4. Another font could give an even
  // difference and prove nothing.
  ASSERT_EQ(metrics.horizontalAdvance("Dalej"), 32) << "the font is not Liberation Sans";
  ASSERT_EQ(metrics.height(), 16);
  button_->setCaption("Dalej");  // 25 x 25: x = (25 - 32) / 2 = -3, y = (25 - 16) / 2 = 4

  QImage at_minus_three = Background(false);
  DrawText(at_minus_three, button_->font(), {-3, 4}, kText, "Dalej");
  QImage at_minus_four = Background(false);
  DrawText(at_minus_four, button_->font(), {-4, 4}, kText, "Dalej");
  // If both positions gave the same picture, the comparison below could not tell them apart.
  ASSERT_NE(at_minus_three, at_minus_four);
  EXPECT_EQ(Render(), at_minus_three);
}

TEST_F(ButtonPicture, ADisabledCaptionIsGreyOverAWhiteCopyOnePixelDownAndRight) {
  UseCrispFont(12);
  button_->resize(60, 25);
  button_->setCaption("Koniec");
  button_->setEnabled(false);
  const QFontMetrics metrics(button_->font());
  const QPoint at((60 - metrics.horizontalAdvance("Koniec")) / 2, (25 - metrics.height()) / 2);

  QImage expected = Background(true);
  // White goes first, so that grey covers it where the two copies overlap.
  DrawText(expected, button_->font(), at + QPoint(1, 1), kWhite, "Koniec");
  DrawText(expected, button_->font(), at, kGrayText, "Koniec");
  const QImage image = Render();
  EXPECT_EQ(image, expected);
  const std::string picture = PixelMap(image, kButtonLegend);
  // Guards against a text that draws nothing, in which case the two images would agree without
  // showing either colour.
  EXPECT_NE(picture.find('W'), std::string::npos) << picture;
  EXPECT_NE(picture.find('G'), std::string::npos) << picture;
}

}  // namespace
