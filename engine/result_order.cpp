/*
 * Sorts found words in place, always with a stable sort, so equal keys need no tie-break.
 */
#include "result_order.h"

#include <algorithm>

namespace literak {

void SortResults(std::vector<ScoredWord>& words, SortOrder order) {
  switch (order) {
    case SortOrder::List:
      return;
    case SortOrder::Points:
      std::stable_sort(words.begin(), words.end(), [](const ScoredWord& a, const ScoredWord& b) {
        // Missing points count as -1, so such a word lands below one worth 0.
        return a.points.value_or(-1) > b.points.value_or(-1);
      });
      return;
    case SortOrder::Length:
      std::stable_sort(words.begin(), words.end(), [](const ScoredWord& a, const ScoredWord& b) {
        return a.word.size() > b.word.size();
      });
      return;
  }
}

}  // namespace literak
