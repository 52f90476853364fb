// The two dictionaries built into the program: "slownik" (the standard one,
// base forms) and "scrabble" (the extended one, every word form), in their
// stored form, reached by name through a ResourceSource.
//
// The bytes lie in the package's data library, libliterak-data.so
// (embedded_resources.S), which the program maps at start, each list beside
// the prepared index that the build made from it. Find returns views of the
// lists; Prepared opens a list's index where it lies, and throws Error (a
// Polish message: the program is damaged) when the index does not fit its
// list. Nothing is copied: a built-in list is searched in place.
#pragma once

#include <string>

#include "dictionary.h"
#include "word_counts.h"  // StandardWordCount, ExtendedWordCount
#include "word_forms.h"
#include "word_forms_search.h"
#include "word_ranks.h"

namespace literak {

// The built-in resources. Find("slownik") and Find("scrabble"), with the
// name in any case, give the stored bytes; any other name gives nothing.
const ResourceSource& EmbeddedResources();

// The word forms of both built-in lists, read where they lie; nullptr when
// the linked bytes are refused (a damaged program), said once on stderr.
const WordForms* EmbeddedWordForms();

// The forms and base searches over both built-in lists (the provider that
// EmbeddedResources() registers for the engine); nullptr as above.
const WordFormsSearch* EmbeddedWordFormsSearch();

// The prepared ranks (engine/include/word_ranks.h) and thesaurus (engine/include/thesaurus.h).
std::string_view EmbeddedWordRanks();
std::string_view EmbeddedThesaurus();

// The ranks opened from those bytes, once a process, so that every order
// by commonness and the built-in lists' class tables share them; nullptr,
// with the reason in `why` when given, if the bytes are refused (a damaged
// program).
const WordRanks* EmbeddedRanks(std::string* why = nullptr);

}  // namespace literak
