// Builds the prepared index of a stored word list (prepared_format.h says
// what it holds). The build step of the program runs it on the built-in
// lists through tools/prepare_index; BackgroundIndex runs it in memory on an
// own list.
#pragma once

#include <stop_token>
#include <string>

#include "scramble.h"
#include "word_list.h"

namespace literak {

// Thrown by a build that was asked to stop.
struct IndexBuildStopped {};

// The index of `list`, whose lines are scrambled with `key`, as bytes to be
// stored or linked. The list must be split by single LFs, as the stored
// form is; throws std::invalid_argument for a list that is not. A build on
// a thread of its own stops, throwing IndexBuildStopped, soon after `stop`
// is requested.
std::string BuildPreparedIndex(const WordList& list, const KeyBytes& key = ScrambleKey,
                               std::stop_token stop = {});

}  // namespace literak
