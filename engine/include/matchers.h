// The matchers: one per kind of search, each a preparation of the input
// (the constructor, run once per search) and a test of one word. A test
// that starts with the word's length does that inline: a scan asks millions
// of words, and most fail on the length alone.
//
// A matcher may be prepared with the dictionary's scramble key. It then tests
// stored lines directly, with the input scrambled once instead of every line
// unscrambled: the answer is the one the plain word would get, since
// scrambling keeps lengths and maps equal bytes at equal positions to equal
// bytes. Prepared with PlainKey (the default) it tests plain words.
//
// Matchers know nothing of word lists, counts or windows; they keep nothing
// from one word to the next and raise no errors.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "letter_set.h"
#include "scramble.h"
#include "tiles.h"

namespace literak {

// The eight letter groups selected by the digits 1 to 8 (index 0 and 9 are
// empty: those digits select no group and accept no character).
extern const std::array<LetterSet, 10> LetterGroupTable;

// The Windows-1250 upper case of a lower-case Polish or ASCII letter; every
// other byte is returned unchanged.
std::uint8_t UpperCaseCp1250(std::uint8_t byte);

// `?` stands for any one byte; every other byte must stand at its position.
class MatchPattern {
 public:
  explicit MatchPattern(std::string_view pattern, const KeyBytes& key = PlainKey);
  bool Test(std::string_view word) const { return word.size() == length_ && TestSameLength(word); }

 private:
  bool TestSameLength(std::string_view word) const;

  std::size_t length_;
  std::vector<std::size_t> fixed_positions_;
  std::vector<std::uint8_t> expected_;  // the (scrambled) byte at each fixed position
};

// A digit 1-8 accepts any letter of its group, compared after upper-casing
// the word's letter; every other byte, `?` included, must match exactly.
class MatchLetterGroups {
 public:
  explicit MatchLetterGroups(std::string_view pattern, const KeyBytes& key = PlainKey);
  // The length is checked here, inline, so that the scan rejects most lines
  // without a call.
  bool Test(std::string_view word) const {
    return word.size() == accepted_.size() && TestSameLength(word);
  }

 private:
  bool TestSameLength(std::string_view word) const;

  std::vector<LetterSet> accepted_;  // per position: the (scrambled) bytes it accepts
};

// Words of the input's length, other than the input, with exactly the same
// distinct bytes.
class MatchAnagram {
 public:
  explicit MatchAnagram(std::string_view input, const KeyBytes& key = PlainKey);
  bool Test(std::string_view word) const {
    return word.size() == scrambled_input_.size() && TestSameLength(word);
  }

 private:
  bool TestSameLength(std::string_view word) const;

  std::string scrambled_input_;
  LetterSet input_letters_;
  // Per key phase and stored byte: the plain byte, to build the word's set.
  std::array<std::array<std::uint8_t, 256>, 3> plain_{};
};

// Words that contain every distinct byte of the input, anywhere.
class MatchRoot {
 public:
  explicit MatchRoot(std::string_view input, const KeyBytes& key = PlainKey);
  bool Test(std::string_view word) const { return Test(word, word.size()); }
  // The same answer, for a word inside a longer text of which `readable`
  // bytes from word.data() on may be read. With 16 bytes to spare the word
  // is tested in whole 16-byte blocks, and the bytes past it are ignored.
  bool Test(std::string_view word, std::size_t readable) const;

 private:
  bool TestBlocks(std::string_view word) const;
  bool TestCompact(std::string_view word) const;
  bool TestWide(std::string_view word) const;

  // For up to kBlockLetters distinct input bytes: per letter and key phase,
  // 16 bytes of the letter as it is stored at the phases from that one on.
  static constexpr int kBlockLetters = 5;
  std::vector<std::uint8_t> block_patterns_;

  LetterSet input_letters_;
  int distinct_ = 0;
  // Up to 64 distinct input bytes: per key phase and stored byte, the bit of
  // the input letter it stands for (0 for other bytes), so a test is one OR
  // per byte and no `% 3`.
  bool compact_ = true;
  std::uint64_t full_mask_ = 0;
  std::array<std::array<std::uint64_t, 256>, 3> bit_{};
  std::array<std::array<std::uint8_t, 256>, 3> plain_{};
};

// Words whose last bytes are the input.
class MatchEnding {
 public:
  explicit MatchEnding(std::string_view input, const KeyBytes& key = PlainKey);
  bool Test(std::string_view word) const {
    const std::size_t n = scrambled_[0].size();
    if (word.size() < n) return false;
    const std::size_t start = word.size() - n;
    const char* expected = scrambled_[start % 3].data();
    // From the last byte back: most words differ there, and a call to
    // memcmp per word would cost more than the comparison.
    for (std::size_t j = n; j-- > 0;)
      if (word[start + j] != expected[j]) return false;
    return true;
  }

 private:
  // The input scrambled as it would stand at each start phase in a line.
  std::array<std::string, 3> scrambled_;
};

// Words that the tiles of the input (a Rack; '?' a blank) can lay. An
// input that is no rack matches nothing, and an empty line is no word.
class MatchRack {
 public:
  explicit MatchRack(std::string_view input, const KeyBytes& key = PlainKey);
  // The same for a rack already parsed; nothing lays nothing.
  MatchRack(const std::optional<Rack>& rack, const KeyBytes& key);
  bool Test(std::string_view word) const {
    return word.size() - 1 < tiles_ && TestShortEnough(word);  // 1 to tiles_ letters
  }

 private:
  bool TestShortEnough(std::string_view word) const;

  std::size_t tiles_ = 0;  // 0 for an input that is no rack: it lays nothing
  std::size_t blanks_ = 0;
  std::array<std::uint16_t, kTileLetters> counts_{};
  StoredTileCodes codes_{};
};

// The words of a word check: the input split at its spaces, commas and
// semicolons (runs of them, and those at either end, separate nothing), in
// input order.
std::vector<std::string_view> CheckedWords(std::string_view input);

// A word typed all in capitals (a letter at least, none in lower case) in
// lower case, as a list spells it; nothing for any other word. A word check
// looks for both.
std::optional<std::string> LowerCaseOfCapitals(std::string_view word);

// Words equal to one of the input's words (CheckedWords), case and all.
class MatchWords {
 public:
  explicit MatchWords(std::string_view input, const KeyBytes& key = PlainKey);
  bool Test(std::string_view word) const {
    if (word.size() < 64 && ((lengths_ >> word.size()) & 1) == 0) return false;
    return words_.count(std::string(word)) != 0;
  }

 private:
  std::uint64_t lengths_ = 0;              // bit n: a word of n bytes is sought (n < 64)
  std::unordered_set<std::string> words_;  // as stored
};

}  // namespace literak
