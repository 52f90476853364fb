// What the search benchmarks share: the percentile of the times measured and
// a view that only counts what a search finds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "search_view.h"

namespace literak::testing {

// The value `fraction` of the way up `values` once sorted (0.5: the median).
inline double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Counts only, as a batch's --count: a prepared list then counts without
// reading the words.
class CountingView : public SearchView {
 public:
  bool WantsWords() const override { return false; }
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view) override {}
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
};

}  // namespace literak::testing
