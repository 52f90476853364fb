// FileDescriptor: the one owner of an open file descriptor. It closes the
// descriptor when it goes, on every way out, and its operations throw a
// StorageError naming the file and the system's reason.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace literak {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  // Opens `path` with open(2) `flags` (O_CLOEXEC is added).
  static FileDescriptor Open(const std::string& path, int flags);

  struct stat Stat() const;
  // Reads up to `size` bytes at `offset`; returns how many, 0 at the end of
  // the file. Retries when a signal interrupts the call.
  std::size_t ReadAt(char* into, std::size_t size, std::uint64_t offset) const;

  int get() const { return fd_; }
  const std::string& path() const { return path_; }

 private:
  FileDescriptor(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  void Close() noexcept;

  int fd_ = -1;
  std::string path_;  // for the error messages
};

}  // namespace literak
