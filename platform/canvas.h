// Canvas helpers for controls that paint themselves: the framed 3-D edge and
// the bitmap copy with one colour made transparent, plus the system colours
// such controls are drawn in.
//
// Rectangles follow the usual Windows convention: (left, top, right, bottom)
// with right and bottom exclusive, so the client area of a W x H control is
// (0, 0, W, H). A QRect built as QRect(left, top, width, height) covers
// exactly those pixels; VclRect() builds one from the four edges, so code
// never has to reason about QRect::right() being inclusive.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace platform {

// The rectangle from (left, top) up to, not including, (right, bottom).
constexpr QRect VclRect(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

// Draws `width` one-pixel rings from the edge of `rect` inwards. Each ring has
// its top and left sides in `top` and its bottom and right sides in `bottom`;
// the top-right and bottom-left corner pixels belong to the bottom colour, as
// in the classic Windows 3-D edge. On return `rect` is shrunk by `width` on
// every side. Anti-aliasing and the painter's pen and brush do not matter.
void Frame3D(QPainter& painter, QRect& rect, const QColor& top, const QColor& bottom, int width);

// Copies `source` of `bitmap` to `dest`, stretching (nearest pixel) when the
// sizes differ, with every pixel of colour `transparent` painted in `brush`
// instead. The bitmap is treated as opaque: alpha is ignored, and colours are
// compared by red, green and blue only.
void BrushCopy(QPainter& painter, const QRect& dest, const QImage& bitmap, const QRect& source,
               const QColor& transparent, const QColor& brush);
void BrushCopy(QPainter& painter, const QRect& dest, const QPixmap& bitmap, const QRect& source,
               const QColor& transparent, const QColor& brush);

// The Windows system colours a flat control is drawn in, taken from a Qt
// palette (by default the application's).
inline QColor clBtnFace(const QPalette& palette = QGuiApplication::palette()) {
  return palette.color(QPalette::Button);
}
inline QColor clBtnHighlight(const QPalette& palette = QGuiApplication::palette()) {
  return palette.color(QPalette::Light);
}
inline QColor clBtnShadow(const QPalette& palette = QGuiApplication::palette()) {
  return palette.color(QPalette::Dark);
}
inline QColor clGrayText(const QPalette& palette = QGuiApplication::palette()) {
  return palette.color(QPalette::Disabled, QPalette::Text);
}

}  // namespace platform
