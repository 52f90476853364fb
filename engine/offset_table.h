// OffsetTable: the 32-bit offsets of a word list, filled once, front to back.
//
// The table reserves address space for the most offsets the text could need
// and maps memory in huge-page steps as the fill reaches it, then gives back
// the rest: one pass over the text, no copy, and memory for exactly one
// offset per line (see page_mapping.h for why the steps are huge pages).
#pragma once

#include <cstddef>
#include <cstdint>

namespace literak {

class OffsetTable {
 public:
  OffsetTable() = default;
  // Reserves room for up to `max_count` offsets; no memory is mapped yet.
  explicit OffsetTable(std::size_t max_count);
  ~OffsetTable();
  OffsetTable(OffsetTable&& other) noexcept;
  OffsetTable& operator=(OffsetTable&& other) noexcept;
  OffsetTable(const OffsetTable&) = delete;
  OffsetTable& operator=(const OffsetTable&) = delete;

  // Makes the entries below `count` (at most the reserved number) writable.
  void Commit(std::size_t count) {
    if (count > committed_) CommitMore(count);
  }
  // Ends the fill: the table holds its first `count` offsets, and the
  // memory past them goes back to the system.
  void Finish(std::size_t count);

  std::size_t size() const { return size_; }
  std::uint32_t* data() { return data_; }
  std::uint32_t operator[](std::size_t i) const { return data_[i]; }

 private:
  void CommitMore(std::size_t count);
  void Release();

  std::uint32_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t committed_ = 0;  // entries that are mapped
  std::size_t reserved_bytes_ = 0;
};

}  // namespace literak
