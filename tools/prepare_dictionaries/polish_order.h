// Polish alphabetical order, by ICU's collator for Polish: a ą b c ć d e ę ...
// ł ... ś ... ź ż, with case and foreign accents deciding only between words
// that are otherwise equal (lower case first).
#pragma once

#include <string>
#include <vector>

namespace literak::prepare {

// Sorts Windows-1250 words in Polish order. Words the collator holds equal
// (for instance the same word twice) are ordered by their bytes, so that the
// result depends only on the set of words and exact duplicates end up side
// by side.
void SortInPolishOrder(std::vector<std::string>& cp1250_words);

}  // namespace literak::prepare
