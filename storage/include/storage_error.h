// StorageError: a word list's bytes could not be brought into memory. It
// carries what was being read and why, with the system's error number when
// the system gave one ("x.dict: No such file or directory"), and what kind
// of problem it was, so that a window can say it in its own language.
#pragma once

#include <stdexcept>
#include <string>

namespace literak {

enum class StorageProblem {
  System,              // the system refused: error_number() says why
  Folder,              // the path names a folder
  NotRegularFile,      // a FIFO, a device, a socket ...
  TooLarge,            // more than kMaxTextBytes
  CutShort,            // the file ended early while being read
  UnreadableEncoding,  // text in an encoding that cannot be read
};

class StorageError : public std::runtime_error {
 public:
  // The cause is the system's text for `error_number`.
  StorageError(int error_number, const std::string& path);
  // A cause of our own ("not a regular file"); no error number.
  StorageError(const std::string& path, StorageProblem problem, const std::string& cause);

  int error_number() const { return error_number_; }
  StorageProblem problem() const { return problem_; }
  const std::string& path() const { return path_; }

 private:
  int error_number_ = 0;
  StorageProblem problem_ = StorageProblem::System;
  std::string path_;
};

}  // namespace literak
