// The built-in commonness ranks and thesaurus, opened once per process from
// the bytes linked into the program. A damaged table is reported once and
// replaced by an empty one: searches still run, in list order, and the
// search by meaning finds no clue.
#pragma once

#include "thesaurus.h"
#include "word_ranks.h"

namespace literak::find {

const WordRanks& BuiltInRanks();
const Thesaurus& BuiltInThesaurus();

}  // namespace literak::find
