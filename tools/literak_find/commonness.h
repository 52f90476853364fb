// The built-in commonness ranks, opened once per process from the bytes
// linked into the program. A damaged table is reported once and replaced
// by an empty one: searches still run, in list order. (The search by
// meaning reaches its thesaurus through the engine's kind.)
#pragma once

#include "word_ranks.h"

namespace literak::find {

const WordRanks& BuiltInRanks();

}  // namespace literak::find
