/*
 * Maps a regular file read-only and keeps the mapping until destruction, so views from bytes()
 * must not outlive the object.
 */
#include "mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace literak::find {

MappedFile::~MappedFile() {
  if (size_ > 0) munmap(const_cast<char*>(data_), size_);
}

bool MappedFile::Open(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = fstat(fd, &info) != 0 ? std::strerror(errno) : "not a regular file";
    close(fd);
    return false;
  }
  // A zero-length mmap fails, so an empty file opens successfully with an empty view and nothing
  // to unmap.
  if (info.st_size > 0) {
    void* p = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (p == MAP_FAILED) {
      error = std::strerror(errno);
      close(fd);
      return false;
    }
    data_ = static_cast<const char*>(p);
    size_ = static_cast<std::size_t>(info.st_size);
  }
  // The mapping keeps its own reference to the file, so the descriptor can go.
  close(fd);
  return true;
}

}  // namespace literak::find
