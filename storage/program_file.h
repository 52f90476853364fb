// Where bytes linked into this program lie in the program's own file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace literak {

// The offset in the program's file of `linked` (read-only data inside the
// loaded program itself); nothing when the bytes are not part of the file
// (on the heap, in a shared library, or in memory the file only sizes).
std::optional<std::uint64_t> OffsetInProgramFile(std::string_view linked);

}  // namespace literak
