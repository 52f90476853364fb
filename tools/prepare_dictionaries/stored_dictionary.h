// Turns a list of plain UTF-8 words into the stored form of a dictionary:
// Windows-1250, in Polish order, without duplicates, each word scrambled with
// the key and ended by LF.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scramble.h"

namespace literak::prepare {

// A word that is left out because Windows-1250 has no byte for one of its
// characters (U+FFFD for a malformed UTF-8 sequence).
struct LeftOutWord {
  std::string utf8;
  char32_t character = 0;
};

struct StoredDictionary {
  std::string bytes;               // the stored lines, each ended by LF
  std::vector<std::string> words;  // the same lines, plain Windows-1250
  std::size_t word_count = 0;
  std::size_t duplicates_removed = 0;
  std::vector<LeftOutWord> left_out;  // in the order of the source
};

// Builds the stored dictionary. Throws PreparationError naming the first
// word (in Polish order) of which a byte would be stored as 0, LF or CR:
// such a byte would end the text or the line when the list is loaded.
StoredDictionary BuildStoredDictionary(const std::vector<std::string>& utf8_words,
                                       const KeyBytes& key = ScrambleKey);

}  // namespace literak::prepare
