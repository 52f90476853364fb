/*
 * Copies the texts, icon and buttons before it sends Enter, as that key may end the box; for
 * another window only `caption` is set, so `text` stays empty.
 */
#include "message_box_capture.h"

#include "test_application.h"

namespace literak::testing {

void CaptureNextBox(Box& box) {
  platform::testing::WhenModalShows([&box](QWidget& modal) {
    auto* message = qobject_cast<QMessageBox*>(&modal);
    if (message == nullptr) {
      box.caption = QStringLiteral("<not a message box: %1>").arg(modal.metaObject()->className());
      modal.close();
      return;
    }
    // `box` is held by reference and must outlive the hook.
    box.caption = message->windowTitle();
    box.text = message->text();
    box.icon = message->icon();
    box.buttons = platform::testing::ButtonTextsLeftToRight(*message);
    platform::testing::PressKey(modal, Qt::Key_Return);
  });
}

}  // namespace literak::testing
