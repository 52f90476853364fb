// CommonnessClasses: the class of commonness (word_ranks.h) of every line of
// a word list, prepared once, so that an order by commonness reads two bits
// a word instead of looking each word up among the ranks.
//
// The built-in lists carry theirs in the data library, made at build time
// by tools/prepare_classes from the list and the ranks file; a prepared
// index (prepared_index.h) that is given them hands each word's class with
// it, and for a ranked word its entry's value among the ranks (its rank and
// whether it is a base form), so that no word is looked up.
//
// Layout, little-endian, 64-bit counts:
//   "LTCLASS2"                  magic
//   lines, list_bytes, ranks_bytes
//                               the list's lines and size, and the size of
//                               the ranks file the classes were made with
//   group_lines[kGroups]        lines of each length 0..kLongestColumnWord
//   long_lines                  lines longer than that
//   ranked                      lines of class Ranked
//   line classes                2 bits a line in list order, 32 lines to a
//                               64-bit word (line i in bits 2 (i mod 32) of
//                               word i / 32)
//   group classes               the same classes in the index's group
//                               order: each length's lines in list order,
//                               the lengths from 0 up, then the long lines
//   line ranked before[(lines + 255) / 256]
//   group ranked before[...]    per 256 entries of each order, the ranked
//                               ones before them (32 bits)
//   line values[ranked]         the ranks' value (16 bits, WordRanks::
//   group values[ranked]        KeyOfValue) of each ranked line, in each
//                               order; a ranked entry's is found by the
//                               count before its 256 and the ranked classes
//                               between
// Each class is a CommonnessClass (0 other, 1 seen, 2 seen base form,
// 3 ranked). A damaged table gives a wrong order, never a read outside it:
// its counts are checked against its size when opened and against the
// index when attached, and every read is checked against the counts.
//
// Plain C++, no system calls. The bytes must outlive the object.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "prepared_format.h"
#include "scramble.h"
#include "word_ranks.h"

namespace literak {

class WordList;

inline constexpr std::string_view kCommonnessClassesMagic = "LTCLASS2";

class CommonnessClasses {
 public:
  static constexpr std::size_t kGroups = prepared::kLongestColumnWord + 1;

  // Nothing, with the reason in `problem`, when the header does not fit
  // the bytes.
  static std::optional<CommonnessClasses> Open(std::string_view bytes, std::string& problem);

  std::size_t LineCount() const { return lines_; }
  std::size_t ListBytes() const { return list_bytes_; }
  std::size_t RanksBytes() const { return ranks_bytes_; }
  std::size_t GroupLines(std::size_t length) const {
    return length < kGroups ? group_lines_[length] : 0;
  }
  std::size_t LongLines() const { return long_lines_; }

  // The class of line `line`; Other past the last line.
  CommonnessClass OfLine(std::size_t line) const { return At(by_line_.classes_at, line); }
  // The ranks' value of a ranked line, of word `j` of the group of
  // `length`-byte lines, or of long line `k`; 0 (no rank) for any other.
  std::uint16_t ValueOfLine(std::size_t line) const { return RankedValueAt(by_line_, line); }
  std::uint16_t ValueOfGroupWord(std::size_t length, std::size_t j) const {
    if (length >= kGroups || j >= group_lines_[length]) return 0;
    return RankedValueAt(by_group_, group_first_[length] + j);
  }
  std::uint16_t ValueOfLongLine(std::size_t k) const {
    if (k >= long_lines_) return 0;
    return RankedValueAt(by_group_, group_first_[kGroups - 1] + group_lines_[kGroups - 1] + k);
  }
  // Bit k set for each line first_line + k (k < 64) of a class above
  // Other.
  std::uint64_t AboveOther(std::size_t first_line) const {
    // A checkpoint block's lines start on a word: two words, no shifts.
    if (first_line % 32 == 0 && first_line + 64 <= lines_) {
      std::uint64_t words[2];
      std::memcpy(words, bytes_.data() + by_line_.classes_at + 8 * (first_line / 32), sizeof words);
      return AboveOtherOfWords(words[0], words[1]);
    }
    return AboveOtherFrom(by_line_.classes_at, first_line, lines_);
  }
  // The same for words first + k of the group of `length`-byte lines.
  std::uint64_t AboveOtherInGroup(std::size_t length, std::size_t first) const {
    if (length >= kGroups || first >= group_lines_[length]) return 0;
    return AboveOtherFrom(by_group_.classes_at, group_first_[length] + first,
                          group_first_[length] + group_lines_[length]);
  }
  // The class of word `j` of the group of `length`-byte lines.
  CommonnessClass OfGroupWord(std::size_t length, std::size_t j) const {
    if (length >= kGroups || j >= group_lines_[length]) return CommonnessClass::Other;
    return At(by_group_.classes_at, group_first_[length] + j);
  }
  // The class of long line `k` (the k-th line longer than kLongestColumnWord).
  CommonnessClass OfLongLine(std::size_t k) const {
    if (k >= long_lines_) return CommonnessClass::Other;
    return At(by_group_.classes_at, group_first_[kGroups - 1] + group_lines_[kGroups - 1] + k);
  }

 private:
  // Where one order's parts lie.
  struct Order {
    std::size_t classes_at = 0;
    std::size_t before_at = 0;
    std::size_t values_at = 0;
  };
  std::uint16_t ValueAt(const Order& order, std::size_t i) const;
  // Most words asked for are not ranked: their class, read inline, spares
  // the count of the ranked ones before them.
  std::uint16_t RankedValueAt(const Order& order, std::size_t i) const {
    return At(order.classes_at, i) == CommonnessClass::Ranked ? ValueAt(order, i) : 0;
  }

  // Bit k set for each entry i + k (k < 64, i + k < end) of the class
  // array at `words_at` of a class above Other.
  std::uint64_t AboveOtherFrom(std::size_t words_at, std::size_t i, std::size_t end) const {
    if (i >= end) return 0;
    const std::size_t q = i / 32;
    const unsigned shift = 2 * static_cast<unsigned>(i % 32);
    if (end - i >= 64) {
      // All 64 entries lie before `end`, so the words read are inside the
      // array: two of them, or three when the entries straddle a word.
      std::uint64_t words[3];
      std::memcpy(words, bytes_.data() + words_at + 8 * q, 2 * sizeof words[0]);
      if (shift == 0) return AboveOtherOfWords(words[0], words[1]);
      std::memcpy(&words[2], bytes_.data() + words_at + 8 * (q + 2), sizeof words[2]);
      return AboveOtherOfWords(words[0] >> shift | words[1] << (64 - shift),
                               words[1] >> shift | words[2] << (64 - shift));
    }
    const auto word_at = [&](std::size_t w) {
      std::uint64_t word = 0;
      if (w < (lines_ + 31) / 32) std::memcpy(&word, bytes_.data() + words_at + 8 * w, sizeof word);
      return word;
    };
    std::uint64_t above = 0;
    for (std::size_t half = 0; half < 2; ++half) {
      std::uint64_t word = word_at(q + half) >> shift;
      if (shift != 0) word |= word_at(q + half + 1) << (64 - shift);
      above |= GatherEvenBits((word | word >> 1) & 0x5555555555555555u) << (32 * half);
    }
    const std::size_t left = end - i;
    return left >= 64 ? above : above & ((std::uint64_t{1} << left) - 1);
  }
  // Bit k set for each entry k of the 64 in two class words, of a class
  // above Other.
  static std::uint64_t AboveOtherOfWords(std::uint64_t low, std::uint64_t high) {
    return GatherEvenBits((low | low >> 1) & 0x5555555555555555u) |
           GatherEvenBits((high | high >> 1) & 0x5555555555555555u) << 32;
  }
  // Bit 2k of `x` into bit k, for k < 32.
  static std::uint64_t GatherEvenBits(std::uint64_t x) {
    x = (x | x >> 1) & 0x3333333333333333u;
    x = (x | x >> 2) & 0x0F0F0F0F0F0F0F0Fu;
    x = (x | x >> 4) & 0x00FF00FF00FF00FFu;
    x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
    x = (x | x >> 16) & 0x00000000FFFFFFFFu;
    return x;
  }
  CommonnessClass At(std::size_t words_at, std::size_t i) const {
    if (i >= lines_) return CommonnessClass::Other;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes_.data() + words_at + 8 * (i / 32), sizeof word);
    return static_cast<CommonnessClass>((word >> (2 * (i % 32))) & 3);
  }

  std::string_view bytes_;
  std::size_t lines_ = 0;
  std::size_t list_bytes_ = 0;
  std::size_t ranks_bytes_ = 0;
  std::array<std::size_t, kGroups> group_lines_{};
  std::array<std::size_t, kGroups> group_first_{};
  std::size_t long_lines_ = 0;
  std::size_t ranked_ = 0;
  Order by_line_;
  Order by_group_;
};

// The class table of the stored list `list` (lines scrambled with `key`)
// by `ranks`, laid out as above; an empty string when `stop` is requested
// before it is done (a build on a thread of its own).
std::string BuildCommonnessClasses(const WordList& list, const WordRanks& ranks,
                                   const KeyBytes& key = ScrambleKey, std::stop_token stop = {});

}  // namespace literak
