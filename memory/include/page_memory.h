// PageMemory: memory of our own, straight from the kernel, for the large
// pieces of a word list (its text and its line offsets) and of a result
// list.
//
// The extended dictionary is 57 MB of text and 17 MB of line offsets, and a
// root search can find 30 MB of words. On a virtual machine the first touch
// of each 4 KB page costs several microseconds, far more than the work done
// on it, so this memory starts on a 2 MB boundary, asks for transparent huge
// pages, and is mapped in one call per step rather than page by page. The
// requests are hints: where the kernel refuses them, the memory still works
// and its pages fault in as they are used.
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

// True when the kernel hands out transparent huge pages to memory that asks
// for them (the system setting is "always" or "madvise"). Read once.
bool HugePagesEnabled();

// Maps a read-only range of the program (or of a mapped file) now, in one
// call, rather than on the first touch of each page.
void PrefaultReadOnly(const void* data, std::size_t bytes);

class PageMemory {
 public:
  PageMemory() = default;
  // Takes `bytes` (rounded up to whole pages) of zeroed address space on a
  // huge-page boundary, asking for huge pages when `huge_pages`. No memory
  // is committed until it is populated or touched. Throws std::bad_alloc
  // when there is no address space to be had.
  PageMemory(std::size_t bytes, bool huge_pages);
  ~PageMemory();
  PageMemory(PageMemory&& other) noexcept;
  PageMemory& operator=(PageMemory&& other) noexcept;
  PageMemory(const PageMemory&) = delete;
  PageMemory& operator=(const PageMemory&) = delete;

  char* data() const { return data_; }
  std::size_t size() const { return size_; }

  // Maps the bytes [from, to) now, in one call. Throws std::bad_alloc when
  // the kernel has no memory for them.
  void Populate(std::size_t from, std::size_t to);
  // Gives back everything after the first `bytes` (rounded up to a page;
  // one page is always kept).
  void ShrinkTo(std::size_t bytes);
  // Grows to at least `bytes`, by doubling: the pages written so far move to
  // the new place without being copied, and the new ones are populated.
  void GrowTo(std::size_t bytes);

 private:
  void Release() noexcept;

  char* data_ = nullptr;
  std::size_t size_ = 0;
  bool huge_pages_ = true;  // asked for once a mapping is large enough
};

}  // namespace literak
