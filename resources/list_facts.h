// Written by prepare-dictionaries together with slownik and scrabble:
// where each list comes from, for literak-find --version. Regenerate
// with scripts/prepare-dictionaries, never by hand.
#pragma once

#include <cstddef>
#include <string_view>

namespace literak {

struct ListFacts {
  std::string_view name;
  std::string_view source;  // Debian package, version and date
  std::size_t words;
};

inline constexpr ListFacts StandardListFacts{
    "slownik",
    "hunspell-pl 1:26.8.0.3-1 (2026-08-21)",
    272338,
};
inline constexpr ListFacts ExtendedListFacts{
    "scrabble",
    "wpolish 20260301-1 (2026-03-01)",
    4504111,
};

}  // namespace literak
