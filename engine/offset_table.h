// OffsetTable: a fixed number of 32-bit offsets in memory that is mapped in
// one go. The word list of the extended dictionary needs about 17 MB of
// offsets; faulting that in page by page costs tens of milliseconds on a
// virtual machine, several times the work of filling it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace literak {

class OffsetTable {
 public:
  OffsetTable() = default;
  // Room for `count` offsets, plus `slack` more that a writer may scribble
  // on past the end.
  explicit OffsetTable(std::size_t count, std::size_t slack = 0);
  ~OffsetTable();
  OffsetTable(OffsetTable&& other) noexcept;
  OffsetTable& operator=(OffsetTable&& other) noexcept;
  OffsetTable(const OffsetTable&) = delete;
  OffsetTable& operator=(const OffsetTable&) = delete;

  std::size_t size() const { return size_; }
  std::uint32_t* data() { return data_; }
  std::uint32_t operator[](std::size_t i) const { return data_[i]; }

 private:
  void Release();

  std::uint32_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool mapped_ = false;
};

// Asks the system to map a read-only range of the executable (or of a mapped
// file) now, in one call, rather than on the first touch of each page.
void PrefaultReadOnly(const void* data, std::size_t size);

}  // namespace literak
