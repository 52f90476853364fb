// The words of a batch answer as the items of a JSON array, written straight
// from Windows-1250: an answer can hold tens of thousands of words, and a
// batch writes hundreds of millions, so a word costs a table look-up per byte
// and no allocation. A word that JSON must escape (a control character, a
// quote, a backslash) goes through the JSON library instead; the built-in
// lists hold none.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace literak::find {

class JsonWords {
 public:
  JsonWords();

  // Appends `word` (Windows-1250) as a JSON string, after a comma unless it
  // is the first since StartList().
  void Append(std::string_view word);

  // The items written since StartList(): `"kat","kąt"`.
  std::string_view Text() const { return {text_.data(), used_}; }

  // Begins the next answer's list.
  void StartList();
  // The same, written into `buffer` (cleared; its memory is used again).
  void StartList(std::string buffer);
  // Hands over the items written since StartList (what Text() shows) with
  // their buffer; the list has none until the next StartList.
  std::string TakeText();

 private:
  // A byte's UTF-8 form, `size` bytes of `utf8`; size 0 where JSON escapes it.
  struct Encoding {
    std::array<char, 3> utf8;
    std::uint8_t size;
  };

  char* Room(std::size_t bytes);
  void AppendEscaped(std::string_view word);

  std::array<Encoding, 256> encodings_;
  std::string text_;  // grown in large steps; only the first used_ bytes count
  std::size_t used_ = 0;
  bool first_ = true;
};

}  // namespace literak::find
