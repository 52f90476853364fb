#include "commonness_buckets.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {

thread_local CommonnessBuckets::Held CommonnessBuckets::kept_;

CommonnessBuckets::~CommonnessBuckets() {
  if (held_.Bytes() > kKeptBytes) return;
  held_.Clear();
  kept_ = std::move(held_);
}

void CommonnessBuckets::Held::Clear() {
  ranked.Clear();
  ranked_keys.clear();
  for (Bucket& bucket : buckets) {
    bucket.starts.clear();
    bucket.copies.Clear();
  }
}

std::size_t CommonnessBuckets::Held::Bytes() const {
  std::size_t bytes = ranked.Bytes() + ranked_keys.capacity() * sizeof ranked_keys[0];
  for (const Bucket& bucket : buckets)
    bytes += bucket.starts.capacity() * sizeof bucket.starts[0] + bucket.copies.Bytes();
  return bytes;
}

std::string_view CommonnessBuckets::LineAt(std::uint32_t start) const {
  const std::string_view rest = text_.substr(std::min<std::size_t>(start, text_.size()));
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

void CommonnessBuckets::AddStoredOtherwise(std::string_view stored_line, CommonnessClass of,
                                           std::uint32_t key, LineUnscrambler& unscramble) {
  const std::string_view word = unscramble(stored_line);
  if (of == CommonnessClass::Ranked)
    AddPlain(word, of, key);
  else
    held_.buckets[static_cast<std::size_t>(of)].copies.Add(word);
}

void CommonnessBuckets::AddPlain(std::string_view word, CommonnessClass of, std::uint32_t key) {
  if (of == CommonnessClass::Ranked) {
    // A damaged class table may call a word ranked that has no rank: it
    // goes after the ranked words, as a word seen in text.
    held_.ranked_keys.push_back(std::uint64_t{std::min(key, ranks_.SeenBaseKey())} << 32 |
                                held_.ranked.ends.size());
    held_.ranked.Add(word);
    return;
  }
  Bucket& bucket = held_.buckets[static_cast<std::size_t>(of) % held_.buckets.size()];
  if (!bucket.starts.empty()) {
    // Copied before this word, in their order; `word` may be the
    // unscrambler's buffer, so it is kept aside first.
    const std::string kept(word);
    LineUnscrambler unscramble(text_);
    for (const std::uint32_t start : bucket.starts) bucket.copies.Add(unscramble(LineAt(start)));
    bucket.starts.clear();
    bucket.starts.shrink_to_fit();
    bucket.copies.Add(kept);
    return;
  }
  bucket.copies.Add(word);
}

}  // namespace literak
