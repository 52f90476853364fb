// TextPages: a text read from a file into fresh memory of its own.
//
// A dictionary borrowed from a file mapping is read through the file's page
// cache pages, and on a virtual machine the first touch of each of those
// 4 KB pages costs more than splitting the text it holds. Reading the same
// bytes into memory aligned for huge pages costs one copy in the kernel and
// a handful of page faults, so it is the faster load wherever the kernel
// gives transparent huge pages (HugePagesEnabled), and the slower one where
// it does not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace literak {

class TextPages {
 public:
  TextPages() = default;
  ~TextPages();
  TextPages(TextPages&& other) noexcept;
  TextPages& operator=(TextPages&& other) noexcept;
  TextPages(const TextPages&) = delete;
  TextPages& operator=(const TextPages&) = delete;

  // The `size` bytes at `offset` of the open file `fd`; nothing when the
  // file cannot be read or ends before them.
  static std::optional<TextPages> ReadFile(int fd, std::uint64_t offset, std::size_t size);

  std::string_view view() const { return {data_, size_}; }

 private:
  void Release();

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;
};

// True when the kernel hands out transparent huge pages to memory that asks
// for them (the system setting is "always" or "madvise").
bool HugePagesEnabled();

}  // namespace literak
