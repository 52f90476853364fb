// PreparedIndex: a word list's prepared index (prepared_format.h), read where
// it lies, answering every kind of search with the scan's words in list
// order while reading only the pages those words need:
// - pattern, letter groups and anagram: the words of the input's length,
//   narrowed by the block maps of each position's condition, then tested
//   64 at a time on the columns, and checked by the kind's matcher;
// - ending: the same in every group at least as long as the input, with
//   conditions on its last positions, gathered and put back in list order;
//   a count of up to four bytes, at any length, from the table of endings;
// - tiles: the tile words of the groups no longer than the rack, by their
//   sets of letters against the rack's, a word read only where the sets do
//   not decide;
// - word check: each word's own length and letters, as a pattern without '?';
// - root: the bitmaps (or line lists) of the input's bytes, intersected.
// Given the list's class table (commonness_classes.h), it hands each word's
// class with it to an order by commonness, and for the largest answers
// (patterns, a common letter's root) walks them in two steps: the words
// above the last class first, then the rest straight on.
//
// Plain C++: the index and the list are views of bytes that must outlive
// it; nothing is copied.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commonness_classes.h"
#include "letter_set.h"
#include "prepared_format.h"
#include "prepared_list.h"
#include "scramble.h"

namespace literak {

class PreparedIndex final : public PreparedList {
 public:
  // The index `index` of the stored list `list` (lines scrambled with
  // `key`), after the checks that cost nothing: its header, and that it was
  // built from a list of exactly this size and line count. Nothing, and
  // why in `problem`, for bytes that are not such an index: the list is
  // then scanned.
  static std::unique_ptr<PreparedIndex> Open(std::string_view index, std::string_view list,
                                             std::string& problem,
                                             const KeyBytes& key = ScrambleKey);

  std::size_t LineCount() const override { return line_count_; }
  std::span<const std::uint32_t> Checkpoints() const override { return checkpoints_; }
  bool Answer(const SearchQuery& query, ResultDelivery& sink) const override;

  // Whether the list holds exactly the bytes the index was built from; reads
  // the whole list, so it is the tests' check, not the load's.
  bool ListChecksumMatches() const;

  // Takes the class table of the list (commonness_classes.h), made with the
  // ranks file `ranks`: an order by commonness by those ranks then reads
  // each word's class from it. False, and why in `problem`, when it was
  // made for another list or other ranks; words are then looked up among
  // the ranks, as without it.
  bool TakeClasses(const CommonnessClasses& classes, std::string_view ranks, std::string& problem);
  bool HasClasses() const { return classes_.has_value(); }
  std::size_t Bytes() const { return index_.size(); }

 private:
  PreparedIndex(std::string_view index, std::string_view list, const KeyBytes& key)
      : index_(index), list_(list), key_(key) {}
  bool Lay(std::string& problem);

  // Per position, the plain bytes a query accepts there.
  using Conditions = std::vector<std::pair<std::size_t, LetterSet>>;
  template <class VisitBlock>
  // `gather`: the blocks' words will be read from all their columns.
  void ForEachCandidateBlock(std::size_t length, const Conditions& conditions,
                             VisitBlock&& visit_block, bool gather = false) const;
  template <class Visit>
  void ForEachCandidate(std::size_t length, const Conditions& conditions, Visit&& visit) const;
  // The words of the group that the conditions accept, when they decide
  // alone (a pattern's letters, an ending), counted without reading one.
  std::size_t CountCandidates(std::size_t length, const Conditions& conditions) const;
  template <class Matcher>
  void SameLength(std::string_view input, SearchMode mode, ResultDelivery& sink) const;
  void Ending(std::string_view input, LengthRange length, ResultDelivery& sink) const;
  // The lines that end in `plain` (1 to kEndingBytes bytes, none of them 0).
  std::size_t CountEnding(std::string_view plain) const;
  void Tiles(const Rack& rack, LengthRange length, ResultDelivery& sink) const;
  void Check(std::string_view input, ResultDelivery& sink) const;
  void Root(std::string_view input, LengthRange length, ResultDelivery& sink) const;

  // The stored word that starts at `start`, `length` bytes long.
  std::string_view WordAt(std::uint32_t start, std::size_t length) const {
    return list_.substr(start, length);
  }
  // Where word `j` of `group` starts in the list.
  // A damaged index gives a wrong word, never a read outside the list.
  std::uint32_t StartOf(const prepared::GroupEntry& group, std::size_t j) const {
    const prepared::StartBlock& block = start_blocks_[group.start_blocks + j / prepared::kBlock];
    std::uint32_t start = block.base + starts_[group.starts + j];
    if (block.wide != prepared::kNoMap)
      start = block.wide + j % prepared::kBlock < wide_starts_.size()
                  ? wide_starts_[block.wide + j % prepared::kBlock]
                  : 0;
    return start <= list_.size() ? start : 0;
  }
  // The class table when the delivery orders by the ranks it was made
  // with, else nullptr.
  const CommonnessClasses* ClassesFor(const ResultDelivery& sink) const;
  // The plain first byte of a stored line, 0 for an empty one.
  std::uint8_t FirstPlainByte(std::string_view stored) const {
    return stored.empty() ? 0 : static_cast<std::uint8_t>(stored[0] ^ key_[0]);
  }
  // Calls f(line, number) for each line of checkpoint block `block` whose
  // bit is set in `lines`.
  template <class F>
  void WalkBlock(std::size_t block, std::uint64_t lines, F&& f) const;
  // `found`: per word its start in the high 32 bits, then its class and
  // ranks' value from the class table (FoundWord).
  void DeliverInListOrder(std::vector<std::uint64_t>& found, ResultDelivery& sink) const;

  std::string_view index_;
  std::string_view list_;
  KeyBytes key_;
  std::size_t line_count_ = 0;
  std::uint64_t list_checksum_ = 0;
  std::span<const std::uint32_t> checkpoints_;
  std::span<const prepared::GroupEntry> groups_;
  std::span<const std::uint8_t> columns_;
  std::span<const std::uint16_t> starts_;
  std::span<const prepared::StartBlock> start_blocks_;
  std::span<const std::uint32_t> wide_starts_;
  std::span<const std::uint16_t> directory_;
  std::span<const std::uint64_t> block_bits_;
  std::span<const std::uint32_t> long_starts_;
  std::span<const prepared::RootEntry> root_table_;
  std::span<const std::uint64_t> root_bits_;
  std::span<const std::uint32_t> root_postings_;
  std::span<const prepared::EndingEntry> endings_;
  std::span<const std::uint32_t> tile_letters_;
  std::span<const std::uint32_t> tile_twice_;
  std::span<const std::uint16_t> tile_words_;
  std::span<const std::uint32_t> tile_bases_;
  std::span<const std::uint64_t> tile_checks_;
  std::optional<CommonnessClasses> classes_;
  std::string_view classes_ranks_;
};

}  // namespace literak
