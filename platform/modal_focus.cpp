/*
 * An application-wide event filter pairs each modal window's Show with its Hide: showing stores
 * the active window under the modal one, and hiding takes that entry out and reactivates its
 * window.
 */
#include "modal_focus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

TModalFocusReturn::TModalFocusReturn(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

TModalFocusReturn::~TModalFocusReturn() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool TModalFocusReturn::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow() || !window->isModal()) return false;
  if (type == QEvent::Show) {
    // The shown window is not active yet: the active one is what it covers.
    QWidget* active = QApplication::activeWindow();
    if (active != window) owners_.insert(window, active);
    return false;
  }
  // take() drops the entry, so a repeated Hide finds a null owner; the QPointer also reads null
  // once the owner is destroyed.
  const QPointer<QWidget> owner = owners_.take(window);
  if (owner && owner->isVisible() && owner->isEnabled()) owner->activateWindow();
  return false;
}

}  // namespace platform
