// The fixed-length index on the built-in extended list: how long it takes
// to build, and 10,000 crossword-shaped patterns (lengths 3 to 15, one to
// four known letters) answered from it, side by side with the scan that a
// single search runs for a sample of the same patterns.
//
// BM_CrosswordPatterns times each query alone and reports the median and the
// 99th percentile in microseconds ("median_us", "p99_us"), with the words
// handed to a consumer that copies them (Words) or counted only (Count).
// BM_PreparedPatterns answers the same patterns as a batch of literak-find
// now does on a built-in list: from the list's prepared index, through the
// search run's delivery, nothing built first.
// BM_ScanSample runs ScanWordList on every 200th of the same patterns; the
// ratio of the two per-query times is what the index gains.
//
// Run: build/bin/index-benchmark [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "dictionary.h"
#include "embedded_resources.h"
#include "extended_list.h"
#include "fixed_length_index.h"
#include "random_queries.h"
#include "search_run.h"
#include "word_list.h"

namespace literak {
namespace {

constexpr std::size_t kPatterns = 10000;
constexpr std::size_t kScanEvery = 200;

const WordList& Extended() { return testing::ExtendedList(); }

const FixedLengthIndex& ExtendedIndex() {
  static const FixedLengthIndex index(Extended());
  return index;
}

const std::vector<std::string>& Patterns() {
  static const auto patterns = testing::CrosswordPatterns(Extended(), kPatterns, 16);
  return patterns;
}

void BM_BuildIndexExtended(benchmark::State& state) {
  const WordList& list = Extended();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const FixedLengthIndex index(list);
    bytes = index.MemoryBytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["index_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_BuildIndexExtended)->Unit(benchmark::kMillisecond)->UseRealTime();

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Times `answer(pattern)` alone for every pattern in each iteration, and
// reports the median and the 99th percentile in microseconds and the words
// found.
template <class Answer>
void TimeEachPattern(benchmark::State& state, const Answer& answer) {
  const auto& patterns = Patterns();
  std::vector<double> micros(patterns.size());
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      found += answer(patterns[i]);
      micros[i] =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count();
    }
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["words_found"] = static_cast<double>(found);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * patterns.size()));
}

void BM_CrosswordPatterns(benchmark::State& state) {
  const bool words = state.range(0) != 0;
  const FixedLengthIndex& index = ExtendedIndex();
  std::string consumer;
  const std::function<void(std::string_view)> copy = [&](std::string_view word) {
    consumer.append(word);
    consumer += '\n';
  };
  TimeEachPattern(state, [&](const std::string& pattern) {
    consumer.clear();
    return index.Search(SearchMode::Pattern, pattern, words ? copy : nullptr);
  });
}
BENCHMARK(BM_CrosswordPatterns)
    ->ArgName("words")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

class CountingView : public SearchView {
 public:
  // Counts only: a prepared list then counts without reading the words.
  bool WantsWords() const override { return false; }
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view) override {}
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
};

// Copies the words found, or only counts them.
class CopyingView : public CountingView {
 public:
  explicit CopyingView(std::string& consumer) : consumer_(consumer) {}
  bool WantsWords() const override { return true; }
  void AppendResult(std::string_view word) override {
    consumer_.append(word);
    consumer_ += '\n';
  }

 private:
  std::string& consumer_;
};

void BM_PreparedPatterns(benchmark::State& state) {
  const bool words = state.range(0) != 0;
  const WordList& list = Extended();
  std::string consumer;
  TimeEachPattern(state, [&](const std::string& pattern) {
    consumer.clear();
    CopyingView copying(consumer);
    CountingView counting;
    SearchView& view = words ? static_cast<SearchView&>(copying) : counting;
    SearchRequest request;
    request.input = pattern;
    return SearchWords(request, list, nullptr, view);
  });
  state.counters["prepared"] = list.Prepared() != nullptr ? 1 : 0;
}
BENCHMARK(BM_PreparedPatterns)
    ->ArgName("words")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ScanSample(benchmark::State& state) {
  const WordList& list = Extended();
  const auto& patterns = Patterns();
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (std::size_t i = 0; i < patterns.size(); i += kScanEvery) {
      CountingView view;
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(ScanWordList(SearchMode::Pattern, patterns[i], list, view));
      micros.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * micros.size()));
}
BENCHMARK(BM_ScanSample)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace literak

BENCHMARK_MAIN();
