// Placement of top-level windows.
#pragma once

class QWidget;

namespace platform {

// Moves a top-level window to the centre of the screen it will appear on
// (the work area, without panels and task bars).
void CenterOnScreen(QWidget& window);

}  // namespace platform
