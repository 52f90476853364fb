// literak-find --verify: each part of the built-in data checked against the
// size and checksum the build wrote down, one line a part on standard
// output, in Polish as the window says it.
#pragma once

#include <string>
#include <vector>

#include "data_parts.h"

namespace literak::find {

// Prints "NAME: w porządku" or "NAME: uszkodzona" for each part; returns
// the names of the damaged ones.
std::vector<std::string> VerifyParts(const std::vector<DataPart>& parts);

// The Polish sentence that names the damaged parts (UTF-8).
std::string DamagedDataMessage(const std::vector<std::string>& damaged);

}  // namespace literak::find
