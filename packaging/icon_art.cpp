/*
 * Scales in premultiplied alpha, so that averaging does not let the colour of transparent pixels
 * tint the edges.
 */
#include "icon_art.h"

#include <numeric>

QImage PixelArtAtSize(const QImage& picture, int size) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = source.width();
  if (size % width == 0)
    return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
  // From 32 to 24 the common width is 96: pixels become 3 x 3, then 4 x 4 blocks are averaged.
  const int common = std::lcm(width, size);
  return source.scaled(common, common, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32);
}
