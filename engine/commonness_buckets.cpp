/*
 * Moves each bucket from line starts to copied words when it must, and hands emptied storage from
 * one object to the thread's next. A bucket holds starts or copies, not both: once it has copies,
 * later stored lines are unscrambled and copied too, which keeps arrival order.
 */
#include "commonness_buckets.h"

#include <string>
#include <utility>

#include "word_list.h"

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

// Counts capacity, not size, since clearing frees nothing.
std::size_t CommonnessBuckets::Held::Bytes() const {
  std::size_t bytes = ranked.Bytes() + ranked_keys.capacity() * sizeof ranked_keys[0];
  for (const Bucket& bucket : buckets)
    bytes += bucket.starts.capacity() * sizeof bucket.starts[0] + bucket.copies.Bytes();
  return bytes;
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
    // The place is read before the word is added, so it is the word's own index: key 7 for the
    // third word gives 7 << 32 | 2, and sorting puts equal keys in arrival order.
    held_.ranked_keys.push_back(std::uint64_t{key} << 32 | held_.ranked.ends.size());
    held_.ranked.Add(word);
    return;
  }
  Bucket& bucket = held_.buckets[static_cast<std::size_t>(of)];
  if (!bucket.starts.empty()) {
    // Copied before this word, in their order; `word` may be the
    // unscrambler's buffer, so it is kept aside first.
    const std::string kept(word);
    LineUnscrambler unscramble(text_);
    for (const std::uint32_t start : bucket.starts)
      bucket.copies.Add(unscramble(LineStartingAt(text_, start)));
    // Without this, Deliver would hand these words on twice, as copies and as starts.
    bucket.starts.clear();
    bucket.starts.shrink_to_fit();
    bucket.copies.Add(kept);
    return;
  }
  bucket.copies.Add(word);
}

}  // namespace literak
