// The index on the extended list: how long it takes to build in memory for
// an own copy, and 10,000 crossword-shaped patterns (lengths 3 to 15, one
// to four known letters) answered through the search entry point, on the
// built-in list (its index read in place), on the own copy with its index
// built, and, for a sample, on the own copy without one (which the entry
// point scans).
//
// Each query is timed alone; the median and the 99th percentile are
// reported in microseconds ("median_us", "p99_us"), with the words handed
// to a view that copies them (words:1) or counted only (words:0). The
// "indexed" counter is 1 when the index answered. The order by commonness
// is timed beside list order, for the patterns (also both orders of each
// pattern side by side, with the median of their ratios) and a root search
// of "kot".
//
// Run: build/bin/index-benchmark [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "background_index.h"
#include "benchmark_support.h"
#include "dictionary.h"
#include "embedded_resources.h"
#include "extended_list.h"
#include "random_queries.h"
#include "search_run.h"
#include "word_list.h"
#include "word_ranks.h"

namespace literak {
namespace {

using testing::CountingView;
using testing::Percentile;

constexpr std::size_t kPatterns = 10000;
constexpr std::size_t kScanEvery = 200;

const WordList& Extended() { return testing::ExtendedList(); }

const std::vector<std::string>& Patterns() {
  static const auto patterns = testing::CrosswordPatterns(Extended(), kPatterns, 16);
  return patterns;
}

void BM_BuildIndexExtended(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    WordList own;
    own.Take(StoredText::Owned(std::string(Extended().Text())));
    state.ResumeTiming();
    BackgroundIndex(own).Wait();
    benchmark::DoNotOptimize(own.Index());
  }
}
BENCHMARK(BM_BuildIndexExtended)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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

// range(0): 0 the built-in list, 1 the own copy with its index; range(1):
// the words copied or only counted.
void BM_Patterns(benchmark::State& state) {
  const WordList& list = state.range(0) == 0 ? Extended() : testing::OwnExtendedList(true);
  const bool words = state.range(1) != 0;
  std::string consumer;
  bool indexed = true;
  TimeEachPattern(state, [&](const std::string& pattern) {
    consumer.clear();
    CopyingView copying(consumer);
    CountingView counting;
    SearchView& view = words ? static_cast<SearchView&>(copying) : counting;
    SearchRequest request;
    request.input = pattern;
    const SearchOutcome outcome = SearchWords(request, list, view);
    indexed = indexed && outcome.path == SearchPath::Index;
    return outcome.found;
  });
  state.counters["indexed"] = indexed ? 1 : 0;
}
BENCHMARK(BM_Patterns)
    ->ArgNames({"own", "words"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The built-in ranks, whose class tables the built-in lists carry.
const WordRanks& Ranks() {
  static const WordRanks none;
  const WordRanks* ranks = EmbeddedRanks();
  return ranks ? *ranks : none;
}

SearchRequest InOrder(SearchMode mode, const std::string& input, bool by_commonness) {
  SearchRequest request;
  request.mode = mode;
  request.input = input;
  if (by_commonness) {
    request.sort = SortOrder::Common;
    request.ranks = &Ranks();
  }
  return request;
}

// The order by commonness against list order, the words copied, on the
// built-in list: range(0) 1 by commonness (the index reads its class
// table), 0 in list order.
void BM_PatternsByCommonness(benchmark::State& state) {
  std::string consumer;
  TimeEachPattern(state, [&](const std::string& pattern) {
    consumer.clear();
    CopyingView view(consumer);
    return SearchWords(InOrder(SearchMode::Pattern, pattern, state.range(0) != 0), Extended(), view)
        .found;
  });
}
BENCHMARK(BM_PatternsByCommonness)
    ->ArgNames({"common"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Both orders of every pattern, a chunk of patterns in one order, then the
// same chunk in the other, the first order alternating from chunk to
// chunk, so that a drift of the machine's speed touches both alike, and
// each search finds its pattern's data as a new search does: its last
// search, in the other order, lies a chunk of other searches back. (Both
// orders of one pattern in turn would time the second from the cache the
// first filled: the ratios per pattern would then split in two, and their
// median lie between the two.) range(0) 1: each timed search right after
// the same search, so all it reads is in the cache, which shows the
// order's own work.
//
// Counters: the medians of each order ("list_us", "common_us"), the median
// of the ratios per pattern ("ratio"), their quartiles ("q25", "q75"), the
// median ratio in each quarter of the patterns by their time in list order
// ("ratio_q1" the fastest: what the order costs a search whatever its
// size shows there), and the ratio of the two orders' totals ("total").
void BM_PatternsInBothOrders(benchmark::State& state) {
  constexpr std::size_t kChunk = 200;
  const bool cached = state.range(0) != 0;
  const auto& patterns = Patterns();
  std::vector<double> list_us(patterns.size());
  std::vector<double> common_us(patterns.size());
  std::string consumer;
  const auto time = [&](const std::string& pattern, bool by_commonness) {
    consumer.clear();
    CopyingView view(consumer);
    const auto start = std::chrono::steady_clock::now();
    SearchWords(InOrder(SearchMode::Pattern, pattern, by_commonness), Extended(), view);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
  };
  for (auto _ : state) {
    for (std::size_t first = 0; first < patterns.size(); first += kChunk) {
      const std::size_t end = std::min(patterns.size(), first + kChunk);
      const bool common_first = first / kChunk % 2 == 0;
      for (const bool by_commonness : {common_first, !common_first}) {
        for (std::size_t i = first; i < end; ++i) {
          if (cached) time(patterns[i], by_commonness);
          (by_commonness ? common_us : list_us)[i] = time(patterns[i], by_commonness);
        }
      }
    }
  }
  std::vector<double> ratios(patterns.size());
  double list_total = 0;
  double common_total = 0;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    ratios[i] = common_us[i] / std::max(list_us[i], 1e-3);
    list_total += list_us[i];
    common_total += common_us[i];
  }
  state.counters["list_us"] = Percentile(list_us, 0.5);
  state.counters["common_us"] = Percentile(common_us, 0.5);
  state.counters["ratio"] = Percentile(ratios, 0.5);
  state.counters["q25"] = Percentile(ratios, 0.25);
  state.counters["q75"] = Percentile(ratios, 0.75);
  state.counters["total"] = common_total / list_total;
  std::vector<std::size_t> by_time(patterns.size());
  for (std::size_t i = 0; i < by_time.size(); ++i) by_time[i] = i;
  std::sort(by_time.begin(), by_time.end(),
            [&](std::size_t a, std::size_t b) { return list_us[a] < list_us[b]; });
  for (std::size_t quarter = 0; quarter < 4; ++quarter) {
    std::vector<double> in_quarter;
    for (std::size_t k = by_time.size() * quarter / 4; k < by_time.size() * (quarter + 1) / 4; ++k)
      in_quarter.push_back(ratios[by_time[k]]);
    state.counters["ratio_q" + std::to_string(quarter + 1)] = Percentile(in_quarter, 0.5);
  }
}
BENCHMARK(BM_PatternsInBothOrders)
    ->ArgNames({"cached"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same for one large answer: the root search of "kot", 357,422 words.
void BM_RootKotByCommonness(benchmark::State& state) {
  std::string consumer;
  const SearchRequest request = InOrder(SearchMode::Root, "kot", state.range(0) != 0);
  for (auto _ : state) {
    consumer.clear();
    CopyingView view(consumer);
    benchmark::DoNotOptimize(SearchWords(request, Extended(), view));
  }
}
BENCHMARK(BM_RootKotByCommonness)
    ->ArgNames({"common"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every 200th pattern on the own copy without an index: what the index saves.
void BM_WithoutIndexSample(benchmark::State& state) {
  const WordList& list = testing::OwnExtendedList(false);
  const auto& patterns = Patterns();
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (std::size_t i = 0; i < patterns.size(); i += kScanEvery) {
      CountingView view;
      SearchRequest request;
      request.input = patterns[i];
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(SearchWords(request, list, view));
      micros.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * micros.size()));
}
BENCHMARK(BM_WithoutIndexSample)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace literak

BENCHMARK_MAIN();
