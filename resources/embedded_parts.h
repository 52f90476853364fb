// The prepared parts of the data library as the program maps them (the
// two lists, their indexes and the word forms), each with the size and
// checksum the build wrote down; the function is written at build time by
// prepare-checksums from the entries of data_parts in CMakeLists.txt.
#pragma once

#include <vector>

#include "data_parts.h"

namespace literak {

std::vector<DataPart> EmbeddedParts();

}  // namespace literak
