// Reading a whole source file, for the preparation tools with or without ICU.
#pragma once

#include <filesystem>
#include <string>

namespace literak::prepare {

// The whole file; throws PreparationError naming the file when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace literak::prepare
