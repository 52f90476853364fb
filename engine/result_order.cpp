#include "result_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "word_ranks.h"

namespace literak {

namespace {

// Each word's key is looked up once, then the keys are sorted with the
// words' places: a word is read once, not at every comparison.
template <class Word, class Text>
void SortByKey(std::vector<Word>& words, const WordRanks& ranks, Text text) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> keys;
  keys.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    keys.emplace_back(ranks.KeyOf(text(words[i])), static_cast<std::uint32_t>(i));
  // The place breaks ties: list order.
  std::sort(keys.begin(), keys.end());
  std::vector<Word> sorted;
  sorted.reserve(words.size());
  for (const auto& key : keys) sorted.push_back(std::move(words[key.second]));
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
