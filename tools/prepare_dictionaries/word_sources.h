// The two sources of the word lists, as the Debian packages install them:
//   - wpolish's /usr/share/dict/polish: every word form, one per line, UTF-8;
//   - hunspell-pl's pl_PL.dic: a count on the first line, then one entry per
//     line in ISO-8859-2, "word/FLAGS" for a base form that has affixes.
// Reading gives plain UTF-8 words, in the order of the source, unsorted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace literak::prepare {

// The words of a word-per-line text. Lines end at LF or CR LF; blank lines
// are no words and are skipped.
std::vector<std::string> WordsOfLines(std::string_view utf8_text);

// The base forms of a Hunspell dictionary in ISO-8859-2, as UTF-8: the words
// of the entries that carry affix flags, the flags stripped ("\/" in a word
// stands for a slash). Throws PreparationError when the first line is not
// the entry count that every Hunspell dictionary starts with.
std::vector<std::string> HunspellBaseForms(std::string_view iso8859_2_text);

}  // namespace literak::prepare
