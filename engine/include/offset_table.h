// OffsetTable: the 32-bit offsets of a word list, filled once, front to back.
//
// The table reserves address space for the most offsets the text could need
// and has its memory mapped in huge-page steps as the fill reaches it, then
// gives back the rest: one pass over the text, no copy, and memory for
// exactly one offset per line. The memory comes from memory/ (PageMemory);
// the table itself asks the system for nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "page_memory.h"

namespace literak {

class OffsetTable {
 public:
  OffsetTable() = default;
  // Reserves room for up to `max_count` offsets; no memory is mapped yet.
  // Throws std::bad_alloc when there is no address space for them.
  explicit OffsetTable(std::size_t max_count);
  OffsetTable(OffsetTable&& other) noexcept;
  OffsetTable& operator=(OffsetTable&& other) noexcept;

  // Makes the entries below `count` (at most the reserved number) writable.
  void Commit(std::size_t count) {
    if (count > committed_) CommitMore(count);
  }
  // Ends the fill: the table holds its first `count` offsets, and the
  // memory past them goes back to the system.
  void Finish(std::size_t count);

  std::size_t size() const { return size_; }
  std::uint32_t* data() { return reinterpret_cast<std::uint32_t*>(memory_.data()); }
  std::uint32_t operator[](std::size_t i) const {
    return reinterpret_cast<const std::uint32_t*>(memory_.data())[i];
  }

 private:
  void CommitMore(std::size_t count);

  PageMemory memory_;
  std::size_t size_ = 0;
  std::size_t committed_ = 0;  // entries that are mapped
};

}  // namespace literak
