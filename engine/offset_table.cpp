#include "offset_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <utility>

#include "page_mapping.h"

namespace literak {

OffsetTable::OffsetTable(std::size_t max_count) {
  reserved_bytes_ = RoundUpTo(std::max<std::size_t>(max_count, 1) * sizeof(std::uint32_t), SystemPageBytes());
  data_ = static_cast<std::uint32_t*>(MapHugePageAligned(reserved_bytes_, /*reserve_only=*/true));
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
  const std::size_t to = std::min(reserved_bytes_, RoundUpTo(count * sizeof(std::uint32_t), kHugePageBytes));
  PopulateWritable(reinterpret_cast<char*>(data_) + from, to - from);
  committed_ = to / sizeof(std::uint32_t);
}

void OffsetTable::Finish(std::size_t count) {
  size_ = count;
  const std::size_t keep = RoundUpTo(count * sizeof(std::uint32_t), SystemPageBytes());
  if (keep < reserved_bytes_) {
    // An empty table keeps one page, so that the mapping stays valid.
    const std::size_t kept = std::max(keep, SystemPageBytes());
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

}  // namespace literak
