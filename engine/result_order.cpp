/*
 * Puts search results in order along two paths. Vectors of words are rearranged in place, by a
 * stable comparison sort or by the order CommonnessOrder returns. GatheredResults instead keeps
 * all its words in one buffer and returns sorted indexes from a counting sort, leaving the words
 * where they are. For points and length both paths give the same order, so a change to one needs
 * the same change in the other.
 */
#include "result_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "word_ranks.h"

namespace literak {

namespace {

// Each word's key is looked up once, in CommonnessOrder; the words are
// then moved into their places.
template <class Word, class Text>
void SortByKey(std::vector<Word>& words, const WordRanks& ranks, Text text) {
  std::vector<std::uint64_t> ranked;
  std::vector<std::uint32_t> order;
  CommonnessOrder(
      words.size(), [&](std::size_t i) { return text(words[i]); }, ranks, ranked, order);
  std::vector<Word> sorted;
  sorted.reserve(words.size());
  // Each place has to occur in order exactly once, since a word is moved out when its place is
  // reached.
  for (const std::uint32_t place : order) sorted.push_back(std::move(words[place]));
  words = std::move(sorted);
}

}  // namespace

void SortByCommonness(std::vector<std::string>& words, const WordRanks& ranks) {
  // The explicit return type avoids a copy: a deduced one would be std::string.
  SortByKey(words, ranks, [](const std::string& w) -> std::string_view { return w; });
}

void SortResults(std::vector<ScoredWord>& words, SortOrder order, const WordRanks* ranks) {
  switch (order) {
    case SortOrder::List:
      return;
    case SortOrder::Points:
      std::stable_sort(words.begin(), words.end(), [](const ScoredWord& a, const ScoredWord& b) {
        // With -1 for a missing value, such a word comes after one worth 0 points.
        return a.points.value_or(-1) > b.points.value_or(-1);
      });
      return;
    case SortOrder::Length:
      std::stable_sort(words.begin(), words.end(), [](const ScoredWord& a, const ScoredWord& b) {
        return a.word.size() > b.word.size();
      });
      return;
    case SortOrder::Common:
      if (ranks)
        SortByKey(words, *ranks, [](const ScoredWord& w) -> std::string_view { return w.word; });
      return;
  }
}

// Adding "kot" and then "as" leaves the ends 3 and 5, so Word(1) starts at 3 and is 2 long.
void GatheredResults::Add(std::string_view word, std::optional<int> points) {
  text_.append(word);
  ends_.push_back(text_.size());
  points_.push_back(points ? *points : -1);
}

// The view points into the shared buffer, so a later Add may invalidate it. The index must be
// below Size().
std::string_view GatheredResults::Word(std::size_t index) const {
  const std::size_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(text_).substr(start, ends_[index] - start);
}

std::optional<int> GatheredResults::Points(std::size_t index) const {
  if (points_[index] < 0) return std::nullopt;
  return points_[index];
}

std::vector<std::size_t> GatheredResults::Sorted(SortOrder order) const {
  // Highest key first; a word without points has key 0.
  const auto key = [&](std::size_t i) -> std::size_t {
    switch (order) {
      case SortOrder::Points:
        // The shift by one takes the -1 of a word without points to 0 before the cast to an
        // unsigned type.
        return static_cast<std::size_t>(points_[i] + 1);
      case SortOrder::Length:
        return ends_[i] - (i == 0 ? 0 : ends_[i - 1]);
      case SortOrder::List:
      case SortOrder::Common:  // ordered by the caller, with the ranks
        break;
    }
    return 0;
  };
  std::size_t top = 0;
  for (std::size_t i = 0; i < Size(); ++i) top = std::max(top, key(i));
  // Where each key's words begin, by rank (top - key); ties keep the order
  // they were added in.
  std::vector<std::size_t> begin(top + 2, 0);
  // Counts go one slot to the right, so the running sum turns them into starts; the highest slot
  // is top + 1, hence top + 2 slots. Keys 3, 5, 3 give top 5 and ranks 2, 0, 2; the starts of
  // ranks 0 and 2 become 0 and 1, and the result is 1, 0, 2.
  for (std::size_t i = 0; i < Size(); ++i) ++begin[top - key(i) + 1];
  for (std::size_t rank = 1; rank < begin.size(); ++rank) begin[rank] += begin[rank - 1];
  std::vector<std::size_t> sorted(Size());
  for (std::size_t i = 0; i < Size(); ++i) sorted[begin[top - key(i)]++] = i;
  return sorted;
}

}  // namespace literak
