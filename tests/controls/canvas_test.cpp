// The two canvas operations the flat controls draw with, pixel by pixel.
#include "canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPen>

#include "pixel_map.h"

namespace {

using controls_test::PixelMap;
using controls_test::Rows;
using platform::BrushCopy;
using platform::Frame3D;
using platform::VclRect;

const QRgb kBackground = qRgb(255, 255, 255);
const QRgb kTop = qRgb(255, 0, 0);
const QRgb kBottom = qRgb(0, 0, 255);
const std::map<QRgb, char> kFrameLegend = {{kBackground, '.'}, {kTop, 'T'}, {kBottom, 'B'}};

// Filled at once because a new QImage holds undefined pixels, and the tests also check the ones
// left undrawn.
QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kBackground);
  return image;
}

TEST(Frame3D, OneRingGivesTheTopRightAndBottomLeftCornersToTheBottomColour) {
  QImage image = Canvas(5, 4);
  // The last two numbers are the right and bottom edges, one past the last pixel, so this covers
  // the whole 5 by 4 image.
  QRect rect = VclRect(0, 0, 5, 4);
  {
    // The inner block ends the painter before the image is read.
    QPainter painter(&image);
    Frame3D(painter, rect, kTop, kBottom, 1);
  }
  EXPECT_EQ(PixelMap(image, kFrameLegend), Rows({"TTTTB",  //
                                                 "T...B",  //
                                                 "T...B",  //
                                                 "BBBBB"}));
  // The caller's rectangle is moved in by one pixel a side, ready for drawing the inside.
  EXPECT_EQ(rect, VclRect(1, 1, 4, 3));
}

TEST(Frame3D, RingsGoInwardsWhateverThePainterIsSetTo) {
  QImage image = Canvas(8, 8);
  QRect rect = VclRect(1, 1, 7, 7);
  {
    QPainter painter(&image);
    // A thick pen, a brush and anti-aliasing must not leak into the rings.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::green);
    // The outer ring runs along the edges 1 and 7, the inner one along 2 and 6, which leaves 3 to
    // 5. Each ring gives its own top right and bottom left corners to the bottom colour, hence the
    // stepped diagonal in the expected rows.
    Frame3D(painter, rect, kTop, kBottom, 2);
  }
  EXPECT_EQ(PixelMap(image, kFrameLegend), Rows({"........",  //
                                                 ".TTTTTB.",  //
                                                 ".TTTTBB.",  //
                                                 ".TT..BB.",  //
                                                 ".TT..BB.",  //
                                                 ".TBBBBB.",  //
                                                 ".BBBBBB.",  //
                                                 "........"}));
  EXPECT_EQ(rect, VclRect(3, 3, 5, 5));
}

TEST(Frame3D, WidthZeroDrawsNothingAndKeepsTheRectangle) {
  QImage image = Canvas(4, 4);
  QRect rect = VclRect(0, 0, 4, 4);
  {
    QPainter painter(&image);
    Frame3D(painter, rect, kTop, kBottom, 0);
  }
  EXPECT_EQ(PixelMap(image, kFrameLegend), Rows({"....", "....", "....", "...."}));
  // With no ring drawn there is nothing to step inside of, so the rectangle must come back as it
  // went in.
  EXPECT_EQ(rect, VclRect(0, 0, 4, 4));
}

const QRgb kRed = qRgb(200, 0, 0);
const QRgb kGreen = qRgb(0, 200, 0);
const QRgb kKey = qRgb(255, 0, 255);
const QRgb kBrush = qRgb(0, 0, 200);
// The key and brush colours have separate letters, so a key pixel copied as it is shows as K and
// not as b.
const std::map<QRgb, char> kCopyLegend = {
    {kBackground, '.'}, {kRed, 'R'}, {kGreen, 'G'}, {kKey, 'K'}, {kBrush, 'b'}};

// R G K R
// K R G G
QImage Bitmap() {
  QImage bitmap(4, 2, QImage::Format_RGB32);
  const QRgb pixels[2][4] = {{kRed, kGreen, kKey, kRed}, {kKey, kRed, kGreen, kGreen}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) bitmap.setPixel(x, y, pixels[y][x]);
  }
  return bitmap;
}

TEST(BrushCopy, CopiesTheSourceRectangleWithTheKeyColourInTheBrushColour) {
  QImage image = Canvas(6, 4);
  {
    QPainter painter(&image);
    // The source is columns 1 and 2 of both rows, G K over R G. It lands at (2, 1) with K replaced
    // by the brush colour, giving G b over R G.
    BrushCopy(painter, VclRect(2, 1, 4, 3), Bitmap(), VclRect(1, 0, 3, 2), kKey, kBrush);
  }
  EXPECT_EQ(PixelMap(image, kCopyLegend), Rows({"......",  //
                                                "..Gb..",  //
                                                "..RG..",  //
                                                "......"}));
}

TEST(BrushCopy, StretchesWholePixelsToALargerDestination) {
  QImage image = Canvas(8, 4);
  {
    QPainter painter(&image);
    // Twice the size each way, so every source pixel becomes a 2 by 2 block. Smooth scaling would
    // mix neighbours into colours the legend lacks, and could blend the key colour before it is
    // compared.
    BrushCopy(painter, VclRect(0, 0, 8, 4), Bitmap(), VclRect(0, 0, 4, 2), kKey, kBrush);
  }
  EXPECT_EQ(PixelMap(image, kCopyLegend), Rows({"RRGGbbRR",  //
                                                "RRGGbbRR",  //
                                                "bbRRGGGG",  //
                                                "bbRRGGGG"}));
}

TEST(BrushCopy, TreatsTheBitmapAsOpaqueAndComparesColoursWithoutAlpha) {
  QImage bitmap(2, 1, QImage::Format_ARGB32);
  // If alpha counted in the comparison, this pixel would miss kKey, whose alpha is 255; if it
  // counted in the drawing, the white canvas would show through. Either way the first letter would
  // not be b.
  bitmap.setPixel(0, 0, qRgba(255, 0, 255, 0));  // the key colour, fully transparent
  bitmap.setPixel(1, 0, qRgba(200, 0, 0, 255));
  QImage image = Canvas(2, 1);
  {
    QPainter painter(&image);
    BrushCopy(painter, VclRect(0, 0, 2, 1), bitmap, VclRect(0, 0, 2, 1), kKey, kBrush);
  }
  EXPECT_EQ(PixelMap(image, kCopyLegend), "bR");
}

TEST(BrushCopy, AnEmptyBitmapDrawsNothing) {
  QImage image = Canvas(3, 2);
  {
    QPainter painter(&image);
    // A null image has no pixels to read and its source rectangle has zero width and height, so
    // there is no scale to work out; the canvas must stay as filled.
    BrushCopy(painter, VclRect(0, 0, 3, 2), QImage(), VclRect(0, 0, 0, 0), kKey, kBrush);
  }
  EXPECT_EQ(PixelMap(image, kCopyLegend), Rows({"...", "..."}));
}

}  // namespace
