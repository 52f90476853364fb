// The steps of a query over words stored by column, 64 words a block
// (ColumnCondition::kBlock), as PreparedIndex keeps
// them: which blocks the block maps leave, asking for their cache lines
// before they are read, testing them, and copying the words found out of the
// columns. The columns of a group lie `stride` (its number of words) apart.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "column_condition.h"
#include "scramble.h"

namespace literak::column_blocks {

inline constexpr std::size_t kBlock = ColumnCondition::kBlock;

// A condition with the number of blocks it accepts (to test the rarest
// first).
using Condition = std::pair<std::size_t, ColumnCondition>;
// Handed on as spans: values the compiler keeps in registers across
// ColumnCondition::Block, where a reference to a query's vector would be
// read again after every call.
using Conditions = std::span<const Condition>;

// The first word of each block whose bit is set in `blocks`, in order, up to
// the group's `count` words.
inline std::vector<std::size_t> BlockStarts(std::span<const std::uint64_t> blocks,
                                            std::size_t count) {
  std::vector<std::size_t> starts;
  for (std::size_t w = 0; w < blocks.size(); ++w)
    for (std::uint64_t in_word = blocks[w]; in_word != 0; in_word &= in_word - 1) {
      const std::size_t first =
          (w * 64 + static_cast<std::size_t>(std::countr_zero(in_word))) * kBlock;
      if (first >= count) return starts;
      starts.push_back(first);
    }
  return starts;
}

// How many blocks ahead their lines are asked for: a block that is only
// counted takes a few nanoseconds, so several ahead; a block of words, one.
constexpr std::size_t BlocksAhead(bool gathering) { return gathering ? 1 : 4; }

// Asks for the cache lines of the block at `block` (its first word in the
// columns) before it is read: every column of it when its words are
// gathered, the conditions' columns when it is only counted. A block's 64
// bytes of a column may straddle two cache lines.
[[gnu::always_inline]] inline void Prefetch(const std::uint8_t* block, std::size_t stride,
                                            std::size_t length, Conditions conditions,
                                            bool gathering) {
  const auto fetch = [&](std::size_t position) {
    __builtin_prefetch(block + position * stride);
    __builtin_prefetch(block + position * stride + kBlock - 1);
  };
  if (gathering) {
    for (std::size_t p = 0; p < length; ++p) fetch(p);
  } else {
    for (const auto& [_, condition] : conditions) fetch(condition.position());
  }
}

// The words of the `words`-word block at `first` that every condition
// accepts, one bit each.
[[gnu::always_inline]] inline std::uint64_t Candidates(const std::uint8_t* columns,
                                                       std::size_t stride, std::size_t first,
                                                       std::size_t words, Conditions conditions) {
  std::uint64_t candidates = words == kBlock ? ~std::uint64_t{0} : (std::uint64_t{1} << words) - 1;
  for (const auto& [_, condition] : conditions) {
    candidates &= condition.Block(columns + condition.position() * stride + first);
    if (candidates == 0) break;
  }
  return candidates;
}

// Copies the `candidates` of the block at `block` into `rows`, one row of
// `length` bytes each, column by column, so that each column's cache line is
// read once for all of them; XORs each byte with `key` at its position
// (plain words) or with none (stored ones). Returns how many rows.
[[gnu::always_inline]] inline std::size_t GatherRows(const std::uint8_t* block, std::size_t stride,
                                                     std::size_t length, std::uint64_t candidates,
                                                     const KeyBytes* key, char* rows) {
  std::size_t picked[kBlock];
  std::size_t n = 0;
  for (; candidates != 0; candidates &= candidates - 1)
    picked[n++] = static_cast<std::size_t>(std::countr_zero(candidates));
  for (std::size_t p = 0; p < length; ++p) {
    const std::uint8_t* column = block + p * stride;
    const std::uint8_t k = key != nullptr ? (*key)[p % 3] : 0;
    for (std::size_t i = 0; i < n; ++i)
      rows[i * length + p] = static_cast<char>(column[picked[i]] ^ k);
  }
  return n;
}

}  // namespace literak::column_blocks
