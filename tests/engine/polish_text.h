// Polish test words written as UTF-8 in the source, in the lists' own
// Windows-1250.
#pragma once

#include <string>
#include <string_view>

#include "cp1250.h"

namespace literak {

inline std::string W(std::string_view utf8) { return cp1250::FromUtf8(utf8).bytes; }

}  // namespace literak
