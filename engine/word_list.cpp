#include "word_list.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "error.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {
namespace {

constexpr std::size_t kFillSlack = 8;
constexpr std::size_t kArrivalStep = std::size_t{1} << 20;

// The dictionaries hold millions of short lines, so the split below looks at
// 64 bytes a step (SSE2 compares where available): a search call per line
// would cost more than the scan itself.
//
// A line ends at every CR, and at every LF that does not follow a CR (the LF
// of a CR LF pair belongs to the break before it).

// The breaks of 64 bytes at a time, as bit masks (bit k for byte k).
struct Chunk {
  std::uint64_t ends;  // bytes that end a line
  std::uint64_t nul;   // NUL bytes
  bool cr_last;        // the last byte is a CR
};

constexpr std::size_t kChunk = 64;

inline Chunk ScanChunk(const char* p, bool cr_before) {
  std::uint64_t crs = 0, lfs = 0, nul = 0;
#if defined(__SSE2__)
  for (int k = 0; k < 4; ++k) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const auto shift = static_cast<unsigned>(16 * k);
    crs |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
               _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')))))
           << shift;
    lfs |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
               _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')))))
           << shift;
    nul |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
               _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128()))))
           << shift;
  }
#else
  for (std::size_t k = 0; k < kChunk; ++k) {
    crs |= std::uint64_t{p[k] == '\r'} << k;
    lfs |= std::uint64_t{p[k] == '\n'} << k;
    nul |= std::uint64_t{p[k] == '\0'} << k;
  }
#endif
  const std::uint64_t after_cr = (crs << 1) | (cr_before ? 1u : 0u);
  return {crs | (lfs & ~after_cr), nul, (crs >> 63) != 0};
}

// Writes the end of every line of the text up to its first NUL into
// `table`, shortens `size` to that NUL, and returns the number of lines. A
// chunk of 64 bytes ends about five dictionary lines, so eight entries are
// written without asking how many there are, and the count moves the pointer
// on: a loop per bit would mispredict its exit on nearly every chunk. Built
// twice, with and without the POPCNT instruction, and chosen when the
// program starts: the portable count is a library call per chunk.
//
// Text still `arriving` is split as it comes, a megabyte at a time; where
// it ends sooner than `size`, the text ends there.
__attribute__((target_clones("popcnt", "default"))) std::size_t FillLineEnds(
    const char* data, std::size_t& size, OffsetTable& table, const StoredText& arriving) {
  std::uint32_t* const first = table.data();
  std::uint32_t* out = first;
  std::size_t i = 0;
  bool cr_before = false;
  std::size_t ready = 0;
  for (; i + kChunk <= size; i += kChunk) {
    if (i + kChunk > ready) {
      ready = arriving.WaitFor(std::min(size, i + kArrivalStep));
      if (i + kChunk > ready) {
        size = ready;  // the rest goes through the loop below
        break;
      }
    }
    const Chunk chunk = ScanChunk(data + i, cr_before);
    if (chunk.nul != 0) {
      size = i + static_cast<std::size_t>(std::countr_zero(chunk.nul));
      break;  // the bytes before the NUL go through the loop below
    }
    table.Commit(static_cast<std::size_t>(out - first) + kChunk + kFillSlack);
    std::uint64_t ends = chunk.ends;
    const auto base = static_cast<std::uint32_t>(i);
    const int count = __builtin_popcountll(ends);
    for (int k = 0; k < 8; ++k, ends &= ends - 1)
      out[k] = base + static_cast<std::uint32_t>(std::countr_zero(ends));
    for (int k = 8; k < count; ++k, ends &= ends - 1)
      out[k] = base + static_cast<std::uint32_t>(std::countr_zero(ends));
    out += count;
    cr_before = chunk.cr_last;
  }
  table.Commit(static_cast<std::size_t>(out - first) + kChunk + 1);
  size = std::min(size, arriving.WaitFor(size));
  for (; i < size; ++i) {
    const char c = data[i];
    if (c == '\0') {
      size = i;
      break;
    }
    if (c == '\r' || (c == '\n' && !cr_before)) *out++ = static_cast<std::uint32_t>(i);
    cr_before = c == '\r';
  }
  if (size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r')
    *out++ = static_cast<std::uint32_t>(size);
  return static_cast<std::size_t>(out - first);
}

}  // namespace

// The first NUL ends the text, and a break at the end gives no empty last
// line. A text has at most one line per byte, plus a last one without a
// break; the table reserves that much and keeps what the lines use. Nothing
// of the list changes until the new lines are all in place.
void WordList::Take(StoredText text) {
  std::size_t size = text.size();
  if (size > kMaxTextBytes) throw Error("Dictionary too large");
  OffsetTable ends(size + 1 + kChunk + kFillSlack);
  const std::size_t count = FillLineEnds(text.data(), size, ends, text);
  // A text that stopped short of its end throws here.
  size = std::min(size, text.Finish());
  ends.Finish(count);
  ends_ = std::move(ends);
  stored_ = std::move(text);
  text_ = std::string_view(stored_.data(), size);
  DropIndex();
  prepared_.reset();
}

void WordList::TakePrepared(std::string_view text, std::unique_ptr<const PreparedList> prepared) {
  if (text.size() > kMaxTextBytes) throw Error("Dictionary too large");
  ends_ = OffsetTable();
  stored_ = StoredText::Borrowed(text);
  text_ = text;
  DropIndex();
  prepared_ = std::move(prepared);
  index_.store(prepared_.get(), std::memory_order_release);
}

void WordList::AttachIndex(std::unique_ptr<const PreparedList> index) {
  attached_ = std::move(index);
  index_.store(attached_.get(), std::memory_order_release);
}

void WordList::DropIndex() {
  index_.store(nullptr, std::memory_order_release);
  attached_.reset();
}

// A short owned string moves its bytes with it: the view is taken anew.
WordList::WordList(WordList&& other) noexcept
    : stored_(std::move(other.stored_)),
      text_(stored_.data(), other.text_.size()),
      ends_(std::move(other.ends_)),
      prepared_(std::move(other.prepared_)),
      attached_(std::move(other.attached_)),
      index_(other.index_.load(std::memory_order_acquire)) {
  other.index_.store(nullptr, std::memory_order_release);
  other.Clear();
}

WordList& WordList::operator=(WordList&& other) noexcept {
  if (this != &other) {
    const std::size_t size = other.text_.size();
    ends_ = std::move(other.ends_);
    stored_ = std::move(other.stored_);
    text_ = std::string_view(stored_.data(), size);
    DropIndex();
    prepared_ = std::move(other.prepared_);
    attached_ = std::move(other.attached_);
    index_.store(other.index_.load(std::memory_order_acquire), std::memory_order_release);
    other.index_.store(nullptr, std::memory_order_release);
    other.Clear();
  }
  return *this;
}

void WordList::Clear() {
  ends_ = OffsetTable();
  stored_ = StoredText();
  text_ = {};
  DropIndex();
  prepared_.reset();
}

std::string_view LineStartingAt(std::string_view text, std::size_t start) {
  const std::string_view rest = text.substr(std::min(start, text.size()));
#if defined(__SSE2__)
  // Most words are shorter than 16 bytes: their LF is found in one load.
  if (rest.size() >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rest.data()));
    const auto feeds =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
    if (feeds != 0) return rest.substr(0, static_cast<std::size_t>(std::countr_zero(feeds)));
  }
#endif
  return rest.substr(0, rest.find('\n'));
}

std::string_view WordList::Line(std::size_t index) const {
  if (prepared_) {
    // From the checkpoint before it, over at most 63 lines of a dozen bytes.
    // A damaged checkpoint gives a wrong line, never one outside the text.
    const char* const end = text_.data() + text_.size();
    const char* at =
        text_.data() +
        std::min<std::size_t>(prepared_->Checkpoints()[index / PreparedList::kCheckpointStep],
                              text_.size());
    for (std::size_t skip = index % PreparedList::kCheckpointStep; skip > 0 && at < end; --skip) {
      const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
      at = lf != nullptr ? static_cast<const char*>(lf) + 1 : end;
    }
    const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    const char* line_end = lf != nullptr ? static_cast<const char*>(lf) : end;
    return {at, static_cast<std::size_t>(line_end - at)};
  }
  const std::size_t start = index == 0 ? 0 : ends_[index - 1] + BreakLength(ends_[index - 1]);
  return text_.substr(start, ends_[index] - start);
}

}  // namespace literak
