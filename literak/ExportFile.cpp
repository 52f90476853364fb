#include "ExportFile.h"

#include <QSaveFile>

namespace literak {

void WriteFileAtomically(const QString& path, std::string_view bytes) {
  QSaveFile file(path);
  WriteFileAtomically(file, bytes);
}

void WriteFileAtomically(QSaveFile& file, std::string_view bytes) {
  const auto cannot_create = [&file] {
    return FileError(QStringLiteral("Cannot create file ") + file.fileName());
  };
  if (!file.open(QIODevice::WriteOnly)) throw cannot_create();
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    throw Error("Stream write error");
  }
  if (!file.commit()) {
    // The text was written; what failed is putting the file in its place
    // under the chosen name.
    if (file.error() == QFileDevice::RenameError) throw cannot_create();
    throw Error("Stream write error");
  }
}

}  // namespace literak
