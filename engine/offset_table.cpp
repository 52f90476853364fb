#include "offset_table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

namespace literak {
namespace {

constexpr std::size_t kCommitStep = std::size_t{1} << 20;  // bytes mapped per call

std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

std::size_t RoundUp(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }

}  // namespace

OffsetTable::OffsetTable(std::size_t max_count) {
  reserved_bytes_ = RoundUp(std::max<std::size_t>(max_count, 1) * sizeof(std::uint32_t), PageSize());
  void* p = mmap(nullptr, reserved_bytes_, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<std::uint32_t*>(p);
}

OffsetTable::~OffsetTable() { Release(); }

OffsetTable::OffsetTable(OffsetTable&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      committed_(std::exchange(other.committed_, 0)),
      reserved_bytes_(std::exchange(other.reserved_bytes_, 0)) {}

OffsetTable& OffsetTable::operator=(OffsetTable&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    committed_ = std::exchange(other.committed_, 0);
    reserved_bytes_ = std::exchange(other.reserved_bytes_, 0);
  }
  return *this;
}

void OffsetTable::CommitMore(std::size_t count) {
  const std::size_t from = committed_ * sizeof(std::uint32_t);
  const std::size_t to = std::min(reserved_bytes_, RoundUp(count * sizeof(std::uint32_t), kCommitStep));
#ifdef MADV_POPULATE_WRITE
  // Only a hint: older kernels refuse it, and the pages then fault in as written.
  madvise(reinterpret_cast<char*>(data_) + from, to - from, MADV_POPULATE_WRITE);
#endif
  committed_ = to / sizeof(std::uint32_t);
}

void OffsetTable::Finish(std::size_t count) {
  size_ = count;
  const std::size_t keep = RoundUp(count * sizeof(std::uint32_t), PageSize());
  if (keep < reserved_bytes_) {
    // An empty table keeps one page, so that the mapping stays valid.
    const std::size_t kept = std::max(keep, PageSize());
    if (kept < reserved_bytes_) {
      munmap(reinterpret_cast<char*>(data_) + kept, reserved_bytes_ - kept);
      reserved_bytes_ = kept;
    }
  }
  committed_ = std::min(committed_, reserved_bytes_ / sizeof(std::uint32_t));
}

void OffsetTable::Release() {
  if (data_ != nullptr) munmap(data_, reserved_bytes_);
  data_ = nullptr;
  size_ = committed_ = reserved_bytes_ = 0;
}

void PrefaultReadOnly(const void* data, std::size_t size) {
#ifdef MADV_POPULATE_READ
  if (size == 0) return;
  const std::size_t page = PageSize();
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
