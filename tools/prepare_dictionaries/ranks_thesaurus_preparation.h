// Turning the commonness sources and the thesaurus into the prepared files
// that engine/include/word_ranks.h and engine/include/thesaurus.h read. Each function takes
// the sources' bytes and returns the file's bytes; main writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace literak::prepare {

struct RanksReport {
  std::size_t ranked = 0;        // words of the frequency list kept
  std::size_t seen = 0;          // words of the second tier kept
  std::size_t left_out = 0;      // words without Windows-1250 letters
  std::size_t not_in_lists = 0;  // second-tier words neither list holds
};

// `common_words_json`: a JSON array of UTF-8 strings, most common first.
// `seen_words`: UTF-8, one word a line. `list_words`: Windows-1250 words of
// the built-in lists, any case; a second-tier word is kept only when one of
// them, folded to lower case, is spelt the same, as no other word is ever
// asked for from a built-in list. Throws PreparationError on a malformed
// array.
// `base_words`: the standard list's words (base forms); an entry spelt as
// one of them, folded, is marked a base form.
std::string PrepareRanks(std::string_view common_words_json, std::string_view seen_words,
                         const std::vector<std::string>& list_words,
                         const std::vector<std::string>& base_words, RanksReport& report);

struct ThesaurusReport {
  std::size_t headwords = 0;
  std::size_t senses = 0;
  std::size_t links = 0;
  std::size_t terms = 0;
};

// `mythes_dat`: a MyThes data file in ISO-8859-2 ("headword|count", then
// `count` lines "pos|word|word…", each word with labels in brackets).
std::string PrepareThesaurus(std::string_view mythes_dat, ThesaurusReport& report);

}  // namespace literak::prepare
