/*
 * Tracks how much of one reserved block is mapped and how much counts as filled. Commit maps
 * memory ahead of the writes; Finish then fixes the size and trims the block.
 */
#include "offset_table.h"

#include <algorithm>
#include <utility>

namespace literak {

OffsetTable::OffsetTable(std::size_t max_count)
    : memory_(std::max<std::size_t>(max_count, 1) * sizeof(std::uint32_t), /*huge_pages=*/true) {}

OffsetTable::OffsetTable(OffsetTable&& other) noexcept
    : memory_(std::move(other.memory_)),
      size_(std::exchange(other.size_, 0)),
      committed_(std::exchange(other.committed_, 0)) {}

OffsetTable& OffsetTable::operator=(OffsetTable&& other) noexcept {
  if (this != &other) {
    memory_ = std::move(other.memory_);
    size_ = std::exchange(other.size_, 0);
    committed_ = std::exchange(other.committed_, 0);
  }
  return *this;
}

void OffsetTable::CommitMore(std::size_t count) {
  const std::size_t from = committed_ * sizeof(std::uint32_t);
  // Rounding up means a call maps steps of 524,288 entries (2 MB / 4 bytes); the cap keeps the
  // last step inside the reservation.
  const std::size_t to =
      std::min(memory_.size(), RoundUpTo(count * sizeof(std::uint32_t), kHugePageBytes));
  memory_.Populate(from, to);
  committed_ = to / sizeof(std::uint32_t);
}

void OffsetTable::Finish(std::size_t count) {
  size_ = count;
  memory_.ShrinkTo(count * sizeof(std::uint32_t));
  // Entries cut off by the shrink must not still count as mapped.
  committed_ = std::min(committed_, memory_.size() / sizeof(std::uint32_t));
}

}  // namespace literak
