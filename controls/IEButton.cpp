#include "IEButton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "IEButtonAccessible.h"
#include "canvas.h"

using platform::BrushCopy;
using platform::Frame3D;

TIEButton::TIEButton(QWidget* parent) : QWidget(parent) {
  TIEButtonAccessible::Install();
  setFocusPolicy(Qt::NoFocus);
  // Every pixel is painted, so Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setBorderWidth(1);  // also sets Margin to 3
  setButtonLayout(blCaptionCenter);
  mouse_inside_ = false;
  resize(width(), 25);
  setMargin(5);
  num_glyphs_ = 2;
  resize(25, height());
}

// --- Properties ---

void TIEButton::setBorderWidth(int width) {
  // The frame type allows 10, but a tenth ring was never accepted here.
  if (width == border_width_ || width < 1 || width > 9) return;
  border_width_ = width;
  setMargin(width + 2);
  Invalidate();
}

void TIEButton::setButtonLayout(TButtonLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Invalidate();
}

void TIEButton::setCaption(const QString& caption) {
  if (caption != caption_) caption_ = caption;
  Invalidate();
}

void TIEButton::setGlyph(const QImage& glyph) { glyph_ = glyph.copy(); }

void TIEButton::setGlyph(const QPixmap& glyph) { glyph_ = glyph.toImage(); }

void TIEButton::setMargin(int margin) {
  if (margin == margin_ || margin <= border_width_ + 1) return;
  margin_ = margin;
  Invalidate();
}

void TIEButton::setNumGlyphs(int count) {
  if (count == num_glyphs_ || count < 1 || count > 3) return;
  num_glyphs_ = count;
  Invalidate();
}

void TIEButton::setTransparentColor(const QColor& colour) {
  if (colour == transparent_color_) return;
  transparent_color_ = colour;
  Invalidate();
}

QColor TIEButton::Color() const {
  if (color_) return *color_;
  // Painted on the parent's surface, the button blends in with it.
  if (const QWidget* parent = parentWidget()) {
    return parent->palette().color(parent->backgroundRole());
  }
  return palette().color(backgroundRole());
}

void TIEButton::setColor(const QColor& colour) {
  if (color_ == colour) return;
  color_ = colour;
  Invalidate();
}

void TIEButton::resetColor() {
  if (!color_) return;
  color_.reset();
  Invalidate();
}

void TIEButton::Invalidate() { update(); }

// --- Painting ---

QPoint TIEButton::GlyphPosition() const {
  const int w = width();
  const int h = height();
  const int s = SliceWidth();
  const int hg = glyph_.height();
  // C++ division truncates towards zero, as the layout rules require.
  switch (layout_) {
    case blCaptionLeft:
      return {w - s - margin_, (h - hg) / 2};
    case blCaptionRight:
      return {margin_, (h - hg) / 2};
    case blCaptionTop:
      return {(w - s) / 2, h - hg - margin_};
    case blCaptionBottom:
      return {(w - s) / 2, margin_};
    case blCaptionCenter:
      break;
  }
  return {(w - s) / 2, (h - hg) / 2};
}

QPoint TIEButton::CaptionPosition(int text_width, int text_height) const {
  const int w = width();
  const int h = height();
  switch (layout_) {
    case blCaptionLeft:
      return {margin_, (h - text_height) / 2};
    case blCaptionRight:
      return {w - text_width - margin_, (h - text_height) / 2};
    case blCaptionTop:
      return {(w - text_width) / 2, margin_};
    case blCaptionBottom:
      return {(w - text_width) / 2, h - text_height - margin_};
    case blCaptionCenter:
      break;
  }
  return {(w - text_width) / 2, (h - text_height) / 2};
}

void TIEButton::DrawLook(QPainter& painter, FrameLook look) {
  const QPalette& pal = palette();
  switch (look) {
    case FrameLook::Raised:
      Frame3D(painter, frame_rect_, platform::clBtnHighlight(pal), platform::clBtnShadow(pal),
              border_width_);
      break;
    case FrameLook::Sunken:
      Frame3D(painter, frame_rect_, platform::clBtnShadow(pal), platform::clBtnHighlight(pal),
              border_width_);
      break;
    case FrameLook::Flat:
      Frame3D(painter, frame_rect_, Color(), Color(), border_width_);
      break;
    case FrameLook::None:
      break;
  }
}

void TIEButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  UpdateFrameRect();
  const QColor background = Color();

  // The background with a one-pixel outline in the button-face colour; the
  // frames cover the outline, so it shows only on a disabled button.
  painter.fillRect(rect(), platform::clBtnFace(palette()));
  if (width() > 2 && height() > 2) painter.fillRect(rect().adjusted(1, 1, -1, -1), background);

  const int s = SliceWidth();
  const int hg = glyph_.height();
  const QRect dest(GlyphPosition(), QSize(s, hg));
  QRect source;
  FrameLook look = FrameLook::None;
  if (isEnabled()) {
    if (mouse_inside_) {
      source = QRect(0, 0, s, hg);
      look = FrameLook::Raised;
    } else {
      // Exactly the last slice when the strip divides evenly; otherwise the
      // leftover columns are part of the picture and get squeezed in.
      source = platform::VclRect(glyph_.width() - s, 0, num_glyphs_ * s, hg);
      look = FrameLook::Flat;
    }
    DrawLook(painter, look);
  } else {
    source = QRect(num_glyphs_ > 1 ? s : 0, 0, s, hg);
  }
  BrushCopy(painter, dest, glyph_, source, transparent_color_, background);
  DrawCaption(painter);

  if (look_at_once_) {
    UpdateFrameRect();
    look = *look_at_once_;
    DrawLook(painter, look);
  }
  shown_look_ = look;
}

void TIEButton::DrawCaption(QPainter& painter) {
  painter.setFont(font());
  painter.setBrush(Qt::NoBrush);
  const QFontMetrics metrics = painter.fontMetrics();
  const QPoint at = CaptionPosition(metrics.horizontalAdvance(caption_), metrics.height());
  if (caption_.isEmpty()) return;
  // Positions name the text's top-left corner; QPainter wants the baseline.
  const int baseline = at.y() + metrics.ascent();
  if (isEnabled()) {
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(at.x(), baseline, caption_);
  } else {
    // Embossed: a white copy one pixel down and right, the grey text on top.
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(at.x() + 1, baseline + 1, caption_);
    painter.setPen(platform::clGrayText(palette()));
    painter.drawText(at.x(), baseline, caption_);
  }
}

// --- Mouse ---
//
// A mouse handler draws its frame "at once", over whatever the button shows,
// and nothing remembers that frame: the next ordinary repaint shows the hover
// or at-rest look again. Qt paints only inside paintEvent, so the handler
// records the look, repaints synchronously, and the paint draws the recorded
// frame last, after the ordinary look. The record lives for that one paint.

void TIEButton::DrawLookAtOnce(FrameLook look) {
  look_at_once_ = look;
  repaint();
  look_at_once_.reset();
}

void TIEButton::MouseEntered() {
  mouse_inside_ = true;
  if (!isEnabled()) return;
  Invalidate();
  DrawLookAtOnce(FrameLook::Raised);
}

void TIEButton::MouseLeft() {
  mouse_inside_ = false;
  if (!isEnabled()) return;
  Invalidate();
  DrawLookAtOnce(FrameLook::Flat);
}

void TIEButton::MouseDown() {
  if (isEnabled()) DrawLookAtOnce(FrameLook::Sunken);
}

void TIEButton::MouseUp() {
  if (isEnabled()) DrawLookAtOnce(mouse_inside_ ? FrameLook::Raised : FrameLook::Flat);
}

void TIEButton::enterEvent(QEnterEvent* event) {
  MouseEntered();
  event->accept();
}

void TIEButton::leaveEvent(QEvent* event) {
  MouseLeft();
  event->accept();
}

void TIEButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // While a mouse button is held Qt keeps the pointer grabbed and holds back
  // enter and leave until the release; the button still has to flatten when
  // the pointer slides off and rise again when it comes back.
  if (event->buttons() == Qt::NoButton) return;
  const bool inside = rect().contains(event->position().toPoint());
  if (inside && !mouse_inside_) {
    MouseEntered();
  } else if (!inside && mouse_inside_) {
    MouseLeft();
  }
}

void TIEButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) click_armed_ = true;
  MouseDown();
}

void TIEButton::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) {
    click_armed_ = false;
    const QPointer<TIEButton> alive(this);
    emit doubleClicked();
    if (!alive) return;
  }
  MouseDown();
}

void TIEButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) {
    const bool click = click_armed_ && rect().contains(event->position().toPoint());
    click_armed_ = false;
    if (click) {
      // A slot may close the window and delete the button.
      const QPointer<TIEButton> alive(this);
      emit clicked();
      if (!alive) return;
    }
  }
  MouseUp();
}

void TIEButton::Click() { emit clicked(); }

void TIEButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    // Qt delivers no release to a disabled widget: a press held across
    // disabling must not click later.
    click_armed_ = false;
  } else if (event->type() == QEvent::ParentChange) {
    update();  // the parent's colour may differ
  }
  QWidget::changeEvent(event);
}
