// Copies of data linked into this program, read from its executable file.
#pragma once

#include <optional>
#include <string_view>

#include "text_pages.h"

namespace literak {

// Starts reading the bytes of `linked` (read-only data inside the loaded
// program itself) from the program's file into pages of their own. Nothing
// when they do not lie in the program's file or it cannot be opened: the
// caller then uses the linked bytes as they are.
std::optional<TextPages> ReadFromExecutable(std::string_view linked);

// A cheap guard against having read the wrong place: `copy` is as long as
// `linked` and agrees with it in its first and last 64 bytes.
bool AgreesAtBothEnds(std::string_view copy, std::string_view linked);

}  // namespace literak
