/*
 * Builds the byte message for the base Error and keeps the original QString beside it.
 */
#include "text_error.h"

#include <QList>
#include <cstdio>

#include "cp1250.h"

namespace platform {
namespace {

std::string Cp1250OrCodePoints(const QString& text) {
  std::string bytes;
  for (const char32_t ch : text.toUcs4()) {
    if (const auto byte = cp1250::FromUnicode(ch)) {
      bytes += static_cast<char>(*byte);
    } else {
      // Room for the longest code point: U+10FFFF makes ten characters and the closing NUL.
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(ch));
      bytes += code;
    }
  }
  return bytes;
}

}  // namespace

TextError::TextError(const QString& text) : Error(Cp1250OrCodePoints(text)), text_(text) {}

}  // namespace platform
