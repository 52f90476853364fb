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
//   "LTCLASS3"                  magic
//   lines, list_bytes, ranks_bytes
//                               the list's lines and size, and the size of
//                               the ranks file the classes were made with
//   group_lines[kGroups]        lines of each length 0..kLongestColumnWord
//   long_lines                  lines longer than that
//   ranked                      lines of class Ranked
//   zeros up to a 64-byte line
//   above[records]              for each record below, in their order, a
//                               64-bit mask of its lines of a class above
//                               Other (bit k for line k): the one read a
//                               64 lines found, so kept dense; then zeros
//                               up to a 64-byte line
//   records                     a record for each 64 lines of each run,
//                               each run's from a record of its own: first
//                               the run of all lines in list order, then
//                               the index's group order, a run for each
//                               length's lines in list order, the lengths
//                               from 0 up, and one of the longer lines.
//                               A record of 64 lines: the low bits of
//                               their classes (bit k that of line k), the
//                               high bits (64 bits each; past the run's
//                               end 0), and the place among the values of
//                               the run's ranked lines before them (32
//                               bits); 20 bytes, three to a 64-byte line
//                               and 4 zeros, so that a search reads one
//                               cache line for all it asks of 64 lines;
//                               the last line filled up with zeros
//   values[2 ranked]            the ranks' value (16 bits, WordRanks::
//                               KeyOfValue) of each ranked line in list
//                               order, then in group order
// Each class is a CommonnessClass (0 other, 1 seen, 2 seen base form,
// 3 ranked). A damaged table gives a wrong order, never a read outside it:
// its counts are checked against its size when opened and against the
// index when attached, and every read is checked against the counts.
//
// Plain C++, no system calls. The bytes must outlive the object.
#pragma once

#include <array>
#include <bit>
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

inline constexpr std::string_view kCommonnessClassesMagic = "LTCLASS3";

class CommonnessClasses {
 public:
  static constexpr std::size_t kGroups = prepared::kLongestColumnWord + 1;
  static constexpr std::size_t kBlockLines = 64;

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

  // The classes of 64 lines of one order, read at once: a search asks for
  // the classes of the lines it found, block by block.
  struct Block {
    std::uint64_t low = 0;   // bit k: the low bit of line k's class
    std::uint64_t high = 0;  // and its high bit
    std::uint32_t ranked_before = 0;
    CommonnessClass Of(std::size_t k) const {
      return static_cast<CommonnessClass>((high >> k & 1) << 1 | (low >> k & 1));
    }
    // Bit k set for each line k of a class above Other.
    std::uint64_t AboveOther() const { return low | high; }
    std::uint64_t Ranked() const { return low & high; }
  };
  // Lines 64 block... in list order; all Other past the last.
  Block LineBlock(std::size_t block) const { return BlockOf(0, block); }
  // Block `block` of the group of `length`-byte lines, or with length
  // kGroups of the long lines; all Other past the group.
  Block GroupBlock(std::size_t length, std::size_t block) const {
    return length <= kGroups ? BlockOf(1 + length, block) : Block{};
  }
  // Their AboveOther() alone, from the dense masks.
  std::uint64_t LineAboveOther(std::size_t block) const { return AboveOf(0, block); }
  std::uint64_t GroupAboveOther(std::size_t length, std::size_t block) const {
    return length <= kGroups ? AboveOf(1 + length, block) : 0;
  }
  // Asks for the cache lines GroupAboveOther and GroupBlock read.
  void PrefetchGroupBlock(std::size_t length, std::size_t block) const {
    if (length > kGroups || block >= run_records_[1 + length]) return;
    const std::size_t record = run_first_record_[1 + length] + block;
    __builtin_prefetch(bytes_.data() + above_at_ + 8 * record);
    __builtin_prefetch(RecordAt(record));
  }
  // The ranks' value of line k of `block` if it is ranked, else 0.
  std::uint16_t ValueIn(const Block& block, std::size_t k) const {
    if (block.Of(k) != CommonnessClass::Ranked) return 0;
    const std::uint64_t below = (std::uint64_t{1} << k) - 1;
    const std::size_t place =
        block.ranked_before + static_cast<std::size_t>(std::popcount(block.Ranked() & below));
    // A damaged place gives a wrong value or none.
    if (place >= 2 * ranked_) return 0;
    std::uint16_t value = 0;
    std::memcpy(&value, bytes_.data() + values_at_ + 2 * place, sizeof value);
    return value;
  }

  // A line's class and, for a ranked one, the ranks' value (else 0), from
  // one read of its block.
  struct Entry {
    CommonnessClass of = CommonnessClass::Other;
    std::uint16_t value = 0;
  };
  Entry EntryIn(const Block& block, std::size_t k) const {
    return {block.Of(k), ValueIn(block, k)};
  }
  // That of line `line`; Other and 0 past the last.
  Entry OfLine(std::size_t line) const {
    return EntryIn(LineBlock(line / kBlockLines), line % kBlockLines);
  }
  // Bit k set for each line first_line + k (k < 64) of a class above
  // Other.
  std::uint64_t AboveOther(std::size_t first_line) const {
    const std::size_t block = first_line / kBlockLines;
    const auto shift = static_cast<unsigned>(first_line % kBlockLines);
    const std::uint64_t above = LineAboveOther(block) >> shift;
    return shift == 0 ? above : above | LineAboveOther(block + 1) << (64 - shift);
  }
  // The entry of word `j` of the group of `length`-byte lines, or with
  // length kGroups of long line `j`.
  Entry OfGroupWord(std::size_t length, std::size_t j) const {
    return EntryIn(GroupBlock(length, j / kBlockLines), j % kBlockLines);
  }
  Entry OfLongLine(std::size_t k) const { return OfGroupWord(kGroups, k); }

 private:
  static constexpr std::size_t kRuns = kGroups + 2;
  static constexpr std::size_t kRecordBytes = 20;
  static constexpr std::size_t kRecordsPerLine = 3;

  Block BlockOf(std::size_t run, std::size_t block) const {
    Block read;
    if (block >= run_records_[run]) return read;
    const char* at = RecordAt(run_first_record_[run] + block);
    std::memcpy(&read.low, at, 8);
    std::memcpy(&read.high, at + 8, 8);
    std::memcpy(&read.ranked_before, at + 16, 4);
    return read;
  }

  const char* RecordAt(std::size_t record) const {
    return bytes_.data() + records_at_ + 64 * (record / kRecordsPerLine) +
           kRecordBytes * (record % kRecordsPerLine);
  }
  std::uint64_t AboveOf(std::size_t run, std::size_t block) const {
    std::uint64_t above = 0;
    if (block < run_records_[run])
      std::memcpy(&above, bytes_.data() + above_at_ + 8 * (run_first_record_[run] + block),
                  sizeof above);
    return above;
  }

  std::string_view bytes_;
  std::size_t lines_ = 0;
  std::size_t list_bytes_ = 0;
  std::size_t ranks_bytes_ = 0;
  std::array<std::size_t, kGroups> group_lines_{};
  std::size_t long_lines_ = 0;
  std::size_t ranked_ = 0;
  // Each run's records, and where its first lies among them.
  std::array<std::size_t, kRuns> run_records_{};
  std::array<std::size_t, kRuns> run_first_record_{};
  std::size_t above_at_ = 0;
  std::size_t records_at_ = 0;
  std::size_t values_at_ = 0;
};

// The class table of the stored list `list` (lines scrambled with `key`)
// by `ranks`, laid out as above; an empty string when `stop` is requested
// before it is done (a build on a thread of its own).
std::string BuildCommonnessClasses(const WordList& list, const WordRanks& ranks,
                                   const KeyBytes& key = ScrambleKey, std::stop_token stop = {});

}  // namespace literak
