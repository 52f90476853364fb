// ColumnCondition: which bytes one position of a word may hold, tested over
// 64 words of a column at once.
//
// A condition that accepts a few bytes (a known letter, a letter group, the
// letters of a short anagram) compares 16 bytes at a time against each of
// them; one that accepts many looks each byte up in a table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "letter_set.h"
#include "scramble.h"
#include "search_mode.h"

namespace literak {

// What each position of a word of the input's length must hold for `mode`
// (pattern, letter groups or anagram), in plain bytes; a position that
// accepts anything has no entry. This is the matcher's rule seen per
// position; being only a filter before the matcher itself, it may accept
// more, never less.
std::vector<std::pair<std::size_t, LetterSet>> PlainConditions(SearchMode mode,
                                                               std::string_view input);

// The plain set as the stored bytes at `position` show it.
LetterSet ScrambledAt(const LetterSet& plain, std::size_t position, const KeyBytes& key);

class ColumnCondition {
 public:
  // Words are tested in blocks of this many.
  static constexpr std::size_t kBlock = 64;

  ColumnCondition(std::size_t position, const LetterSet& accepted);

  std::size_t position() const { return position_; }
  // Bit j is set when bytes[j] is accepted (0 <= j < 64). Reads all 64
  // bytes, also where fewer words are left: the caller masks the rest.
  std::uint64_t Block(const std::uint8_t* bytes) const;

 private:
  // Up to this many accepted bytes are compared; more are looked up.
  static constexpr std::size_t kComparedBytes = 12;

  std::size_t position_;
  std::vector<std::uint8_t> members_;  // the accepted bytes, when few
  std::array<bool, 256> table_{};
};

}  // namespace literak
