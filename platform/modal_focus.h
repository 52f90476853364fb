// TModalFocusReturn: gives the keyboard back to the window a modal window
// was opened over, once the modal window closes.
//
// A closing window hands the keyboard to nobody by itself: without a window
// manager, and on Qt's offscreen screen, no window is active after a message
// box or a dialog closes, so the next key press is lost although the main
// window still shows its focused field. Reactivating the window that was
// active when the modal one opened brings back its focused control as well
// (the field, or the list if the user had moved there), since a window keeps
// its focused control while it is inactive.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

class TModalFocusReturn : public QObject {
  Q_OBJECT

 public:
  // Watches every window of the application for as long as it lives.
  explicit TModalFocusReturn(QObject* parent = nullptr);
  ~TModalFocusReturn() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window that was active when each open modal window was shown.
  QHash<QObject*, QPointer<QWidget>> owners_;
};

}  // namespace platform
