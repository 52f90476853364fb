// WordLookup: whether a word is in the list, without reading the list: a
// hash table of its lines, built once per list.
//
// One 32-bit slot per entry, about 1.5 slots a line (26 MB for the extended
// list's 4.3 million lines): the slot holds the line number plus one, and
// in the bits a line number does not need, a few bits of the line's hash,
// so that a probe into another word's slot is told apart without reading
// that word. Lines are hashed as they are stored (scrambled); a word asked
// for is scrambled once.
//
// Plain C++: no system calls. The list must outlive the lookup unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "scramble.h"
#include "word_list.h"

namespace literak {

class WordLookup {
 public:
  explicit WordLookup(const WordList& list, const KeyBytes& key = ScrambleKey);
  WordLookup(const WordLookup&) = delete;
  WordLookup& operator=(const WordLookup&) = delete;

  // The number of a line that holds exactly the plain word `word`, or
  // nothing. An empty word is never found.
  std::optional<std::size_t> Find(std::string_view word) const;

  std::size_t MemoryBytes() const { return slots_.capacity() * sizeof(std::uint32_t); }

 private:
  // The hash scaled to the table: its high bits pick the slot.
  std::size_t Home(std::uint64_t hash) const {
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::size_t>((static_cast<Wide>(hash) * slots_.size()) >> 64);
  }

  const WordList& list_;
  KeyBytes key_;
  std::vector<std::uint32_t> slots_;  // 0: empty
  int line_bits_ = 32;                // low bits: line number + 1; above them, hash bits
};

}  // namespace literak
