// The batch's words are written without the JSON library on their way; the
// library is the judge of what they must read.
#include "json_words.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cp1250.h"

namespace literak::find {
namespace {

// What the library writes for `words` (Windows-1250) as an array.
std::string LibraryArray(const std::vector<std::string>& words) {
  nlohmann::json array = nlohmann::json::array();
  for (const std::string& word : words) array.push_back(cp1250::ToUtf8(word));
  return array.dump();
}

// Each byte alone, before and after letters, repeated, and among eight
// plain letters (which are written eight at a time): escaped or not, every
// one reads as the library writes it.
TEST(JsonWords, EveryByteReadsAsTheLibraryWritesIt) {
  JsonWords words;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::vector<std::string> list = {byte,
                                           "k" + byte + "t",
                                           byte + byte + byte + "\xB9",
                                           "przedst" + byte + "awienie",
                                           "przedsta" + byte + "wienie!",
                                           "abcdefgh" + byte};
    words.StartList();
    for (const std::string& word : list) words.Append(word);
    EXPECT_EQ("[" + std::string(words.Text()) + "]", LibraryArray(list)) << "byte " << b;
  }
}

// Awkward words in one list (long, empty, escaped) read as one array; the
// next answer starts a list of its own.
TEST(JsonWords, AListReadsAsOneArrayAndTheNextAnswerStartsAfresh) {
  const std::vector<std::string> list = {
      "kot", "\xBF\xF3\xB3w", "a\"b",        std::string(5000, '\xB9'),
      "",    "tab\there",     "back\\slash", "\x9F\x8C"};
  JsonWords words;
  for (const std::string& word : list) words.Append(word);
  EXPECT_EQ("[" + std::string(words.Text()) + "]", LibraryArray(list));

  words.StartList();
  words.Append("kat");
  words.Append("k\xB9t");
  EXPECT_EQ("[" + std::string(words.Text()) + "]", LibraryArray({"kat", "k\xB9t"}));
}

}  // namespace
}  // namespace literak::find
