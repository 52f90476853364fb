// StorageError: a word list's bytes could not be brought into memory. It
// carries what was being read and why, with the system's error number when
// the system gave one ("x.dict: No such file or directory").
#pragma once

#include <stdexcept>
#include <string>

namespace literak {

class StorageError : public std::runtime_error {
 public:
  // The cause is the system's text for `error_number`.
  StorageError(int error_number, const std::string& path);
  // A cause of our own ("not a regular file"); no error number.
  StorageError(const std::string& path, const std::string& cause);

  int error_number() const { return error_number_; }
  const std::string& path() const { return path_; }

 private:
  int error_number_ = 0;
  std::string path_;
};

}  // namespace literak
