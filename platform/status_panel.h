// TStatusPanel: one panel of a status bar, a sunken frame with a line of
// text, as a label would show it.
//
// A search sets its count on a panel at every 1000th word, thousands of
// times a second. A label asks its layout for a new size at every text and
// repaints at every pass of the event loop, and on the extended dictionary
// those repaints cost several times the search itself. This panel keeps its
// size and repaints at most once per frame of the screen: the text it holds
// is always the newest, and the screen could not show more. Assistive
// technology reads the text as the panel's name (accessible_widgets.h).
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QString>
#include <QTimer>

namespace platform {

class TStatusPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TStatusPanel(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return text_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The shortest time between two repaints for a new text.
  static constexpr int kFrameMilliseconds = 16;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Indent() const;

  QString text_;
  QString announced_;  // the text assistive technology was last told of
  QElapsedTimer since_paint_;
  QTimer late_repaint_;  // a repaint held back until the frame is over
};

}  // namespace platform
