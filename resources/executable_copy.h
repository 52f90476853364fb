// Copies of data linked into this program, read from its executable file.
#pragma once

#include <optional>
#include <string_view>

#include "text_pages.h"

namespace literak {

// The bytes of `linked` (read-only data inside the loaded program itself),
// read from the program's file into pages of their own. Nothing when they do
// not lie in the program's file or it cannot be read: the caller then uses
// the linked bytes as they are.
std::optional<TextPages> CopyFromExecutable(std::string_view linked);

}  // namespace literak
