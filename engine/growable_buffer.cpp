#include "growable_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace literak::detail {

namespace {
constexpr std::size_t kFirstCapacity = std::size_t{1} << 20;

void Populate(void* begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  // Only a hint: older kernels refuse it, and the pages then fault in as used.
  madvise(begin, size, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)size;
#endif
}
}  // namespace

void* GrowMapping(void* data, std::size_t& capacity, std::size_t needed) {
  std::size_t grown = std::max(kFirstCapacity, capacity);
  while (grown < needed) grown *= 2;
  void* moved = data == nullptr
                    ? mmap(nullptr, grown, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                    : mremap(data, capacity, grown, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) throw std::bad_alloc();
  Populate(static_cast<char*>(moved) + capacity, grown - capacity);
  capacity = grown;
  return moved;
}

void ReleaseMapping(void* data, std::size_t capacity) {
  if (data != nullptr) munmap(data, capacity);
}

}  // namespace literak::detail
