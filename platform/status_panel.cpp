#include "status_panel.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

#include "accessible_widgets.h"

namespace platform {

TStatusPanel::TStatusPanel(QWidget* parent) : QFrame(parent) {
  InstallAccessibleWidgets();
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  late_repaint_.setSingleShot(true);
  late_repaint_.setTimerType(Qt::PreciseTimer);
  connect(&late_repaint_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void TStatusPanel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (!since_paint_.isValid() || since_paint_.elapsed() >= kFrameMilliseconds) {
    update();
  } else if (!late_repaint_.isActive()) {
    late_repaint_.start(kFrameMilliseconds - static_cast<int>(since_paint_.elapsed()));
  }
}

// A label in a frame indents its text by half an "x".
int TStatusPanel::Indent() const { return fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2; }

QSize TStatusPanel::sizeHint() const {
  const int frame = 2 * frameWidth();
  return {fontMetrics().horizontalAdvance(text_) + Indent() + frame,
          fontMetrics().height() + frame};
}

QSize TStatusPanel::minimumSizeHint() const { return {2 * frameWidth(), sizeHint().height()}; }

void TStatusPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect area = contentsRect().adjusted(Indent(), 0, 0, 0);
  style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        palette(), isEnabled(), text_, foregroundRole());
  // A screen reader hears of a new text as often as the screen shows one.
  if (announced_ != text_ && QAccessible::isActive()) {
    announced_ = text_;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  // This paint shows the newest text: a repaint held back is done with.
  late_repaint_.stop();
  since_paint_.start();
}

}  // namespace platform
