// A dictionary file in the stored form, loaded into a word list. Where the
// system has transparent huge pages the file is read into them, the faster
// way on virtual machines (see text_pages.h); otherwise it is mapped
// read-only and the list borrows the mapping, so nothing is copied.
#pragma once

#include <string>

#include "word_list.h"

namespace literak::find {

class DictionaryFile {
 public:
  DictionaryFile() = default;
  ~DictionaryFile();
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;

  // Fills `list` with the lines of the file at `path`. The list may borrow
  // from this object, which must outlive it. On failure returns false with
  // the system's reason in `error`.
  bool LoadInto(const std::string& path, WordList& list, std::string& error);

 private:
  const char* mapped_ = nullptr;
  std::size_t mapped_size_ = 0;
};

}  // namespace literak::find
