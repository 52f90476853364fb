/*
 * Encodes the words to Windows-1250, sorts them, drops repeats and XORs the bytes of each with a
 * three-byte key. Words that cannot be encoded are set aside in the result and do not stop the
 * build, whereas a byte that would be stored as NUL, LF or CR stops it with an exception. The
 * sorted plain words are returned beside the stored bytes, so line n of the one is word n of the
 * other.
 */
#include "stored_dictionary.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "cp1250.h"
#include "polish_order.h"
#include "preparation_error.h"

namespace literak::prepare {
namespace {

// The word as the developer can read it on a terminal: UTF-8, with control
// characters (the kind of byte that scrambles to a line break) as \xNN.
std::string Printable(std::string_view cp1250_word) {
  std::string out;
  for (char c : cp1250_word) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += cp1250::ToUtf8(std::string_view(&c, 1));
    }
  }
  return out;
}

[[noreturn]] void RefuseWord(std::string_view cp1250_word, std::size_t position,
                             std::uint8_t stored) {
  char byte[8];
  std::snprintf(byte, sizeof byte, "0x%02X", stored);
  throw PreparationError("cannot store the word \"" + Printable(cp1250_word) + "\": its byte " +
                         std::to_string(position) + " would be stored as " + byte + ", which " +
                         (stored == 0 ? "ends the text" : "ends a line") +
                         " when the list is loaded");
}

}  // namespace

StoredDictionary BuildStoredDictionary(const std::vector<std::string>& utf8_words,
                                       const KeyBytes& key) {
  StoredDictionary dictionary;
  std::vector<std::string> words;
  words.reserve(utf8_words.size());
  for (const std::string& utf8 : utf8_words) {
    cp1250::Encoded encoded = cp1250::FromUtf8(utf8);
    if (encoded.first_unmappable) {
      dictionary.left_out.push_back({utf8, *encoded.first_unmappable});
      continue;
    }
    words.push_back(std::move(encoded.bytes));
  }

  SortInPolishOrder(words);
  // std::unique drops equal neighbours only, so it relies on the sort before it. The count is
  // taken before erase makes these iterators invalid.
  const auto duplicates = std::unique(words.begin(), words.end());
  dictionary.duplicates_removed = static_cast<std::size_t>(words.end() - duplicates);
  words.erase(duplicates, words.end());

  std::size_t total = 0;
  for (const std::string& word : words) total += word.size() + 1;
  std::string& bytes = dictionary.bytes;
  bytes.reserve(total);
  for (const std::string& word : words) {
    for (std::size_t i = 0; i < word.size(); ++i) {
      // The key starts again at its first byte for each word, so a line can be unscrambled without
      // the lines before it; the fourth letter uses key[0] again.
      const auto stored =
          static_cast<std::uint8_t>(static_cast<std::uint8_t>(word[i]) ^ key[i % 3]);
      // The XOR gives 0 when a letter equals its key byte. The position passed on counts from 1.
      if (stored == 0 || stored == '\n' || stored == '\r') RefuseWord(word, i + 1, stored);
      bytes += static_cast<char>(stored);
    }
    bytes += '\n';
  }
  dictionary.word_count = words.size();
  dictionary.words = std::move(words);
  return dictionary;
}

}  // namespace literak::prepare
