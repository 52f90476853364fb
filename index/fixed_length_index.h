// FixedLengthIndex: answers the searches that accept only words exactly as
// long as the input (pattern, letter groups, anagram) without reading every
// line of the WordList, with the same words in the same (list) order as the
// scan of the search run.
//
// The shape, and why:
// - Words are grouped by length. The three matchers accept no word of
//   another length, so a query looks at one group only: a 12-letter pattern
//   reads the 471 thousand words of that length instead of 4.3 million lines.
// - Within a group the words are stored by column: column p holds byte p of
//   every word of the group, in list order. A known letter is then one
//   compare over a contiguous run of bytes, 16 words at a time, and a group's
//   words keep the list's order, so no sorting or merging is needed. The
//   columns take one byte per letter, as the list does (53 MB for the
//   extended list). Posting lists per (length, position, letter) would
//   answer a single rare letter without reading a column, but take four
//   bytes per letter of every word (over 200 MB); rows of fixed width would
//   read a whole word to test one byte of it.
// - A column scan alone still reads a few hundred kilobytes for every
//   query. So each (position, byte) also keeps a block map: one bit per
//   block of 64 words, set when some word of the block holds that byte
//   there. A query ANDs the maps of its conditions and reads the columns
//   only in the blocks that are left, testing the condition with the
//   fewest blocks first, so that most blocks end after one column. The
//   maps cost 6 MB on the extended list; on 10,000 crossword patterns they
//   brought the median count from about 110 to 25 microseconds.
// - Building reads the list twice: once to count the words of each length
//   and note which bytes occur where, once to fill the columns. Each word goes into a
//   small staging block of its length, which is copied into the columns and
//   marked in the block maps 64 words at a time.
// - Anagrams compare sets of distinct letters, not counts, so the condition
//   at every position is "one of the input's letters"; the columns narrow the
//   group to words made only of those letters.
// - For patterns and letter groups the column conditions are the matcher's
//   rule itself, one position at a time, so a count needs no word at all;
//   for anagrams the columns only narrow, and the engine's matcher decides.
// - Bytes stay scrambled, as the word list keeps them (the key restarts at
//   every word, so column p is scrambled with one key byte throughout); only
//   the words found are unscrambled.
// - Words longer than kLongestColumnWord are kept apart as line numbers and
//   tested one by one: a list with a few very long lines must not make the
//   index allocate a column (and its byte counts) per position of them.
//
// The index reads the WordList only while it is built and for long words;
// the list must outlive it and stay unchanged. Plain C++: no system calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "scramble.h"
#include "search_run.h"
#include "word_list.h"

namespace literak {

class FixedLengthIndex {
 public:
  // Words up to this length are stored by column.
  static constexpr std::size_t kLongestColumnWord = 64;

  // Builds the index over `list`, whose lines are scrambled with `key`.
  explicit FixedLengthIndex(const WordList& list, const KeyBytes& key = ScrambleKey);
  FixedLengthIndex(const FixedLengthIndex&) = delete;
  FixedLengthIndex& operator=(const FixedLengthIndex&) = delete;

  // Whether Search answers `mode`: pattern, letter groups and anagram.
  static bool Serves(SearchMode mode);

  // Calls `found` with each plain word that ScanWordList(mode, input, ...)
  // would append, in the same order, and returns their number; with no
  // `found`, only counts them. `input` is taken as the scan takes it:
  // unchecked, so an input the search run would refuse still gets the
  // scan's answer. `mode` must be one that Serves.
  std::size_t Search(SearchMode mode, std::string_view input,
                     const std::function<void(std::string_view)>& found) const;

  // Bytes held by the index (columns, block maps and long-word lines).
  std::size_t MemoryBytes() const;

 private:
  // The words of one length, column by column.
  struct Group {
    std::size_t count = 0;
    std::unique_ptr<std::uint8_t[]> columns;  // length * count bytes, and a block's padding
    std::size_t column_bytes = 0;
    // Per position and byte: which blocks of 64 words hold that byte
    // there, map_words words of bits at block_bits[block_map[...] *
    // map_words], or kNoMap for a byte that never stands there.
    std::vector<std::uint32_t> block_map;
    std::vector<std::uint64_t> block_bits;
    std::size_t map_words = 0;
  };
  static constexpr std::uint32_t kNoMap = ~std::uint32_t{0};

  // Building, in three steps: the first pass counts the words of each length
  // and notes which bytes stand where (per length, one flag per position and
  // byte); then each group gets its columns and block maps; the second pass
  // fills them.
  using Occurrences = std::vector<std::vector<std::uint8_t>>;
  Occurrences CountWords();
  void LayOutGroups(const Occurrences& occurs);
  void FillColumns();

  // Searching, in steps: a word too long for the columns is tested line by
  // line; otherwise the query's column conditions pick the blocks of its
  // group to read, and each of those blocks is counted or gathered.
  struct Query;
  template <class Matcher>
  std::size_t SearchWith(SearchMode mode, std::string_view input,
                         const std::function<void(std::string_view)>& found) const;
  template <class Matcher>
  std::size_t SearchLongWords(const Matcher& matcher, std::size_t length,
                              const std::function<void(std::string_view)>& found) const;
  bool PlanQuery(const Group& group, SearchMode mode, std::string_view input, Query& query) const;

  const WordList& list_;
  KeyBytes key_;
  std::vector<Group> groups_;            // indexed by length, 0 to kLongestColumnWord
  std::vector<std::size_t> long_lines_;  // lines longer than that, in list order
};

}  // namespace literak
