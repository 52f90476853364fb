#include "growable_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

#include "page_mapping.h"

namespace literak::detail {

namespace {
constexpr std::size_t kFirstCapacity = std::size_t{64} << 10;
}  // namespace

// Each growth maps a fresh range aligned for huge pages (asking for them
// once it is large enough) and moves the pages already written to its start
// without copying them.
void* GrowMapping(void* data, std::size_t& capacity, std::size_t needed) {
  std::size_t grown = std::max(kFirstCapacity, capacity);
  while (grown < needed) grown *= 2;
  void* target = MapHugePageAligned(grown, /*reserve_only=*/false);
  if (data != nullptr &&
      mremap(data, capacity, capacity, MREMAP_MAYMOVE | MREMAP_FIXED, target) == MAP_FAILED) {
    munmap(target, grown);
    throw std::bad_alloc();
  }
  PopulateWritable(static_cast<char*>(target) + capacity, grown - capacity);
  capacity = grown;
  return target;
}

void ReleaseMapping(void* data, std::size_t capacity) {
  if (data != nullptr) munmap(data, capacity);
}

}  // namespace literak::detail
