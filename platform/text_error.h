// TextError: an error whose text is kept as Qt text as well, because it
// names something from outside the program (a path) that may hold characters
// Windows-1250 has no byte for. The default error handler shows Text();
// what() spells such a character as <U+XXXX>, never as '?' or a zero byte
// that would cut the text short.
#pragma once

#include <QString>

#include "error.h"

namespace platform {

class TextError : public literak::Error {
 public:
  explicit TextError(const QString& text);
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

}  // namespace platform
