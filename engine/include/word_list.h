// WordList: the lines of the loaded dictionary, still scrambled.
//
// The extended dictionary has over four million lines, so the list keeps the
// text in one piece and one end offset per line instead of a string per line.
// It is filled from a StoredText (storage/), which it keeps; whether those
// bytes are borrowed, owned or still arriving is storage's business.
//
// A list with a PreparedList (a built-in one) is taken in place instead: its
// bytes are borrowed where they lie, and the prepared list stands in for
// the table of line ends, so nothing is copied or built at load. Any other
// list may be handed its index later, from another thread (AttachIndex):
// searches that start after that use it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "offset_table.h"
#include "prepared_list.h"
#include "stored_text.h"

namespace literak {

class WordList {
 public:
  WordList() = default;
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;
  WordList(WordList&& other) noexcept;
  WordList& operator=(WordList&& other) noexcept;

  // Replaces the lines with those of `text`, split by the dictionary rule:
  // a line ends at CR LF, CR or LF; the first NUL (or the end) ends the text.
  // Bytes still arriving are split as they come. When the text cannot be
  // had (its StorageError), or there is no memory for the line offsets
  // (std::bad_alloc), the exception passes on and the list keeps what it
  // held. Throws Error for a text longer than kMaxTextBytes.
  void Take(StoredText text);
  // Takes the stored lines `text` (which must outlive the list) with their
  // prepared answers, built from exactly these bytes: lines ended by LF.
  void TakePrepared(std::string_view text, std::unique_ptr<const PreparedList> prepared);

  void Clear();
  std::size_t Count() const { return prepared_ ? prepared_->LineCount() : ends_.size(); }
  // The prepared list the list was taken with; nullptr for a list taken
  // with Take.
  const PreparedList* Prepared() const { return prepared_.get(); }
  // The list's index: the prepared list it was taken with, or the one
  // attached since; nullptr while it has none. It may be called while
  // another thread attaches one.
  const PreparedList* Index() const { return index_.load(std::memory_order_acquire); }
  // Gives the list `index`, built from exactly its lines, and keeps it for
  // as long as it keeps them. Any thread may call it, but no Take, Clear
  // or move may run meanwhile, and at most one index is attached.
  void AttachIndex(std::unique_ptr<const PreparedList> index);
  // The whole stored text, every line inside it.
  std::string_view Text() const { return text_; }
  // The stored line at `index` (0 <= index < Count()).
  std::string_view Line(std::size_t index) const;

  // Visits every line in order, f(index, line), faster than Line() per index.
  template <class F>
  void ForEachLine(F&& f) const {
    if (prepared_) {
      ForEachPreparedLine(f);
      return;
    }
    const char* data = text_.data();
    std::size_t start = 0;
    const std::size_t n = ends_.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t end = ends_[i];
      f(i, std::string_view(data + start, end - start));
      // The last line may end at the end of the text, with no break to skip.
      if (i + 1 < n) start = end + BreakLength(end);
    }
  }

 private:
  // A prepared list's lines all end with one LF (the last one may end at
  // the end of the text). A damaged index that counts more lines than the
  // text holds gets empty lines at its end, never a read past it.
  template <class F>
  void ForEachPreparedLine(F& f) const {
    const char* at = text_.data();
    const char* const end = at + text_.size();
    const std::size_t n = prepared_->LineCount();
    for (std::size_t i = 0; i < n; ++i) {
      const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
      const char* line_end = lf != nullptr ? static_cast<const char*>(lf) : end;
      f(i, std::string_view(at, static_cast<std::size_t>(line_end - at)));
      at = line_end < end ? line_end + 1 : end;
    }
  }

  void DropIndex();

  // Length of the line break at `end` (CR LF is 2, CR or LF 1); only called
  // for a line that has a successor, so `end` is inside the text.
  std::size_t BreakLength(std::size_t end) const {
    return (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') ? 2 : 1;
  }

  StoredText stored_;
  std::string_view text_;  // the part of stored_ before its end
  OffsetTable ends_;       // where each line ends: its break, or the end of the text
  std::unique_ptr<const PreparedList> prepared_;
  std::unique_ptr<const PreparedList> attached_;
  // prepared_ or attached_, published to searches on other threads.
  std::atomic<const PreparedList*> index_{nullptr};
};

// The line of `text` that starts at byte `start`, up to its LF or the
// text's end; empty for a start past the end (a damaged index or table).
std::string_view LineStartingAt(std::string_view text, std::size_t start);

}  // namespace literak
