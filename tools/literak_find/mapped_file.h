// A dictionary file mapped read-only into memory, so that a word list can
// borrow its bytes instead of copying tens of megabytes.
#pragma once

#include <string>
#include <string_view>

namespace literak::find {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Maps `path`; on failure returns false with the system's reason in `error`.
  bool Open(const std::string& path, std::string& error);
  std::string_view bytes() const { return {data_, size_}; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace literak::find
