/*
 * Maps each byte to one UTF-16 unit, and each composed code point back to one byte.
 */
#include "text.h"

#include <QList>
#include <cstdint>

#include "cp1250.h"

namespace platform {

QString FromCp1250(std::string_view bytes) {
  // The characters start out unset, so the loop has to write every one.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes)
    // Every character of the code page lies in the Basic Multilingual Plane.
    *out++ = QChar(static_cast<char16_t>(cp1250::ToUnicode(static_cast<std::uint8_t>(c))));
  return text;
}

std::string ToCp1250(const QString& text) {
  // toUcs4 joins surrogate pairs, so an emoji gives one zero byte, not two.
  const QList<uint> characters = text.normalized(QString::NormalizationForm_C).toUcs4();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(characters.size()));
  for (const uint ch : characters) bytes += static_cast<char>(cp1250::FromUnicode(ch).value_or(0));
  return bytes;
}

}  // namespace platform
