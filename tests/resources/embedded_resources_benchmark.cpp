// Loading the built-in extended dictionary (splitting its 4.3 million lines)
// side by side with GNU grep counting the lines of the same words, unscrambled,
// in a plain file (`grep -c ''`): the load should take less time.
//
// Two ways of loading are timed. In a running program the data pages are
// already mapped (BM_BorrowExtended splits the linked bytes in place;
// BM_LoadDictionaryExtended takes the program's way, which reads them from
// the program file into huge pages where the system has them). The first
// load after the program starts also maps them in: BM_FirstLoadInFreshProcess
// runs this executable again with --load-once for every iteration, like grep
// runs afresh for every count, and times the whole process; "load_ms" is the
// load alone, as the child measured it.
//
// Run: build/bin/resources-benchmark [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "embedded_resources.h"
#include "scramble.h"
#include "word_list.h"

extern char** environ;

namespace literak {
namespace {

constexpr std::string_view kLoadOnce = "--load-once";

std::string_view Extended() { return *EmbeddedResources().Find("scrabble"); }

std::size_t ExtendedCount() {
  WordList list;
  list.Take(StoredText::Borrowed(Extended()));
  return list.Count();
}

void BM_BorrowExtended(benchmark::State& state) {
  WordList list;
  for (auto _ : state) {
    list.Take(StoredText::Borrowed(Extended()));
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

// Runs a program to its end with its standard output in a regular file
// (GNU grep notices an output of /dev/null and then stops at the first
// matching line) and returns that output, or nothing if it failed.
std::optional<std::string> Run(std::vector<std::string> args) {
  static const std::string output =
      (std::filesystem::temp_directory_path() / ("literak-bench-out-" + std::to_string(::getpid())))
          .string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return std::nullopt;
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::ostringstream text;
  text << std::ifstream(output).rdbuf();
  std::filesystem::remove(output);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text.str();
}

// The processor time of the children that have ended, in seconds.
double ChildrenCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The child's side of BM_FirstLoadInFreshProcess: one load, then the time it
// took in milliseconds and the line count.
int LoadOnce() {
  WordList list;
  const auto start = std::chrono::steady_clock::now();
  LoadDictionary(list, DictionaryKind::Extended, EmbeddedResources());
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("%.3f %zu\n", took.count(), list.Count());
  return 0;
}

void BM_FirstLoadInFreshProcess(benchmark::State& state) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  double load_ms = 0;
  std::size_t lines = 0;
  for (auto _ : state) {
    const auto output = Run({self, std::string(kLoadOnce)});
    double ms = 0;
    if (!output || std::sscanf(output->c_str(), "%lf %zu", &ms, &lines) != 2) {
      state.SkipWithError("the loading process failed");
      return;
    }
    load_ms += ms;
  }
  if (lines != ExtendedCount()) state.SkipWithError("the loading process counted otherwise");
  state.counters["load_ms"] = benchmark::Counter(load_ms, benchmark::Counter::kAvgIterations);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_FirstLoadInFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain words of the extended dictionary, one per line, in a temporary
// file that is removed at exit; the same bytes as the data, unscrambled.
const std::string& PlainWordsFile() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() /
                      ("literak-plain-words-" + std::to_string(::getpid()));
    std::string plain(Extended());
    WordList list;
    list.Take(StoredText::Borrowed(Extended()));
    std::string word;
    list.ForEachLine([&](std::size_t, std::string_view line) {
      UnscrambleInto(line, word);
      plain.replace(static_cast<std::size_t>(line.data() - Extended().data()), word.size(), word);
    });
    std::ofstream(file, std::ios::binary) << plain;
    std::atexit([] { std::filesystem::remove(PlainWordsFile()); });
    return file.string();
  }();
  return path;
}

// The time column is wall time (grep runs in a process of its own, so the
// CPU column shows only the spawning); "grep_cpu_ms" is grep's own processor
// time per run, to compare with the CPU column of the loads on a busy machine.
void BM_GrepCountLinesOfPlainWords(benchmark::State& state) {
  const std::string& file = PlainWordsFile();
  std::optional<std::string> output;
  const double cpu_before = ChildrenCpuSeconds();
  for (auto _ : state) output = Run({"grep", "-c", "", file});
  state.counters["grep_cpu_ms"] = benchmark::Counter(1000 * (ChildrenCpuSeconds() - cpu_before),
                                                     benchmark::Counter::kAvgIterations);
  const unsigned long counted = output ? std::strtoul(output->c_str(), nullptr, 10) : 0;
  if (counted != ExtendedCount()) state.SkipWithError("grep -c '' failed or counted otherwise");
  state.counters["lines"] = static_cast<double>(counted);
}
BENCHMARK(BM_GrepCountLinesOfPlainWords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace literak

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == literak::kLoadOnce) return literak::LoadOnce();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
