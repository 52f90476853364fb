/*
 * Wraps open, fstat and pread around one descriptor, with -1 standing for none. A move hands the
 * descriptor on and leaves -1 behind, so a single object closes it. A failed call becomes a
 * StorageError made from errno and the path.
 */
#include "file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "storage_error.h"

namespace literak {

FileDescriptor::~FileDescriptor() { Close(); }

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this check, a self-move would close the very file it is meant to keep.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

void FileDescriptor::Close() noexcept {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

FileDescriptor FileDescriptor::Open(const std::string& path, int flags) {
  int fd;
  do {
    fd = open(path.c_str(), flags | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw StorageError(errno, path);
  return FileDescriptor(fd, path);
}

struct stat FileDescriptor::Stat() const {
  struct stat info {};
  if (fstat(fd_, &info) != 0) throw StorageError(errno, path_);
  return info;
}

std::size_t FileDescriptor::ReadAt(char* into, std::size_t size, std::uint64_t offset) const {
  for (;;) {
    // pread takes its own offset and leaves the file position alone, so reads don't depend on
    // their order; a short count is returned as it is.
    const ssize_t n = pread(fd_, into, size, static_cast<off_t>(offset));
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw StorageError(errno, path_);
  }
}

}  // namespace literak
