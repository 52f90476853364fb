/*
 * Loads a stored dictionary by one of two routes: reading into huge pages that are moved into the
 * list, or mapping the file and lending the bytes to the list. Only the mapped route leaves
 * something for the destructor to release.
 */
#include "dictionary_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "text_pages.h"

namespace literak::find {
namespace {

// Closes a descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

DictionaryFile::~DictionaryFile() {
  if (mapped_ != nullptr) munmap(const_cast<char*>(mapped_), mapped_size_);
}

bool DictionaryFile::LoadInto(const std::string& path, WordList& list, std::string& error) {
  // The descriptor closes on every return below; a mapping stays valid without it.
  const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (fstat(file.fd, &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
    return false;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  // mmap refuses a zero length, so an empty file becomes an empty list here.
  if (size == 0) {
    list.Take(std::string());
    return true;
  }
  if (HugePagesEnabled()) {
    std::optional<TextPages> pages = TextPages::StartReading(file.fd, 0, size);
    if (pages && list.Take(std::move(*pages))) return true;
    error = "the file could not be read to its end";
    return false;
  }
  void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd, 0);
  if (p == MAP_FAILED) {
    error = std::strerror(errno);
    return false;
  }
  // Recorded before the list borrows, so that the destructor unmaps exactly what was lent.
  mapped_ = static_cast<const char*>(p);
  mapped_size_ = size;
  list.Borrow({mapped_, mapped_size_});
  return true;
}

}  // namespace literak::find
