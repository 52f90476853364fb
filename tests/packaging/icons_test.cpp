// The icons kept in packaging/icons for the desktop are the programs' own
// pictures at every size of the theme: Literak's is the chequerboard its
// window shows, Termilo's its 32 x 32 globe enlarged without blurring.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>

#include "ProgramIcon.h"
#include "icon_art.h"

namespace {

QImage KeptIcon(int size, const char* program) {
  return QImage(QStringLiteral(ICON_THEME_DIR "/%1x%1/apps/org.example.literak.%2.png")
                    .arg(size)
                    .arg(QString::fromLatin1(program)));
}

QImage Globe() { return QImage(QStringLiteral(GLOBE_ICO)).convertToFormat(QImage::Format_ARGB32); }

std::string SizeName(const testing::TestParamInfo<int>& info) {
  return "size" + std::to_string(info.param);
}

class KeptIcons : public testing::TestWithParam<int> {};

TEST_P(KeptIcons, LiterakIsTheChequerboardOfItsWindow) {
  const int size = GetParam();
  const QImage icon = KeptIcon(size, "Literak");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(size, size));
  EXPECT_EQ(icon.convertToFormat(QImage::Format_RGB32), ChequerboardImage(size));
}

TEST_P(KeptIcons, TermiloIsTheGlobeAsDrawnNow) {
  const int size = GetParam();
  const QImage icon = KeptIcon(size, "Termilo");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(size, size));
  EXPECT_TRUE(icon.hasAlphaChannel());
  EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), PixelArtAtSize(Globe(), size));
}

// Every pixel of the enlarged globe whose area lies on source pixels of one
// colour has exactly that colour (transparency included): no blur at edges
// within a pixel, no shift. Blends are allowed only where the area straddles
// an edge, which happens only at sizes that are not multiples of 32.
TEST_P(KeptIcons, PixelArtKeepsEveryPixelsColour) {
  const int size = GetParam();
  const QImage globe = Globe();
  ASSERT_EQ(globe.size(), QSize(32, 32));
  const QImage icon = PixelArtAtSize(globe, size);
  ASSERT_EQ(icon.size(), QSize(size, size));
  int checked = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Source pixels touched by the target pixel's area [x, x + 1) * 32 / size.
      const int left = x * 32 / size, right = ((x + 1) * 32 - 1) / size;
      const int top = y * 32 / size, bottom = ((y + 1) * 32 - 1) / size;
      const QRgb colour = globe.pixel(left, top);
      bool uniform = true;
      for (int sy = top; sy <= bottom; ++sy)
        for (int sx = left; sx <= right; ++sx) uniform = uniform && globe.pixel(sx, sy) == colour;
      if (!uniform) continue;
      ++checked;
      const QRgb got = icon.pixel(x, y);
      ASSERT_EQ(qAlpha(got), qAlpha(colour)) << "at " << x << "," << y;
      if (qAlpha(colour) != 0) {  // a transparent pixel's colour does not matter
        ASSERT_LE(std::abs(qRed(got) - qRed(colour)), 1) << "at " << x << "," << y;
        ASSERT_LE(std::abs(qGreen(got) - qGreen(colour)), 1) << "at " << x << "," << y;
        ASSERT_LE(std::abs(qBlue(got) - qBlue(colour)), 1) << "at " << x << "," << y;
      }
    }
  if (size % 32 == 0) {
    EXPECT_EQ(checked, size * size);
  }
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, KeptIcons, testing::ValuesIn(kIconSizes), SizeName);

}  // namespace
