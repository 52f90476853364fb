/*
 * Reads words from two kinds of source: plain text with one word a line, and a Hunspell
 * dictionary, of which only entries with flags are kept. Both go through the same line splitter
 * and return UTF-8 words in source order, repeats included. The dictionary is converted to UTF-8
 * as a whole before it is split.
 */
#include "word_sources.h"

#include <unicode/unistr.h>

#include <optional>

#include "preparation_error.h"

namespace literak::prepare {
namespace {

// Calls f(line) for every line of `text`, without its LF or CR LF.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    // A text that ends in LF gives no extra empty line after it.
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Blanks after the number are allowed, but an empty line is no count.
bool IsEntryCount(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return !line.empty() && line.find_first_not_of("0123456789") == std::string_view::npos;
}

// The word of one dictionary entry if it carries flags: "word/FLAGS" and,
// after a tab, optional morphological fields. A slash escaped as "\/"
// belongs to the word.
std::optional<std::string> FlaggedWord(std::string_view entry) {
  // The tab is looked for first, so a slash in the morphological fields is not taken for the start
  // of flags.
  entry = entry.substr(0, entry.find('\t'));
  std::string word;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    // An escaped slash does not end the word: "km\/h/A" gives "km/h".
    if (entry[i] == '\\' && i + 1 < entry.size() && entry[i + 1] == '/') {
      word += '/';
      ++i;
    } else if (entry[i] == '/') {
      const bool has_flags = i + 1 < entry.size();
      // "word/" has no flags and "/A" has no word, so neither is an entry to keep.
      if (!has_flags || word.empty()) return std::nullopt;
      return word;
    } else {
      word += entry[i];
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> WordsOfLines(std::string_view utf8_text) {
  std::vector<std::string> words;
  ForEachLine(utf8_text, [&](std::string_view line) {
    if (!IsBlank(line)) words.emplace_back(line);
  });
  return words;
}

std::vector<std::string> HunspellBaseForms(std::string_view iso8859_2_text) {
  const icu::UnicodeString unicode(iso8859_2_text.data(),
                                   static_cast<int32_t>(iso8859_2_text.size()), "ISO-8859-2");
  if (unicode.isBogus()) throw PreparationError("ICU cannot convert from ISO-8859-2");
  std::string text;
  unicode.toUTF8String(text);

  std::vector<std::string> words;
  bool first = true;
  ForEachLine(text, [&](std::string_view line) {
    if (first) {
      if (!IsEntryCount(line))
        throw PreparationError("not a Hunspell dictionary: the first line is not the entry count");
      first = false;
      return;
    }
    if (auto word = FlaggedWord(line)) words.push_back(std::move(*word));
  });
  // Still true only when the text had no line at all, so an empty source is refused too.
  if (first)
    throw PreparationError("not a Hunspell dictionary: the first line is not the entry count");
  return words;
}

}  // namespace literak::prepare
