// Builds the prepared index of a stored word list (prepared_format.h says
// what it holds). The build step of the program runs it on the built-in
// lists through tools/prepare_index; tests run it on their own lists.
#pragma once

#include <string>

#include "scramble.h"
#include "word_list.h"

namespace literak {

// The index of `list`, whose lines are scrambled with `key`, as bytes to be
// stored or linked. The list must be split by single LFs, as the stored
// form is; throws std::invalid_argument for a list that is not.
std::string BuildPreparedIndex(const WordList& list, const KeyBytes& key = ScrambleKey);

}  // namespace literak
