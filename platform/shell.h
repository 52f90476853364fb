// Hands a link (a "mailto:" address or a web address) to the desktop, which
// opens it with the user's mail program or browser.
#pragma once

#include <QString>

namespace platform {

// Opens `target` with the desktop's handler for it. Whether a handler was
// found is not reported: like a link in a document, a click that leads
// nowhere simply does nothing.
void ShellOpen(const QString& target);

}  // namespace platform
