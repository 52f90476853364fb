// Writing a file so that it is either wholly the new content or untouched.
#pragma once

#include <filesystem>
#include <string_view>

namespace literak::prepare {

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk
// and renames it over `path`. On any failure the temporary file is removed,
// `path` keeps what it held, and PreparationError names the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace literak::prepare
