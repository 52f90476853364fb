// StoredText: the bytes of a word list in memory, the one thing the word
// list is filled from.
//
// The text is borrowed (bytes that outlive it, such as the dictionaries
// linked into the program), owned (a string), or owned pages that a reader
// thread may still be filling (see text_reader.h). Whoever splits it asks
// WaitFor() before looking at bytes and Finish() at the end; for a borrowed
// or owned string both answer at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace literak {

// The longest text a word list takes: its line offsets are 32 bits wide. A
// text has at most one line per byte, so this is also the most lines, and
// the most words a search can find.
inline constexpr std::uint64_t kMaxTextBytes = std::numeric_limits<std::uint32_t>::max();

class StoredText {
 public:
  StoredText() noexcept;
  ~StoredText();
  StoredText(StoredText&& other) noexcept;
  StoredText& operator=(StoredText&& other) noexcept;
  StoredText(const StoredText&) = delete;
  StoredText& operator=(const StoredText&) = delete;

  // Bytes that must outlive the text and every list filled from it.
  static StoredText Borrowed(std::string_view bytes);
  static StoredText Owned(std::string bytes);

  const char* data() const;
  // The most bytes the text can have; it may end sooner (at a NUL found
  // while reading, or where reading failed).
  std::size_t size() const;

  // Waits until the first `bytes` bytes (at most size()) have arrived, or
  // reading has ended; returns how many have arrived, which is less than
  // asked only after the end.
  std::size_t WaitFor(std::size_t bytes) const;
  // Waits for the end of reading and returns the length of the text. Throws
  // the StorageError (or std::bad_alloc) that ended reading early.
  std::size_t Finish();

  // Waits for the whole text, then lets `rewrite(data, length)` change it
  // where it lies and return its new length, which is not longer; storage
  // uses it to turn a plain list into the stored form. A borrowed text is
  // copied first. Throws as Finish() does.
  void RewriteInPlace(const std::function<std::size_t(char*, std::size_t)>& rewrite);

  // How reading goes; storage's own (arrival.h).
  struct Arrival;

 private:
  friend class TextReading;

  enum class Kind { Borrowed, Owned, Pages };
  Kind kind_ = Kind::Borrowed;
  std::string_view borrowed_;
  std::string owned_;
  std::unique_ptr<Arrival> arrival_;  // the pages, and how reading goes
};

}  // namespace literak
