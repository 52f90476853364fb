// Hunspell's affix rules (.aff) and the expansion of a dictionary entry into
// its word forms, as Hunspell's unmunch gives them: the word itself, each
// suffix and each prefix whose condition fits, and each prefix on each
// suffixed form when both allow the cross product.
//
// Works on the bytes of the files (an 8-bit SET such as ISO8859-2, where a
// byte is a letter); flags may be single bytes (the default), two bytes
// (FLAG long) or numbers (FLAG num). Continuation flags of an affix are
// read and ignored: hunspell-pl has none, and unmunch applies none either.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace literak::prepare {

// One flag, whatever the file's flag type.
using AffixFlag = std::uint32_t;

struct AffixEntry {
  std::string strip;  // taken from the word ("" for 0)
  std::string add;    // put in its place ("" for 0)
  // The condition, one element per letter: the bytes it allows (or refuses
  // when `negated`); an empty set with negated allows any letter (".").
  struct Letter {
    std::string bytes;
    bool negated = false;
  };
  std::vector<Letter> condition;
};

struct AffixClass {
  AffixFlag flag = 0;
  bool prefix = false;
  bool cross_product = false;
  std::vector<AffixEntry> entries;
};

class AffixRules {
 public:
  // Throws PreparationError for a malformed rule or an unknown FLAG type.
  static AffixRules Parse(std::string_view aff_bytes);

  // The flags written after "/" in a .dic entry.
  std::vector<AffixFlag> ParseFlags(std::string_view text) const;

  // Every form of `word` with the flags `flags`, the word first, then in
  // the order the rules give them (duplicates possible).
  std::vector<std::string> Expand(std::string_view word, const std::vector<AffixFlag>& flags) const;

  const std::string& Encoding() const { return encoding_; }
  std::size_t ClassCount() const { return classes_.size(); }

 private:
  enum class FlagType { Char, Long, Num };
  const AffixClass* Find(AffixFlag flag) const;

  FlagType flag_type_ = FlagType::Char;
  std::string encoding_ = "ISO8859-1";
  std::vector<AffixClass> classes_;
};

// A .dic entry split into its word ("\/" read as a slash) and its flags' text.
struct DicEntry {
  std::string word;
  std::string flags;
};
DicEntry SplitDicEntry(std::string_view line);

}  // namespace literak::prepare
