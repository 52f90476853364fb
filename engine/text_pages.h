// TextPages: a text read from a file into fresh memory of its own.
//
// A dictionary borrowed from a file mapping is read through the file's page
// cache pages, and on a virtual machine the first touch of each of those
// 4 KB pages costs more than splitting the text it holds. Reading the same
// bytes into memory aligned for huge pages costs one copy in the kernel and
// a handful of page faults, so it is the faster load wherever the kernel
// gives transparent huge pages (HugePagesEnabled), and the slower one where
// it does not.
//
// The bytes are read front to back on a thread of their own, so that the
// word list can split the first megabytes while the rest are still coming.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace literak {

class TextPages {
 public:
  TextPages() noexcept;
  ~TextPages();
  TextPages(TextPages&& other) noexcept;
  TextPages& operator=(TextPages&& other) noexcept;
  TextPages(const TextPages&) = delete;
  TextPages& operator=(const TextPages&) = delete;

  // Starts reading the `size` bytes at `offset` of the open file `fd` (which
  // the caller may close at once). Nothing when no reading can be started.
  static std::optional<TextPages> StartReading(int fd, std::uint64_t offset, std::size_t size);
  // The same, waiting for the end: nothing when the file cannot be read or
  // ends before the last byte.
  static std::optional<TextPages> ReadFile(int fd, std::uint64_t offset, std::size_t size);

  // Waits until the first `bytes` bytes (at most size()) have arrived, or
  // reading has failed; returns how many bytes have arrived, which is less
  // than asked only after a failure.
  std::size_t WaitFor(std::size_t bytes) const;
  // Waits for the end of reading; true when every byte arrived.
  bool Complete();

  std::size_t size() const { return size_; }
  // The whole text; read it only after Complete(), or up to WaitFor().
  std::string_view view() const { return {data_, size_}; }

 private:
  struct Reading;
  void Release();

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;
  std::unique_ptr<Reading> reading_;
};

// True when the kernel hands out transparent huge pages to memory that asks
// for them (the system setting is "always" or "madvise").
bool HugePagesEnabled();

}  // namespace literak
