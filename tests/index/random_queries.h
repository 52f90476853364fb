// Random inputs for the searches, made from the words of a list so that
// most of them find something: patterns with letters turned into '?',
// letter-group patterns with letters turned into their digit, shuffled
// words, a few letters, endings; and now and then an input that the run
// refuses, a stray byte or a letter no word has there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search_run.h"
#include "word_list.h"

namespace literak::testing {

// `count` Windows-1250 inputs for `mode` from the plain words of `list`;
// the same `seed` gives the same inputs. No input holds CR or LF.
std::vector<std::string> RandomQueries(const WordList& list, SearchMode mode, std::size_t count,
                                       std::uint32_t seed);

// `count` crossword-shaped patterns: a length from 3 to 15, a word of that
// length from `list`, one to four of its letters kept (never all) and the
// rest '?'. Every pattern finds at least the word it was made from.
std::vector<std::string> CrosswordPatterns(const WordList& list, std::size_t count,
                                           std::uint32_t seed);

}  // namespace literak::testing
