// Written by prepare-dictionaries together with slownik and scrabble: the
// number of words in each. Regenerate all three with
// scripts/prepare-dictionaries, never by hand.
#pragma once

#include <cstddef>

namespace literak {

inline constexpr std::size_t StandardWordCount = 230090;
inline constexpr std::size_t ExtendedWordCount = 4327699;

}  // namespace literak
