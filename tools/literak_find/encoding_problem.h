// What keeps a UTF-8 text from having a Windows-1250 form, said the same way
// for the single search's INPUT and for each line of a batch.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cp1250.h"

namespace literak::find {

// "`subject` is not valid UTF-8 (at byte N)" or "`subject` holds a character
// that Windows-1250 has no byte for (U+XXXX at byte N)"; nothing when the
// text was converted whole.
std::optional<std::string> EncodingProblem(const cp1250::Encoded& encoded,
                                           std::string_view subject);

}  // namespace literak::find
