// The word-game searches on the built-in extended list, in process: the
// tiles search for 10,000 racks of 7 tiles with 0 to 2 blanks (the letters
// drawn as from a bag of the Polish set), and the word check, one word at a
// time. Each query is timed alone; the median and the 99th percentile are
// reported in milliseconds or microseconds, with the words handed to a
// view that copies them. BM_BuildIndexes times the prepared structures and
// gives their size, which is the memory a search holds above a plain one.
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
#include "list_indexes.h"
#include "scramble.h"
#include "search_run.h"
#include "tiles.h"
#include "word_list.h"

namespace literak {
namespace {

constexpr std::size_t kRacks = 10000;
constexpr std::size_t kChecked = 10000;

const WordList& Extended() { return testing::ExtendedList(); }

ListIndexes& Indexes() {
  static ListIndexes indexes(Extended());
  return indexes;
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

void BM_BuildIndexes(benchmark::State& state) {
  const WordList& list = Extended();
  std::size_t tile_bytes = 0, lookup_bytes = 0, tile_words = 0;
  for (auto _ : state) {
    const TileIndex tiles(list);
    const WordLookup lookup(list);
    tile_bytes = tiles.MemoryBytes();
    lookup_bytes = lookup.MemoryBytes();
    tile_words = tiles.WordCount();
  }
  state.counters["tiles_MB"] = static_cast<double>(tile_bytes) / 1e6;
  state.counters["lookup_MB"] = static_cast<double>(lookup_bytes) / 1e6;
  state.counters["tile_words"] = static_cast<double>(tile_words);
}
BENCHMARK(BM_BuildIndexes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The tiles search as the window and literak-find run it: SearchWords, which
// on the built-in list answers from its prepared index (the tile index
// built beside it serves an own list), sorted by points and with points
// when range(0) is 1. BM_RackCounts gives the tile index's own time.
void BM_Racks(benchmark::State& state) {
  ListIndexes& indexes = Indexes();
  indexes.Tiles();
  const auto racks = Racks(kRacks, 19);
  std::vector<double> ms(racks.size());
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (std::size_t i = 0; i < racks.size(); ++i) {
      CopyingView view;
      SearchRequest request;
      request.mode = SearchMode::Rack;
      request.input = racks[i];
      if (state.range(0) == 1) {
        request.points = true;
        request.sort = SortOrder::Points;
      }
      const auto start = std::chrono::steady_clock::now();
      found += SearchWords(request, indexes.List(), &indexes, view);
      ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["words_per_rack"] = static_cast<double>(found) / static_cast<double>(racks.size());
}
BENCHMARK(BM_Racks)
    ->ArgName("points_sorted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The index alone, as a batch's --count asks it: line numbers, no words.
void BM_RackCounts(benchmark::State& state) {
  const TileIndex& tiles = Indexes().Tiles();
  const auto racks = Racks(kRacks, 19);
  std::vector<double> ms(racks.size());
  std::vector<std::uint32_t> lines;
  for (auto _ : state) {
    for (std::size_t i = 0; i < racks.size(); ++i) {
      lines.clear();
      const auto start = std::chrono::steady_clock::now();
      tiles.Find(*Rack::Parse(racks[i]), {}, lines);
      ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
}
BENCHMARK(BM_RackCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same racks scanned, for a sample: what the index saves.
void BM_RacksScanned(benchmark::State& state) {
  const auto racks = Racks(kRacks, 19);
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (std::size_t i = 0; i < racks.size(); i += 500) {
      CopyingView view;
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(ScanWordList(SearchMode::Rack, racks[i], Extended(), view));
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
}
BENCHMARK(BM_RacksScanned)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One word a query: half of them words of the list, half the same with a
// letter changed (most of which the list lacks).
void BM_CheckWords(benchmark::State& state) {
  const WordList& list = Extended();
  const WordLookup& lookup = Indexes().Lookup();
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
      found += lookup.Find(words[i]).has_value() ? 1 : 0;
      us[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                  .count();
    }
  }
  state.counters["median_us"] = Percentile(us, 0.5);
  state.counters["p99_us"] = Percentile(us, 0.99);
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_CheckWords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace literak

BENCHMARK_MAIN();
