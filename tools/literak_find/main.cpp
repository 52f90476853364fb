// literak-find: Literak's searches from the command line, for scripts, tests
// and benchmarks. It runs the same entries as the window, with a console view.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <locale>
#include <new>

#include "console_view.h"
#include "cp1250.h"
#include "dictionary.h"
#include "error.h"
#include "loading.h"
#include "options.h"
#include "scramble.h"
#include "search_run.h"

#if LITERAK_EMBEDDED_DICTIONARIES
#include "embedded_resources.h"
#endif

namespace literak::find {
namespace {

constexpr int kRefused = 1;
constexpr int kFailed = 2;

int Fail(const std::string& message) {
  std::fprintf(stderr, "literak-find: %s\n", message.c_str());
  return kFailed;
}

// Fills `list` from a built-in dictionary or a file in the stored form.
// Returns an error message, empty on success; the list is then untouched.
std::string Load(const std::string& dict, WordList& list) {
  try {
    if (dict == "standard" || dict == "extended") {
#if LITERAK_EMBEDDED_DICTIONARIES
      LoadDictionary(list, dict == "standard" ? DictionaryKind::Standard : DictionaryKind::Extended,
                     EmbeddedResources());
      return {};
#else
      return "this build carries no built-in dictionaries";
#endif
    }
    list.Take(ReadWordListFile(dict));
  } catch (const StorageError& e) {
    return std::string("cannot read dictionary ") + e.what();
  } catch (const std::bad_alloc&) {
    return "cannot read dictionary " + dict + ": " + std::strerror(ENOMEM);
  } catch (const Error& e) {
    return "cannot read dictionary " + dict + ": " + cp1250::ToUtf8(e.what());
  }
  return {};
}

void Dump(const WordList& list) {
  std::string out;
  std::string word;
  list.ForEachLine([&](std::size_t, std::string_view line) {
    UnscrambleInto(line, word);
    cp1250::AppendUtf8(out, word);
    out += '\n';
    if (out.size() >= (1u << 20)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  });
  std::fwrite(out.data(), 1, out.size(), stdout);
}

const char* ButtonOf(SearchMode mode) {
  switch (mode) {
    case SearchMode::Anagram: return "btnAnagram";
    case SearchMode::Root: return "btnRdzen";
    case SearchMode::Ending: return "btnKoncowka";
    case SearchMode::LetterGroupPattern: return "btnUluzSam";
    case SearchMode::Pattern: break;
  }
  return "btnSzukaj";
}

void Run(const Options& options, std::string_view input, const WordList& list, SearchView& view) {
  if (options.mode == SearchMode::Pattern)
    RunPatternSearch(input, list, view);
  else
    RunButtonSearch(ButtonOf(options.mode), input, list, view);
}

// Times the scan alone, `runs` times, and prints the fastest and the median.
void Bench(const Options& options, std::string_view input, const WordList& list) {
  std::vector<double> ms;
  std::size_t found = 0;
  for (int i = 0; i < options.bench_runs; ++i) {
    ConsoleView view(false);
    const auto start = std::chrono::steady_clock::now();
    ScanWordList(options.mode, input, list, view);
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    found = view.found();
  }
  std::sort(ms.begin(), ms.end());
  std::printf("found %zu; scan of %zu lines: fastest %.2f ms, median %.2f ms (%d runs)\n", found,
              list.Count(), ms.front(), ms[ms.size() / 2], options.bench_runs);
}

int Main(const std::vector<std::string>& args) {
  std::string error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "literak-find: %s\n%s", error.c_str(), kUsage);
    return kFailed;
  }

  const auto encoded = cp1250::FromUtf8(options->input.value_or(""));
  if (encoded.first_unmappable) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*encoded.first_unmappable));
    return Fail(std::string("INPUT holds a character that Windows-1250 has no byte for (") + code +
                " at byte " + std::to_string(encoded.first_unmappable_offset) + ")");
  }

  WordList list;
  if (auto message = Load(options->dict, list); !message.empty()) return Fail(message);

  if (options->dump) {
    Dump(list);
    return 0;
  }

  ConsoleView view(!options->count_only && options->bench_runs == 0);
  Run(*options, encoded.bytes, list, view);
  view.Flush();
  if (view.refused()) return kRefused;
  if (options->bench_runs > 0) {
    Bench(*options, encoded.bytes, list);
    return 0;
  }
  if (options->count_only) std::printf("%zu\n", view.found());
  std::fprintf(stderr, "%s\n%s\n", cp1250::ToUtf8(view.status(0)).c_str(),
               cp1250::ToUtf8(view.status(1)).c_str());
  return 0;
}

}  // namespace
}  // namespace literak::find

int main(int argc, char** argv) {
  try {
    std::locale::global(std::locale(""));
  } catch (const std::exception&) {
    // An unknown locale in the environment: keep the classic one.
  }
  return literak::find::Main(std::vector<std::string>(argv + 1, argv + argc));
}
