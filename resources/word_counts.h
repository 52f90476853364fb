// Written by prepare-dictionaries together with slownik and scrabble: the
// number of words in each. Regenerate all three with
// scripts/prepare-dictionaries, never by hand.
#pragma once

#include <cstddef>

namespace literak {

inline constexpr std::size_t StandardWordCount = 272338;
inline constexpr std::size_t ExtendedWordCount = 4504111;

}  // namespace literak
