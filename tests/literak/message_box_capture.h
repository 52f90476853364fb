// What the window tests share to look at a message box: what it showed,
// recorded as it opens and closed with Enter.
#pragma once

#include <QMessageBox>
#include <QString>
#include <vector>

namespace literak::testing {

struct Box {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<QString> buttons;  // left to right
};

// Records the next modal message box in `box` and closes it with Enter.
// Anything else that opens modally is closed and named in the caption.
void CaptureNextBox(Box& box);

}  // namespace literak::testing
