// The two dictionaries built into the program: "slownik" (the standard one,
// base forms) and "scrabble" (the extended one, every word form), in their
// stored form, reached by name through a ResourceSource.
//
// The bytes are linked into the executable (embedded_resources.S) and stay
// where they are: Find returns views of them, and LoadDictionary borrows
// them, so a load copies nothing and reads no file.
#pragma once

#include "dictionary.h"
#include "word_counts.h"  // StandardWordCount, ExtendedWordCount

namespace literak {

// The built-in resources. Find("slownik") and Find("scrabble"), with the
// name in any case, give the stored bytes; any other name gives nothing.
const ResourceSource& EmbeddedResources();

}  // namespace literak
