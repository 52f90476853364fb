// The prepared parts linked into the program (the two lists and their
// indexes), each with the size and checksum the build wrote down; the
// function is written by tools/prepare_checksums at build time.
#pragma once

#include <vector>

#include "data_parts.h"

namespace literak {

std::vector<DataPart> EmbeddedParts();

}  // namespace literak
