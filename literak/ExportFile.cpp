#include "ExportFile.h"

#include <QSaveFile>
#include <cstdio>

#include "cp1250.h"

namespace literak {

namespace {

// Windows-1250 for what(), with a visible stand-in for characters the code
// page lacks: neither a '?' nor a zero byte, which would cut the text short.
std::string Cp1250OrCodePoints(const QString& text) {
  std::string bytes;
  for (const char32_t ch : text.toUcs4()) {
    if (const auto byte = cp1250::FromUnicode(ch)) {
      bytes += static_cast<char>(*byte);
    } else {
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(ch));
      bytes += code;
    }
  }
  return bytes;
}

}  // namespace

FileError::FileError(const QString& text) : Error(Cp1250OrCodePoints(text)), text_(text) {}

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
