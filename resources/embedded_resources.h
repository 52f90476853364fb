// The two dictionaries built into the program: "slownik" (the standard one,
// base forms) and "scrabble" (the extended one, every word form), in their
// stored form, reached by name through a ResourceSource.
//
// The bytes lie in the package's data library, libliterak-data.so
// (embedded_resources.S), which the program maps at start. Find returns
// views of them; how a load brings them into memory is storage's decision
// (storage/loading.h).
#pragma once

#include "dictionary.h"
#include "word_counts.h"  // StandardWordCount, ExtendedWordCount
#include "word_forms.h"
#include "word_forms_search.h"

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

// The prepared ranks (engine/word_ranks.h) and thesaurus (engine/thesaurus.h).
std::string_view EmbeddedWordRanks();
std::string_view EmbeddedThesaurus();

}  // namespace literak
