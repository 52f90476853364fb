// Loading the built-in extended dictionary (splitting its 4.3 million lines)
// side by side with GNU grep counting the lines of the same words, unscrambled,
// in a plain file (`grep -c ''`): the load should take less time.
//
// Run: build/bin/resources-benchmark [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "embedded_resources.h"
#include "scramble.h"
#include "word_list.h"

extern char** environ;

namespace literak {
namespace {

std::string_view Extended() { return *EmbeddedResources().Find("scrabble"); }

void BM_BorrowExtended(benchmark::State& state) {
  WordList list;
  for (auto _ : state) {
    list.Borrow(Extended());
    benchmark::DoNotOptimize(list.Count());
  }
  state.counters["lines"] = static_cast<double>(list.Count());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Extended().size()));
}
BENCHMARK(BM_BorrowExtended)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadDictionaryExtended(benchmark::State& state) {
  WordList list;
  for (auto _ : state) {
    LoadDictionary(list, DictionaryKind::Extended, EmbeddedResources());
    benchmark::DoNotOptimize(list.Count());
  }
  state.counters["lines"] = static_cast<double>(list.Count());
}
BENCHMARK(BM_LoadDictionaryExtended)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain words of the extended dictionary, one per line, in a temporary
// file that is removed at exit; the same bytes as the data, unscrambled.
const std::string& PlainWordsFile() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() /
                      ("literak-plain-words-" + std::to_string(::getpid()));
    std::string plain(Extended());
    WordList list;
    list.Borrow(Extended());
    std::string word;
    std::size_t offset = 0;
    list.ForEachLine([&](std::size_t, std::string_view line) {
      offset = static_cast<std::size_t>(line.data() - Extended().data());
      UnscrambleInto(line, word);
      plain.replace(offset, word.size(), word);
    });
    std::ofstream(file, std::ios::binary) << plain;
    std::atexit([] { std::filesystem::remove(PlainWordsFile()); });
    return file.string();
  }();
  return path;
}

// Runs grep -c '' on the file and returns the count it printed, or -1 if it
// failed. Its output goes to a regular file: GNU grep notices an output of
// /dev/null and then stops at the first matching line.
long GrepCountLines(const std::string& file) {
  const std::string output = file + ".count";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char grep[] = "grep";
  char count[] = "-c";
  char empty[] = "";
  std::string name = file;
  char* argv[] = {grep, count, empty, name.data(), nullptr};
  pid_t pid;
  const int error = posix_spawnp(&pid, "grep", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  long lines = -1;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) std::ifstream(output) >> lines;
  std::filesystem::remove(output);
  return lines;
}

void BM_GrepCountLinesOfPlainWords(benchmark::State& state) {
  const std::string& file = PlainWordsFile();
  long lines = 0;
  for (auto _ : state) lines = GrepCountLines(file);
  WordList list;
  list.Borrow(Extended());
  if (lines != static_cast<long>(list.Count())) state.SkipWithError("grep -c '' counted otherwise");
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_GrepCountLinesOfPlainWords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace literak

BENCHMARK_MAIN();
