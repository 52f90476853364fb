// CommonnessBuckets: a search's words gathered for the order by commonness
// (word_ranks.h), a bucket per class, each in list order, so that only the
// ranked words are sorted; the rest keep the order they came in.
//
// A stored line (an ending's, a rack's, a rare letter's root search) is
// kept by its start in the list's text, 4 bytes a word, and unscrambled
// only when it is handed on; a word handed plain (read from an index's
// columns) is copied. The largest answers hand most words straight on
// (ResultDelivery::EndHigherClasses): a common letter's root search holds
// only its words above the last class here, and the patterns hold only
// their ranked words, in the index, as bare rows of one length.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scramble.h"
#include "word_list.h"
#include "word_ranks.h"

namespace literak {

class CommonnessBuckets {
 public:
  // `text`: the list's stored text, whose lines AddStored is given. The
  // storage is the one the thread's last buckets left, if any: a batch's
  // small answers then allocate nothing.
  explicit CommonnessBuckets(std::string_view text)
      : text_(text), held_(std::exchange(kept_, Held{})) {}
  // Leaves the storage to the thread's next buckets, emptied, unless a
  // large answer made it large.
  ~CommonnessBuckets();
  CommonnessBuckets(const CommonnessBuckets&) = delete;
  CommonnessBuckets& operator=(const CommonnessBuckets&) = delete;

  // Empties the buckets for the words that come next, keeping the storage.
  void Clear() { held_.Clear(); }

  // A stored line of the text, which must end with an LF or the text, of
  // class `of` (and key `key`, for a ranked one); a ranked one is
  // unscrambled with `unscramble` and copied. Inline: a root search passes
  // most of its words here.
  void AddStored(std::string_view stored_line, CommonnessClass of, std::uint32_t key,
                 LineUnscrambler& unscramble) {
    if (of != CommonnessClass::Ranked) {
      Bucket& bucket = held_.buckets[static_cast<std::size_t>(of)];
      if (bucket.copies.ends.empty()) {
        bucket.starts.push_back(static_cast<std::uint32_t>(stored_line.data() - text_.data()));
        return;
      }
    }
    AddStoredOtherwise(stored_line, of, key, unscramble);
  }
  // A plain word of class `of`; `key` (WordRanks::KeyOf) matters only for a
  // ranked one.
  void AddPlain(std::string_view word, CommonnessClass of, std::uint32_t key);

  // Calls append(plain word) for every word in the order: the ranked words
  // by key, ties in the order they came, then each other class in turn.
  template <class Append>
  void Deliver(LineUnscrambler& unscramble, Append&& append);

 private:
  // Words copied, in order.
  struct Copies {
    std::string text;
    std::vector<std::size_t> ends;
    void Add(std::string_view word) {
      text += word;
      ends.push_back(text.size());
    }
    std::string_view Word(std::size_t i) const {
      const std::size_t begin = i == 0 ? 0 : ends[i - 1];
      return std::string_view(text).substr(begin, ends[i] - begin);
    }
    void Clear() {
      text.clear();
      ends.clear();
    }
    std::size_t Bytes() const { return text.capacity() + ends.capacity() * sizeof ends[0]; }
  };
  // A class's words: stored lines by their starts, until a plain word
  // comes, which turns them into copies first, so that the order holds.
  struct Bucket {
    std::vector<std::uint32_t> starts;
    Copies copies;
  };
  // Everything a search's words are held in.
  struct Held {
    Copies ranked;
    std::vector<std::uint64_t> ranked_keys;  // key, then the word's place in ranked
    std::array<Bucket, 3> buckets;           // by CommonnessClass, but the ranked one
    void Clear();
    std::size_t Bytes() const;
  };
  // Storage past this is given back when the buckets go.
  static constexpr std::size_t kKeptBytes = std::size_t{4} << 20;
  static thread_local Held kept_;

  // A ranked line, or one for a bucket that holds copies.
  void AddStoredOtherwise(std::string_view stored_line, CommonnessClass of, std::uint32_t key,
                          LineUnscrambler& unscramble);
  std::string_view text_;
  Held held_;
};

template <class Append>
void CommonnessBuckets::Deliver(LineUnscrambler& unscramble, Append&& append) {
  std::sort(held_.ranked_keys.begin(), held_.ranked_keys.end());
  for (const std::uint64_t keyed : held_.ranked_keys)
    append(held_.ranked.Word(static_cast<std::uint32_t>(keyed)));
  for (const CommonnessClass of :
       {CommonnessClass::SeenBase, CommonnessClass::Seen, CommonnessClass::Other}) {
    const Bucket& bucket = held_.buckets[static_cast<std::size_t>(of)];
    for (std::size_t i = 0; i < bucket.copies.ends.size(); ++i) append(bucket.copies.Word(i));
    const std::vector<std::uint32_t>& starts = bucket.starts;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      // The lines lie far apart in a large list: each is asked for well
      // before it is read, so that many are on their way at once.
      constexpr std::size_t kAhead = 48;
      if (i + kAhead < starts.size()) __builtin_prefetch(text_.data() + starts[i + kAhead]);
      append(unscramble(LineStartingAt(text_, starts[i])));
    }
  }
}

}  // namespace literak
