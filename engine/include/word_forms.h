// WordForms: which base forms (lemmas) each word of the built-in lists
// belongs to, and which lines of a list are the forms of a base. Read in
// place from the prepared bytes (resources/word_forms, linked into the
// program); nothing is copied or built at load.
//
// Stored form, little-endian:
//   header: "LTWFORM1", u32 base count, u32 standard lines, u32 extended
//           lines, u32 0, then five sections as (u32 offset, u32 size):
//           the base words, the extended list's bases of each line and
//           lines of each base, the same two for the standard list.
//   base words: u32 count, u32 block count, u32 offset of every 16th word,
//           then per word: a byte of letters shared with the word before
//           (0 at a block's start), a byte of letters that follow, those
//           letters (Windows-1250). Bases are in the lists' order.
//   sequence table (one record per line or per base, each an ascending
//           set of numbers): u32 records, u32 blocks, per block of 64
//           records (u32 data offset, u32 first number of the last
//           non-empty record before the block), then the records. A record
//           is a varint x: 0 for an empty set; else the first number is
//           the last record's first plus the zigzag value of (x - 1) >> 1,
//           and when (x - 1) & 1 a varint count - 2 follows, then the gaps
//           to each next number minus one.
// Every offset and number is checked against the bounds before it is
// followed: damaged bytes give a refusal at Open or empty answers, never a
// read outside the bytes.
//
// Plain C++: no system calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"

namespace literak {

class WordForms {
 public:
  static constexpr std::string_view kMagic = "LTWFORM1";
  static constexpr std::size_t kHeaderSize = 64;
  static constexpr std::size_t kSectionCount = 5;
  static constexpr std::size_t kBaseBlock = 16;
  static constexpr std::size_t kRecordBlock = 64;
  enum Section : std::size_t {
    kBaseWords = 0,
    kExtendedBases = 1,
    kExtendedLines = 2,
    kStandardBases = 3,
    kStandardLines = 4,
  };

  // The relation in `bytes`, which must stay in place; nothing, with the
  // reason in `problem`, when the bytes are not one or belong to lists of
  // other sizes.
  static std::optional<WordForms> Open(std::string_view bytes, std::size_t standard_lines,
                                       std::size_t extended_lines, std::string& problem);

  std::size_t BaseCount() const { return base_count_; }
  // The base's word in Windows-1250; empty for a number out of range.
  std::string BaseWord(std::uint32_t base) const;
  // The bases of the list's line, ascending (in the lists' order).
  void BasesOfLine(DictionaryKind list, std::uint32_t line, std::vector<std::uint32_t>& out) const;
  // The list's lines that are forms of the base, ascending.
  void LinesOfBase(DictionaryKind list, std::uint32_t base, std::vector<std::uint32_t>& out) const;

 private:
  struct Table {
    std::string_view data;  // the records
    std::string_view blocks;
    std::uint32_t records = 0;
    std::uint32_t limit = 0;  // every number is below it
  };
  static bool OpenTable(std::string_view section, std::uint32_t records, std::uint32_t limit,
                        Table& table);
  static void Read(const Table& table, std::uint32_t record, std::vector<std::uint32_t>& out);

  std::string_view base_words_;   // the words' bytes
  std::string_view base_blocks_;  // u32 offsets
  std::uint32_t base_count_ = 0;
  Table tables_[kSectionCount];
};

}  // namespace literak
