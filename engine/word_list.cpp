#include "word_list.h"

#include <cstring>
#include <limits>

#include "error.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {
namespace {

// Calls on_break(pos) for every byte that is NUL, LF or CR, in order, until
// on_break returns false. Examines 16 bytes a step where SSE2 is available:
// the dictionaries hold millions of short lines, and a search call per line
// would cost more than the scan itself.
template <class OnBreak>
void ForEachBreakByte(const char* data, std::size_t size, OnBreak&& on_break) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i nul = _mm_setzero_si128();
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; i + 16 <= size; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, nul),
                                      _mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr)));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    while (mask != 0) {
      if (!on_break(i + static_cast<std::size_t>(__builtin_ctz(mask)))) return;
      mask &= mask - 1;
    }
  }
#endif
  for (; i < size; ++i) {
    const char c = data[i];
    if ((c == '\0' || c == '\n' || c == '\r') && !on_break(i)) return;
  }
}

}  // namespace

void WordList::Borrow(std::string_view text) {
  owned_.clear();
  owned_.shrink_to_fit();
  text_ = text;
  Split();
}

void WordList::Take(std::string text) {
  owned_ = std::move(text);
  text_ = owned_;
  Split();
}

void WordList::Clear() {
  ends_.clear();
  ends_.shrink_to_fit();
  owned_.clear();
  owned_.shrink_to_fit();
  text_ = {};
}

std::string_view WordList::Line(std::size_t index) const {
  const std::size_t start = index == 0 ? 0 : ends_[index - 1] + BreakLength(ends_[index - 1]);
  return text_.substr(start, ends_[index] - start);
}

// A line starts at `start` and runs to the next NUL, LF or CR. CR LF is one
// break, and so are CR and LF alone; the text ends at its first NUL or at its
// end, and a break at the end gives no empty last line.
void WordList::Split() {
  ends_.clear();
  const char* data = text_.data();
  const std::size_t size = text_.size();
  if (size > std::numeric_limits<std::uint32_t>::max())
    throw Error("Dictionary too large");
  // Short words: about one line per ten bytes; reserving avoids regrowth.
  ends_.reserve(size / 8 + 1);
  std::size_t start = 0;
  bool stopped = false;
  ForEachBreakByte(data, size, [&](std::size_t pos) {
    if (pos < start) return true;  // the LF of a CR LF already stepped over
    ends_.push_back(static_cast<std::uint32_t>(pos));
    if (data[pos] == '\0') {
      stopped = true;
      // A NUL right at a line's start ends the text without a line.
      if (pos == start) ends_.pop_back();
      return false;
    }
    start = pos + 1;
    if (data[pos] == '\r' && start < size && data[start] == '\n') ++start;
    return true;
  });
  if (!stopped && start < size) ends_.push_back(static_cast<std::uint32_t>(size));
  ends_.shrink_to_fit();
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  WordList list;
  list.Borrow(text);
  std::vector<std::string_view> lines;
  lines.reserve(list.Count());
  list.ForEachLine([&](std::size_t, std::string_view line) { lines.push_back(line); });
  return lines;
}

}  // namespace literak
