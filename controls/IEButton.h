// TIEButton: a flat push button that shows a 3-D frame only while the mouse
// pointer is over it.
//
// At rest the button shows its background, an optional glyph and its
// caption; the pointer on it raises a frame, a held mouse button sinks it,
// and leaving flattens it again. A disabled button shows an embossed grey
// caption and its own glyph picture. The glyph is a strip of one to three
// equal pictures side by side, of which the visual state picks one; pixels of
// the transparent colour show the button's background.
//
// The button paints itself (platform/canvas.h gives it the framed edge and
// the transparent bitmap copy) and takes no keyboard focus. It lives in the
// global namespace so that Qt Designer forms can promote a plain widget to
// "TIEButton" with header "IEButton.h"; uic calls the set<Property> setters.
// Assistive technology sees it as a push button (IEButtonAccessible.h).
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

class QEnterEvent;

class TIEButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
  Q_PROPERTY(TButtonLayout ButtonLayout READ ButtonLayout WRITE setButtonLayout)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QImage Glyph READ Glyph WRITE setGlyph)
  Q_PROPERTY(int Margin READ Margin WRITE setMargin)
  Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE setNumGlyphs)
  Q_PROPERTY(QColor TransparentColor READ TransparentColor WRITE setTransparentColor)
  Q_PROPERTY(QColor Color READ Color WRITE setColor RESET resetColor)

 public:
  // Where the caption sits; the glyph goes to the opposite side.
  enum TButtonLayout : quint8 {
    blCaptionCenter,
    blCaptionLeft,
    blCaptionRight,
    blCaptionTop,
    blCaptionBottom
  };
  Q_ENUM(TButtonLayout)

  // The frame on screen.
  enum class FrameLook : quint8 { None, Raised, Sunken, Flat };
  Q_ENUM(FrameLook)

  // A 25 x 25 button: border width 1, margin 5, two glyphs, caption centred,
  // empty caption and glyph, black as the transparent colour.
  explicit TIEButton(QWidget* parent = nullptr);

  // Rings of the 3-D frame. Values outside 1 to 9 and the current value are
  // ignored; a new width resets Margin to width + 2.
  int BorderWidth() const { return border_width_; }
  void setBorderWidth(int width);

  TButtonLayout ButtonLayout() const { return layout_; }
  void setButtonLayout(TButtonLayout layout);

  // Repaints on every assignment, even of the same text. The text is drawn
  // as it stands: '&' is not an accelerator mark.
  const QString& Caption() const { return caption_; }
  void setCaption(const QString& caption);

  // The button keeps its own copy; the new picture shows at the next repaint.
  const QImage& Glyph() const { return glyph_; }
  void setGlyph(const QImage& glyph);
  void setGlyph(const QPixmap& glyph);

  // Pixels between the edge and a caption or glyph placed at a side. Values
  // not above BorderWidth + 1 and the current value are ignored; there is no
  // upper bound.
  int Margin() const { return margin_; }
  void setMargin(int margin);

  // Pictures in the glyph strip; values outside 1 to 3 and the current value
  // are ignored.
  int NumGlyphs() const { return num_glyphs_; }
  void setNumGlyphs(int count);

  const QColor& TransparentColor() const { return transparent_color_; }
  void setTransparentColor(const QColor& colour);

  // The background and flat-frame colour: the parent's background colour
  // until set, and again after resetColor().
  QColor Color() const;
  void setColor(const QColor& colour);
  void resetColor();

  // Clicks the button as a left click does: emits clicked(). What the
  // press action of assistive technology calls.
  void Click();

  // State for observers and tests.
  bool MouseInside() const { return mouse_inside_; }
  FrameLook ShownLook() const { return shown_look_; }

 signals:
  // A left click: press and release on the button. Emitted before the frame
  // of the release is drawn, so the sunken frame stays while slots run.
  void clicked();
  // The second press of a left double click; that release gives no clicked().
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Invalidate();
  void UpdateFrameRect() { frame_rect_ = rect(); }
  QPoint GlyphPosition() const;
  QPoint CaptionPosition(int text_width, int text_height) const;
  void MouseEntered();
  void MouseLeft();
  void MouseDown();
  void MouseUp();
  void DrawLookAtOnce(FrameLook look);
  void DrawLook(QPainter& painter, FrameLook look);
  void DrawCaption(QPainter& painter);
  int SliceWidth() const { return glyph_.width() / num_glyphs_; }

  int border_width_ = 0;
  TButtonLayout layout_ = blCaptionCenter;
  QString caption_;
  QImage glyph_;
  int margin_ = 0;
  int num_glyphs_ = 2;
  QColor transparent_color_{Qt::black};
  std::optional<QColor> color_;  // unset: the parent's colour
  QRect frame_rect_;
  bool mouse_inside_ = false;

  // Armed by a left press (not the second press of a double click), spent by
  // the release: only an armed release inside the button clicks.
  bool click_armed_ = false;
  // The look a mouse handler draws at once, on top of the next paint only;
  // see DrawLookAtOnce().
  std::optional<FrameLook> look_at_once_;
  FrameLook shown_look_ = FrameLook::None;
};
