// Page mappings for the large tables of the engine and the result list.
//
// The extended dictionary needs about 17 MB of line offsets, and a root
// search can find 30 MB of words. On a virtual machine the first touch of
// each 4 KB page costs several microseconds, far more than the work done on
// it, so these tables live in memory aligned for 2 MB transparent huge pages
// and are mapped in a single call rather than page by page. Everything here
// is a hint to the kernel: where it is refused, the memory still works and
// its pages fault in as they are used.
#pragma once

#include <cstddef>

namespace literak {

// The size of a transparent huge page on x86-64 and most ARM kernels.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Rounds `bytes` up to a multiple of `step`, a power of two.
constexpr std::size_t RoundUpTo(std::size_t bytes, std::size_t step) {
  return (bytes + step - 1) & ~(step - 1);
}

std::size_t SystemPageBytes();

// Maps `bytes` (a multiple of the system page) of zeroed, writable anonymous
// memory starting on a huge-page boundary, with no memory committed yet, and
// asks for huge pages. Throws std::bad_alloc when the address space is
// exhausted. Unmap with munmap(data, bytes).
void* MapHugePageAligned(std::size_t bytes, bool reserve_only);

// Maps a writable range now, in one call.
void PopulateWritable(void* begin, std::size_t bytes);

// Maps a read-only range of the executable (or of a mapped file) now, in one
// call, rather than on the first touch of each page.
void PrefaultReadOnly(const void* data, std::size_t bytes);

}  // namespace literak
