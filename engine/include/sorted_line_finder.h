// SortedLineFinder: the line of a word in a built-in list, found by binary
// search over the list's Polish order instead of a hash table built at load
// (which takes a tenth of a second on the extended list).
//
// The lists are sorted by ICU's collator for Polish. The search compares
// only the primary key: each letter's place in the Polish alphabet, case
// and foreign accents left out; digits come before letters and other
// characters before digits. Lines with an equal key lie side by side, so
// after the search every line of the word's key is compared byte for byte.
//
// Plain C++: no system calls. The list must outlive the finder unchanged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scramble.h"
#include "word_list.h"

namespace literak {

class SortedLineFinder {
 public:
  explicit SortedLineFinder(const WordList& list, const KeyBytes& key = ScrambleKey)
      : list_(list), key_(key) {}

  // The line that holds exactly the plain (Windows-1250) word, or nothing.
  std::optional<std::size_t> Find(std::string_view word) const;

  // The primary key of a plain word, as the search compares it.
  static std::string PrimaryKey(std::string_view word);

 private:
  int CompareLine(std::string_view stored, std::string_view key) const;

  const WordList& list_;
  KeyBytes key_;
};

}  // namespace literak
