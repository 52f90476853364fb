/*
 * XORs each byte with a three-byte key restarted at every line; being its own inverse, the same
 * call would also scramble.
 */
#include "scramble.h"

namespace literak {

void UnscrambleInto(std::string_view line, std::string& word, const KeyBytes& key) {
  word.resize(line.size());
  std::size_t phase = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    word[i] = static_cast<char>(static_cast<std::uint8_t>(line[i]) ^ key[phase]);
    phase = phase == 2 ? 0 : phase + 1;
  }
}

std::string UnscrambleWord(std::string_view line, const KeyBytes& key) {
  std::string word;
  UnscrambleInto(line, word, key);
  return word;
}

}  // namespace literak
