/*
 * Parses the target tolerantly, so small URL mistakes are mended before opening.
 */
#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void ShellOpen(const QString& target) {
  QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

}  // namespace platform
