// The kinds of search, as a value. What each kind is (its name, matcher and
// input check) is the table in search_kinds.h.
#pragma once

namespace literak {

enum class SearchMode {
  Pattern,
  Anagram,
  Root,
  Ending,
  LetterGroupPattern,
  Rack,     // the words a player's tiles can lay, '?' a blank
  Check,    // whether each of the input's words is in the list
  Forms,    // every form of the input word's base forms
  Base,     // each of the input's words with its base forms
  Meaning,  // words related to a clue in the thesaurus
};

}  // namespace literak
