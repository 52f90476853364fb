// The word-game searches on the extended list, in process, through the
// search entry point: the tiles search for 10,000 racks of 7 tiles with 0
// to 2 blanks (the letters drawn as from a bag of the Polish set), and the
// word check, one word at a time, on the built-in list and on an own copy
// with its index built. Each query is timed alone; the median and the 99th
// percentile are reported in milliseconds or microseconds, with the words
// handed to a view that copies them or only counted.
//
// Run: build/bin/word-game-benchmark
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictionary.h"
#include "embedded_resources.h"
#include "extended_list.h"
#include "scramble.h"
#include "search_run.h"
#include "tiles.h"
#include "word_list.h"

namespace literak {
namespace {

constexpr std::size_t kRacks = 10000;
constexpr std::size_t kChecked = 10000;

const WordList& Extended() { return testing::ExtendedList(); }

// range `own`: 0 the built-in list, 1 the own copy with its index.
const WordList& ListOf(const benchmark::State& state) {
  return state.range(0) == 0 ? Extended() : testing::OwnExtendedList(true);
}

// 7 tiles: 0, 1 or 2 blanks, the rest drawn from the letters of the
// Polish set in the numbers the set holds them (a 9, ą 1, b 2 ...).
std::vector<std::string> Racks(std::size_t count, std::uint32_t seed) {
  static constexpr int kInBag[kTileLetters] = {9, 1, 2, 3, 1, 3, 7, 1, 1, 2, 2, 8, 2, 3, 3, 2,
                                               3, 5, 1, 6, 1, 3, 4, 4, 1, 3, 2, 4, 4, 5, 1, 1};
  std::string bag;
  for (int code = 0; code < kTileLetters; ++code)
    bag.append(static_cast<std::size_t>(kInBag[code]),
               static_cast<char>(kTileLetterBytes[static_cast<std::size_t>(code)]));
  std::mt19937 random(seed);
  std::vector<std::string> racks;
  for (std::size_t i = 0; i < count; ++i) {
    std::shuffle(bag.begin(), bag.end(), random);
    const auto blanks = static_cast<std::size_t>(random() % 3);
    racks.push_back(bag.substr(0, 7 - blanks) + std::string(blanks, '?'));
  }
  return racks;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Keeps a copy of each word and its points, as a window's list would.
class CopyingView : public SearchView {
 public:
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view word) override { words.append(word); }
  void AppendScoredResult(std::string_view word, std::optional<int> points) override {
    words.append(word);
    total_points += points.value_or(0);
  }
  void AppendVerdict(std::string_view, bool found) override { in_list += found ? 1 : 0; }
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
  std::string words;
  long total_points = 0;
  std::size_t in_list = 0;
};

// Counts only, as a batch's --count.
class CountingView : public SearchView {
 public:
  bool WantsWords() const override { return false; }
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view) override {}
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
};

// The tiles search as the window and literak-find run it, sorted by points
// and with points when range(1) is 1, counted only when it is 2.
void BM_Racks(benchmark::State& state) {
  const WordList& list = ListOf(state);
  const auto racks = Racks(kRacks, 19);
  std::vector<double> ms(racks.size());
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (std::size_t i = 0; i < racks.size(); ++i) {
      CopyingView copying;
      CountingView counting;
      SearchView& view = state.range(1) == 2 ? static_cast<SearchView&>(counting) : copying;
      SearchRequest request;
      request.mode = SearchMode::Rack;
      request.input = racks[i];
      if (state.range(1) == 1) {
        request.points = true;
        request.sort = SortOrder::Points;
      }
      const auto start = std::chrono::steady_clock::now();
      found += SearchWords(request, list, view).found;
      ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["words_per_rack"] = static_cast<double>(found) / static_cast<double>(racks.size());
}
BENCHMARK(BM_Racks)
    ->ArgNames({"own", "points_sorted"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// One word a query: half of them words of the list, half the same with a
// letter changed (most of which the list lacks).
void BM_CheckWords(benchmark::State& state) {
  const WordList& list = ListOf(state);
  std::mt19937 random(23);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < kChecked; ++i) {
    std::string word = UnscrambleWord(list.Line(random() % list.Count()));
    if (i % 2 == 1 && !word.empty()) word[random() % word.size()] = 'q';
    words.push_back(word);
  }
  std::vector<double> us(words.size());
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      CopyingView view;
      SearchRequest request;
      request.mode = SearchMode::Check;
      request.input = words[i];
      found += SearchWords(request, list, view).found;
      us[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                  .count();
    }
  }
  state.counters["median_us"] = Percentile(us, 0.5);
  state.counters["p99_us"] = Percentile(us, 0.99);
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_CheckWords)
    ->ArgName("own")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace literak

BENCHMARK_MAIN();
