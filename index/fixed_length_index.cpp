#include "fixed_length_index.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>
#include <string>

#include "column_blocks.h"
#include "column_condition.h"
#include "matchers.h"

namespace literak {
namespace {

using namespace column_blocks;

// Per length, the next kBlock words, column by column, and how many of them
// are there; a full block goes into the columns in one piece, and marks its
// bytes in the block maps.
struct Staging {
  std::vector<std::uint8_t> bytes;
  std::size_t words = 0;
  std::size_t written = 0;  // words already in the columns
};

// Marks in `bits` (a block map's word for this block) each distinct byte of
// a staged column once: a block of 64 words holds about 20 at a position.
void MarkBytes(const std::uint8_t* bytes, std::size_t words, const std::uint32_t* maps,
               std::uint64_t* bits, std::size_t map_words, std::uint64_t bit) {
  std::uint64_t present[4] = {0, 0, 0, 0};
  for (std::size_t j = 0; j < words; ++j)
    present[bytes[j] >> 6] |= std::uint64_t{1} << (bytes[j] & 63);
  for (std::size_t q = 0; q < 4; ++q)
    for (std::uint64_t set = present[q]; set != 0; set &= set - 1)
      bits[maps[q * 64 + static_cast<std::size_t>(std::countr_zero(set))] * map_words] |= bit;
}

}  // namespace

// The index's one shape of query on a group: its column conditions, each
// with the number of blocks it accepts, rarest first; and the first word of
// each block that every condition leaves, in list order.
struct FixedLengthIndex::Query {
  std::vector<Condition> conditions;
  std::vector<std::size_t> blocks;
};

FixedLengthIndex::FixedLengthIndex(const WordList& list, const KeyBytes& key)
    : list_(list), key_(key), groups_(kLongestColumnWord + 1) {
  LayOutGroups(CountWords());
  FillColumns();
}

FixedLengthIndex::Occurrences FixedLengthIndex::CountWords() {
  Occurrences occurs(groups_.size());
  for (std::size_t length = 0; length < groups_.size(); ++length)
    occurs[length].resize(length * 256);
  list_.ForEachLine([&](std::size_t i, std::string_view line) {
    const std::size_t length = line.size();
    if (length > kLongestColumnWord) {
      long_lines_.push_back(i);
      return;
    }
    Group& group = groups_[length];
    ++group.count;
    std::uint8_t* seen = occurs[length].data();
    for (std::size_t p = 0; p < length; ++p) seen[p * 256 + static_cast<std::uint8_t>(line[p])] = 1;
  });
  return occurs;
}

void FixedLengthIndex::LayOutGroups(const Occurrences& occurs) {
  for (std::size_t length = 0; length < groups_.size(); ++length) {
    Group& group = groups_[length];
    if (group.count == 0) continue;
    // A block read may run up to kBlock - 1 bytes past the last column.
    group.column_bytes = length * group.count + kBlock;
    group.columns = std::make_unique_for_overwrite<std::uint8_t[]>(group.column_bytes);
    std::fill_n(group.columns.get() + length * group.count, kBlock, std::uint8_t{0});
    // A block map for each byte that occurs at a position.
    group.map_words = (group.count + kBlock * 64 - 1) / (kBlock * 64);
    group.block_map.assign(length * 256, kNoMap);
    std::size_t maps = 0;
    for (std::size_t k = 0; k < length * 256; ++k)
      if (occurs[length][k] != 0) group.block_map[k] = static_cast<std::uint32_t>(maps++);
    group.block_bits.assign(maps * group.map_words, 0);
  }
}

void FixedLengthIndex::FillColumns() {
  std::vector<Staging> staging(groups_.size());
  for (std::size_t length = 0; length < groups_.size(); ++length)
    staging[length].bytes.resize(length * kBlock);
  const auto flush = [&](std::size_t length) {
    Staging& block = staging[length];
    if (block.words == 0) return;
    Group& group = groups_[length];
    const std::size_t index = block.written / kBlock;
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    std::uint64_t* bits = group.block_bits.data() + index / 64;
    for (std::size_t p = 0; p < length; ++p) {
      const std::uint8_t* bytes = block.bytes.data() + p * kBlock;
      std::copy_n(bytes, block.words, group.columns.get() + p * group.count + block.written);
      MarkBytes(bytes, block.words, group.block_map.data() + p * 256, bits, group.map_words, bit);
    }
    block.written += block.words;
    block.words = 0;
  };
  list_.ForEachLine([&](std::size_t, std::string_view line) {
    const std::size_t length = line.size();
    if (length > kLongestColumnWord) return;
    Staging& block = staging[length];
    std::uint8_t* at = block.bytes.data() + block.words;
    for (std::size_t p = 0; p < length; ++p) at[p * kBlock] = static_cast<std::uint8_t>(line[p]);
    if (++block.words == kBlock) flush(length);
  });
  for (std::size_t length = 0; length < groups_.size(); ++length) flush(length);
}

bool FixedLengthIndex::Serves(SearchMode mode) { return KindOf(mode).fixed_length_index; }

std::size_t FixedLengthIndex::Search(SearchMode mode, std::string_view input,
                                     const std::function<void(std::string_view)>& found) const {
  switch (mode) {
    case SearchMode::Pattern:
      return SearchWith<MatchPattern>(mode, input, found);
    case SearchMode::LetterGroupPattern:
      return SearchWith<MatchLetterGroups>(mode, input, found);
    case SearchMode::Anagram:
      return SearchWith<MatchAnagram>(mode, input, found);
    default:
      break;
  }
  throw std::invalid_argument("the fixed-length index does not answer this kind of search");
}

namespace {

using Found = std::function<void(std::string_view)>;
// The blocks of a group that hold, at `position`, a byte of `accepted`: the
// OR of those bytes' block maps, into `accepting`.
void AcceptingBlocks(const std::vector<std::uint32_t>& block_map,
                     const std::vector<std::uint64_t>& block_bits, std::size_t map_words,
                     std::size_t position, const LetterSet& accepted,
                     std::vector<std::uint64_t>& accepting) {
  std::fill(accepting.begin(), accepting.end(), 0);
  for (int b = 0; b < 256; ++b) {
    if (!accepted.Contains(static_cast<std::uint8_t>(b))) continue;
    const std::uint32_t map = block_map[position * 256 + static_cast<std::size_t>(b)];
    if (map == ~std::uint32_t{0}) continue;
    const std::uint64_t* bits = block_bits.data() + map * map_words;
    for (std::size_t w = 0; w < map_words; ++w) accepting[w] |= bits[w];
  }
}

}  // namespace

template <class Matcher>
std::size_t FixedLengthIndex::SearchWith(SearchMode mode, std::string_view input,
                                         const Found& found) const {
  const Matcher matcher(input, key_);
  const std::size_t length = input.size();
  if (length > kLongestColumnWord) return SearchLongWords(matcher, length, found);

  const Group& group = groups_[length];
  Query query;
  if (group.count == 0 || !PlanQuery(group, mode, input, query)) return 0;
  // Patterns and letter groups are decided by the columns alone; anagrams
  // are narrowed by them, and the matcher decides.
  const bool columns_decide = mode != SearchMode::Anagram;
  // Only the conditions' columns are read to count; every column to gather.
  const bool gathering = found || !columns_decide;
  const std::size_t ahead = BlocksAhead(gathering);

  const std::uint8_t* columns = group.columns.get();
  const std::size_t stride = group.count;
  std::string rows(kBlock * length, '\0');
  std::string plain;
  std::size_t count = 0;
  const std::span<const std::size_t> blocks = query.blocks;
  const Conditions conditions = query.conditions;
  for (std::size_t t = 0; t < blocks.size(); ++t) {
    const std::size_t first = blocks[t];
    if (t + ahead < blocks.size())
      Prefetch(columns + blocks[t + ahead], stride, length, conditions, gathering);
    const std::uint64_t candidates =
        Candidates(columns, stride, first, std::min(kBlock, group.count - first), conditions);
    if (!gathering) {
      count += static_cast<std::size_t>(std::popcount(candidates));
      continue;
    }
    const std::size_t n = GatherRows(columns + first, stride, length, candidates,
                                     columns_decide ? &key_ : nullptr, rows.data());
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view row(rows.data() + i * length, length);
      if (columns_decide) {
        ++count;
        if (found) found(row);
      } else if (matcher.Test(row)) {
        ++count;
        UnscrambleInto(row, plain, key_);
        if (found) found(plain);
      }
    }
  }
  return count;
}

template <class Matcher>
std::size_t FixedLengthIndex::SearchLongWords(const Matcher& matcher, std::size_t length,
                                              const Found& found) const {
  std::size_t count = 0;
  for (const std::size_t line : long_lines_) {
    const std::string_view stored = list_.Line(line);
    if (stored.size() != length || !matcher.Test(stored)) continue;
    ++count;
    if (found) found(UnscrambleWord(stored, key_));
  }
  return count;
}

// Turns the query's plain conditions into column conditions on `group`,
// rarest first, and keeps the blocks that all of them leave. False when a
// condition accepts no block: nothing can be found.
bool FixedLengthIndex::PlanQuery(const Group& group, SearchMode mode, std::string_view input,
                                 Query& query) const {
  std::vector<std::uint64_t> blocks(group.map_words, ~std::uint64_t{0});
  std::vector<std::uint64_t> accepting_blocks(group.map_words);
  for (const auto& [position, plain_set] : PlainConditions(mode, input)) {
    const LetterSet accepted = ScrambledAt(plain_set, position, key_);
    AcceptingBlocks(group.block_map, group.block_bits, group.map_words, position, accepted,
                    accepting_blocks);
    std::size_t accepting = 0;
    for (std::size_t w = 0; w < group.map_words; ++w) {
      blocks[w] &= accepting_blocks[w];
      accepting += static_cast<std::size_t>(std::popcount(accepting_blocks[w]));
    }
    if (accepting == 0) return false;
    query.conditions.emplace_back(accepting, ColumnCondition(position, accepted));
  }
  // The rarest condition first: most blocks then end after one column.
  std::stable_sort(query.conditions.begin(), query.conditions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  query.blocks = BlockStarts(blocks, group.count);
  return true;
}

std::size_t FixedLengthIndex::MemoryBytes() const {
  std::size_t bytes = long_lines_.capacity() * sizeof(std::size_t);
  for (const Group& group : groups_)
    bytes += group.column_bytes + group.block_map.capacity() * sizeof(std::uint32_t) +
             group.block_bits.capacity() * sizeof(std::uint64_t);
  return bytes;
}

}  // namespace literak
