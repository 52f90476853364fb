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

namespace literak {

// The built-in resources. Find("slownik") and Find("scrabble"), with the
// name in any case, give the stored bytes; any other name gives nothing.
const ResourceSource& EmbeddedResources();

}  // namespace literak
