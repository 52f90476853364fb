#include "text_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <utility>

#include "page_mapping.h"

namespace literak {

TextPages::~TextPages() { Release(); }

TextPages::TextPages(TextPages&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

TextPages& TextPages::operator=(TextPages&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

void TextPages::Release() {
  if (data_ != nullptr) munmap(data_, mapped_);
  data_ = nullptr;
  size_ = mapped_ = 0;
}

std::optional<TextPages> TextPages::ReadFile(int fd, std::uint64_t offset, std::size_t size) {
  TextPages pages;
  pages.mapped_ = RoundUpTo(std::max<std::size_t>(size, 1), SystemPageBytes());
  pages.data_ = static_cast<char*>(MapHugePageAligned(pages.mapped_, /*reserve_only=*/false));
  PopulateWritable(pages.data_, pages.mapped_);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = pread(fd, pages.data_ + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;  // an error, or the file ends early
    done += static_cast<std::size_t>(got);
  }
  pages.size_ = size;
  return pages;
}

bool HugePagesEnabled() {
  // The setting reads like "always [madvise] never", the brackets around
  // the one in force.
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(setting, text);
  return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

}  // namespace literak
