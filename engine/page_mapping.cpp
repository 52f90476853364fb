/*
 * Wraps the kernel calls that reserve aligned memory and map its pages early. Running out of
 * address space is the one failure reported; the results of the advice calls are ignored, since
 * they affect speed alone.
 */
#include "page_mapping.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace literak {

std::size_t SystemPageBytes() {
  static const auto bytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return bytes;
}

void* MapHugePageAligned(std::size_t bytes, bool reserve_only) {
  // Map one huge page more than asked, then give back the slack on either
  // side of the first aligned address.
  const std::size_t padded = bytes + kHugePageBytes;
  // MAP_NORESERVE keeps a large reservation, of which little may be used, from being charged
  // against swap.
  const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (reserve_only ? MAP_NORESERVE : 0);
  void* raw = mmap(nullptr, padded, PROT_READ | PROT_WRITE, flags, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUpTo(start, kHugePageBytes);
  // For 4 MB mapped at address 3 MB, the padded range is 3 to 9 MB: this drops 3 to 4, the next
  // step 8 to 9.
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + padded;
  if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
#ifdef MADV_HUGEPAGE
  if (bytes >= kHugePageBytes) madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(aligned);
}

void PopulateWritable(void* begin, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (bytes > 0) madvise(begin, bytes, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)bytes;
#endif
}

void PrefaultReadOnly(const void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_READ
  if (bytes == 0) return;
  const std::size_t page = SystemPageBytes();
  // madvise needs a page-aligned start, so the range grows downwards: with 4 KB pages, 0x1234
  // becomes 0x1000.
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + bytes;
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_READ);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace literak
