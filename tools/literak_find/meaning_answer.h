// literak-find's search by meaning (--mode meaning), alone and in a batch:
// the engine's FindMeaning over the built-in thesaurus, with the list's
// own word check telling which related words the list holds.
#pragma once

#include <cstdio>
#include <string>

#include "options.h"
#include "word_list.h"

namespace literak::find {

// One search: the words, each with a tab and its group, on standard output;
// the count (and for an unknown clue a note) on standard error. Returns the
// exit status: 0, or 1 for a refused input.
int RunMeaning(const Options& options, const std::string& input_cp1250, const WordList& list);

// The batch: one line of JSON for each line of `in`.
void RunMeaningBatch(const Options& options, const WordList& list, std::FILE* in);

}  // namespace literak::find
