/*
 * Takes memory from the kernel with mmap and keeps it as one block, described by data_ and size_,
 * where size_ is a whole number of pages. The constructor and GrowTo both get their block from
 * MapAligned; Populate and ShrinkTo then work inside it, and Release gives it back. GrowTo may
 * move the block, so pointers taken from data() before it must be fetched again.
 */
#include "page_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <new>
#include <string>
#include <utility>

namespace literak {
namespace {

constexpr std::size_t kFirstGrowth = std::size_t{64} << 10;

// Maps `bytes` (a multiple of the system page) of anonymous memory starting
// on a huge-page boundary: one huge page more than asked, then the slack on
// either side of the first aligned address goes back.
char* MapAligned(std::size_t bytes, bool huge_pages) {
  // The extra huge page guarantees an aligned start with enough room behind it. For 1 MB, a
  // mapping from 5 MB to 8 MB is cut to 6 MB to 7 MB, and both ends are unmapped.
  const std::size_t padded = bytes + kHugePageBytes;
  void* raw = mmap(nullptr, padded, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUpTo(start, kHugePageBytes);
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + padded;
  if (end > aligned + bytes)
    munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
#ifdef MADV_HUGEPAGE
  // A block shorter than one huge page cannot hold one, so no advice is given for it.
  if (huge_pages && bytes >= kHugePageBytes)
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
#else
  (void)huge_pages;
#endif
  return reinterpret_cast<char*>(aligned);
}

}  // namespace

std::size_t SystemPageBytes() {
  static const auto bytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return bytes;
}

bool HugePagesEnabled() {
  // The setting reads like "always [madvise] never", the brackets around the
  // one in force.
  static const bool enabled = [] {
    // If the file cannot be read, the text stays empty and the answer is false.
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[always]") != std::string::npos ||
           text.find("[madvise]") != std::string::npos;
  }();
  return enabled;
}

void PrefaultReadOnly(const void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_READ
  if (bytes == 0) return;
  const std::size_t page = SystemPageBytes();
  // madvise needs a page-aligned start, so the range is widened down to its first page.
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + bytes;
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_READ);
#else
  (void)data;
  (void)bytes;
#endif
}

// Zero bytes still take one page, so a constructed block has a non-null address.
PageMemory::PageMemory(std::size_t bytes, bool huge_pages)
    : size_(RoundUpTo(std::max<std::size_t>(bytes, 1), SystemPageBytes())),
      huge_pages_(huge_pages) {
  if (size_ < bytes) throw std::bad_alloc();  // the rounding wrapped around
  data_ = MapAligned(size_, huge_pages);
}

PageMemory::~PageMemory() { Release(); }

// The source is left empty, so its destructor unmaps nothing.
PageMemory::PageMemory(PageMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      huge_pages_(other.huge_pages_) {}

PageMemory& PageMemory::operator=(PageMemory&& other) noexcept {
  // Without this test, a self-move would unmap the block and lose its contents.
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    huge_pages_ = other.huge_pages_;
  }
  return *this;
}

void PageMemory::Release() noexcept {
  if (data_ != nullptr) munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

void PageMemory::Populate(std::size_t from, std::size_t to) {
  to = std::min(to, size_);
  if (from >= to) return;
#ifdef MADV_POPULATE_WRITE
  const std::size_t page = SystemPageBytes();
  const std::size_t begin = from & ~(page - 1);
  // EINVAL: a kernel older than 5.14; the pages then fault in as used.
  if (madvise(data_ + begin, RoundUpTo(to, page) - begin, MADV_POPULATE_WRITE) != 0 &&
      (errno == ENOMEM || errno == EFAULT))
    throw std::bad_alloc();
#endif
}

void PageMemory::ShrinkTo(std::size_t bytes) {
  // With 4 KB pages, 5000 bytes keep 8192.
  const std::size_t kept = std::max(RoundUpTo(bytes, SystemPageBytes()), SystemPageBytes());
  if (data_ == nullptr || kept >= size_) return;
  munmap(data_ + kept, size_ - kept);
  size_ = kept;
}

void PageMemory::GrowTo(std::size_t bytes) {
  if (bytes <= size_ && data_ != nullptr) return;
  // A request for 200 KB on an empty block goes 64, 128, 256 KB.
  std::size_t grown = std::max(kFirstGrowth, size_);
  while (grown < bytes) grown *= 2;
  // The old block stays untouched until the move succeeds, so a failure here leaves the object as
  // it was.
  char* target = MapAligned(grown, huge_pages_);
  if (data_ != nullptr &&
      mremap(data_, size_, size_, MREMAP_MAYMOVE | MREMAP_FIXED, target) == MAP_FAILED) {
    munmap(target, grown);
    throw std::bad_alloc();
  }
  // The fields change before Populate runs, so if that throws, the object already owns the larger
  // block and will release it.
  const std::size_t old_size = data_ != nullptr ? size_ : 0;
  data_ = target;
  size_ = grown;
  Populate(old_size, grown);
}

}  // namespace literak
