#include "offset_table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace literak {

OffsetTable::OffsetTable(std::size_t count, std::size_t slack)
    : size_(count), capacity_(count + slack) {
  if (capacity_ == 0) return;
  const std::size_t bytes = capacity_ * sizeof(std::uint32_t);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (p != MAP_FAILED) {
    data_ = static_cast<std::uint32_t*>(p);
    mapped_ = true;
  } else {
    data_ = new std::uint32_t[capacity_];
  }
}

OffsetTable::~OffsetTable() { Release(); }

OffsetTable::OffsetTable(OffsetTable&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

OffsetTable& OffsetTable::operator=(OffsetTable&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

void OffsetTable::Release() {
  if (data_ == nullptr) return;
  if (mapped_)
    munmap(data_, capacity_ * sizeof(std::uint32_t));
  else
    delete[] data_;
  data_ = nullptr;
  size_ = 0;
  capacity_ = 0;
}

void PrefaultReadOnly(const void* data, std::size_t size) {
#ifdef MADV_POPULATE_READ
  if (size == 0) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
  // Only a hint: older kernels refuse it, and the pages then fault in as read.
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_READ);
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace literak
