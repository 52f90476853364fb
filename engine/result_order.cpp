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
  for (const std::uint32_t place : order) sorted.push_back(std::move(words[place]));
  words = std::move(sorted);
}

}  // namespace

void SortByCommonness(std::vector<std::string>& words, const WordRanks& ranks) {
  SortByKey(words, ranks, [](const std::string& w) -> std::string_view { return w; });
}

void SortResults(std::vector<ScoredWord>& words, SortOrder order, const WordRanks* ranks) {
  switch (order) {
    case SortOrder::List:
      return;
    case SortOrder::Points:
      std::stable_sort(words.begin(), words.end(), [](const ScoredWord& a, const ScoredWord& b) {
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

}  // namespace literak
