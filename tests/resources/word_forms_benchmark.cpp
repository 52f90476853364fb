// The word forms in process: a word's bases (BM_BasesOf) and a word's forms
// in the extended list, as plain words (BM_FormsOf) and as the forms
// search hands them on (BM_FormLines), over 10,000 words drawn from the
// extended list; the goal is at most 5 µs a word.
//
// Run: build/bin/word-forms-benchmark
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "embedded_resources.h"
#include "scramble.h"
#include "word_forms_search.h"
#include "word_list.h"

namespace literak {
namespace {

struct Fixture {
  WordList extended;
  std::vector<std::string> words;
  Fixture() {
    LoadDictionary(extended, DictionaryKind::Extended, EmbeddedResources());
    std::mt19937 random(29);
    std::uniform_int_distribution<std::size_t> line(0, extended.Count() - 1);
    for (int i = 0; i < 10000; ++i) words.push_back(UnscrambleWord(extended.Line(line(random))));
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_BasesOf(benchmark::State& state) {
  Fixture& data = Data();
  const WordFormsSearch search(*EmbeddedWordForms(), data.extended);
  std::size_t i = 0;
  std::size_t bases = 0;
  for (auto _ : state) {
    bases += search.BasesOf(data.words[i++ % data.words.size()]).size();
    benchmark::DoNotOptimize(bases);
  }
  state.counters["bases_per_word"] =
      benchmark::Counter(static_cast<double>(bases) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BasesOf);

void BM_FormsOf(benchmark::State& state) {
  Fixture& data = Data();
  const WordFormsSearch search(*EmbeddedWordForms(), data.extended);
  std::size_t i = 0;
  std::size_t forms = 0;
  for (auto _ : state) {
    for (const auto& group : search.FormsOf(data.words[i++ % data.words.size()],
                                            DictionaryKind::Extended, &data.extended, {}))
      forms += group.size();
    benchmark::DoNotOptimize(forms);
  }
  state.counters["forms_per_word"] =
      benchmark::Counter(static_cast<double>(forms) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FormsOf);

// The forms search's own path: the stored lines, nothing copied.
void BM_FormLines(benchmark::State& state) {
  Fixture& data = Data();
  const WordFormsSearch search(*EmbeddedWordForms(), data.extended);
  std::size_t i = 0;
  std::size_t forms = 0;
  for (auto _ : state) {
    search.FormLines(data.words[i++ % data.words.size()], data.extended,
                     [&](std::string_view) { ++forms; });
    benchmark::DoNotOptimize(forms);
  }
  state.counters["forms_per_word"] =
      benchmark::Counter(static_cast<double>(forms) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FormLines);

}  // namespace
}  // namespace literak

BENCHMARK_MAIN();
