#include "canvas.h"

#include <QPainter>

namespace platform {

namespace {

// Fills the pixels from (left, top) to (right, bottom), both inclusive; an
// inverted span (a ring of a rectangle too small for it) fills nothing.
void FillInclusive(QPainter& painter, int left, int top, int right, int bottom,
                   const QColor& colour) {
  if (right < left || bottom < top) return;
  painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), colour);
}

}  // namespace

void Frame3D(QPainter& painter, QRect& rect, const QColor& top, const QColor& bottom, int width) {
  // The edges of the current ring, all inclusive.
  int left = rect.x();
  int upper = rect.y();
  int right = rect.x() + rect.width() - 1;
  int lower = rect.y() + rect.height() - 1;
  for (int ring = 0; ring < width; ++ring) {
    // The bottom colour is painted second and owns the top-right and
    // bottom-left corners, which gives the light a direction.
    FillInclusive(painter, left, upper, right - 1, upper, top);  // top side
    FillInclusive(painter, left, upper, left, lower - 1, top);   // left side
    FillInclusive(painter, right, upper, right, lower, bottom);  // right side
    FillInclusive(painter, left, lower, right, lower, bottom);   // bottom side
    ++left;
    ++upper;
    --right;
    --lower;
  }
  rect.adjust(width, width, -width, -width);
}

void BrushCopy(QPainter& painter, const QRect& dest, const QImage& bitmap, const QRect& source,
               const QColor& transparent, const QColor& brush) {
  if (bitmap.isNull() || dest.isEmpty() || source.isEmpty()) return;
  QImage part = bitmap.copy(source).convertToFormat(QImage::Format_RGB32);
  const QRgb key = transparent.rgb() & RGB_MASK;
  const QRgb fill = brush.rgb() | ~RGB_MASK;
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
    for (int x = 0; x < part.width(); ++x) {
      if ((line[x] & RGB_MASK) == key) line[x] = fill;
    }
  }
  painter.save();
  // Stretching repeats or drops whole pixels, as a bitmap blit does; a
  // smoothed copy would blend the brush colour into the picture's edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(dest, part);
  painter.restore();
}

void BrushCopy(QPainter& painter, const QRect& dest, const QPixmap& bitmap, const QRect& source,
               const QColor& transparent, const QColor& brush) {
  BrushCopy(painter, dest, bitmap.toImage(), source, transparent, brush);
}

}  // namespace platform
