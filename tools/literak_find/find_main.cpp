#include "find_main.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <locale>
#include <new>

#include "background_index.h"
#include "batch.h"
#include "commonness.h"
#include "console_view.h"
#include "cp1250.h"
#include "dictionary.h"
#include "embedded_parts.h"
#include "embedded_resources.h"
#include "encoding_problem.h"
#include "error.h"
#include "list_check.h"
#include "list_facts.h"
#include "loading.h"
#include "options.h"
#include "scramble.h"
#include "search_run.h"
#include "standard_output.h"
#include "usage_error.h"

namespace literak::find {
namespace {

constexpr int kFound = 0;
constexpr int kRefused = 1;
constexpr int kFailed = 2;
constexpr int kNotInList = 3;

// Runs `load`, and gives what stops it the name of the list that was to be
// loaded; the list is then untouched.
template <class Load>
void Loading(const std::string& name, Load&& load) {
  try {
    load();
  } catch (const StorageError& e) {
    throw std::runtime_error(std::string("cannot read dictionary ") + e.what());
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("cannot read dictionary " + name + ": " + std::strerror(ENOMEM));
  } catch (const Error& e) {
    throw std::runtime_error("cannot read dictionary " + name + ": " + cp1250::ToUtf8(e.what()));
  }
}

// Fills `list` from a built-in dictionary or a file in the stored form.
void LoadNamedDictionary(const std::string& dict, WordList& list) {
  if (dict == "standard" || dict == "extended") {
    // The built-in lists were checked when they were prepared: a second
    // look at millions of lines would only slow every search down.
    Loading(dict, [&] {
      LoadDictionary(list, dict == "standard" ? DictionaryKind::Standard : DictionaryKind::Extended,
                     EmbeddedResources());
    });
    return;
  }
  Loading(dict, [&] { list.Take(ReadWordListFile(dict)); });
  // Taken as stored, a plain list's words would come out as garbage.
  if (ReadsAsPlainText(list.Text()))
    throw std::runtime_error(
        "cannot read dictionary " + dict +
        ": it is a plain word list, not one in the stored form; give it with --list");
  if (const auto line = FirstLineWithControlCharacter(list))
    std::fprintf(stderr,
                 "literak-find: warning: %s: line %zu holds control characters; "
                 "the file does not look like a stored word list\n",
                 dict.c_str(), *line);
}

// Fills `list` from an own list in plain text; says how many lines no
// search could find.
void LoadOwnList(const std::string& path, WordList& list) {
  PlainListResult report;
  Loading(path, [&] {
    PlainWordList own = ReadPlainWordListFile(path);
    report = own.report;
    list.Take(std::move(own.text));
  });
  if (report.count_missing)
    std::fprintf(
        stderr,
        "literak-find: warning: %s: the Hunspell dictionary has no count on its first line; "
        "that line is read as a word\n",
        path.c_str());
  if (report.invalid_utf8 > 0)
    std::fprintf(stderr,
                 "literak-find: warning: %s: read as UTF-8, as %s; lines that are not valid "
                 "UTF-8 left out: %zu, the first is line %zu\n",
                 path.c_str(),
                 report.encoding_guessed ? "nothing names its encoding and most of its lines are"
                                         : "its affix file says",
                 report.invalid_utf8, report.first_invalid_utf8);
  else if (report.encoding_guessed)
    std::fprintf(
        stderr,
        "literak-find: warning: %s: nothing names its encoding; read as %s, as its bytes suggest\n",
        path.c_str(), std::string(codec::NameOf(report.encoding)).c_str());
  // The lines that are not UTF-8 were named above.
  if (report.skipped > report.invalid_utf8)
    std::fprintf(
        stderr,
        "literak-find: warning: %s: lines left out: %zu, the first is line %zu (they hold "
        "characters that Windows-1250 has no byte for, or control characters, or are longer "
        "than %zu characters)\n",
        path.c_str(), report.skipped, report.first_skipped, kMaxPlainLineLength);
}

void Dump(const WordList& list) {
  std::string out;
  std::string word;
  list.ForEachLine([&](std::size_t, std::string_view line) {
    UnscrambleInto(line, word);
    cp1250::AppendUtf8(out, word);
    out += '\n';
    if (out.size() >= (1u << 20)) {
      WriteOut(out);
      out.clear();
    }
  });
  WriteOut(out);
}

// Times the search alone, `runs` times, as the entry point answers it, and
// prints the fastest and the median and the path that answered.
void Bench(const Options& options, const SearchRequest& request, const WordList& list) {
  std::vector<double> ms;
  std::size_t found = 0;
  SearchPath path = SearchPath::Scan;
  for (int i = 0; i < options.bench_runs; ++i) {
    ConsoleView view(false);
    const auto start = std::chrono::steady_clock::now();
    path = SearchWords(request, list, view).path;
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    found = view.found();
  }
  std::sort(ms.begin(), ms.end());
  char line[200];
  std::snprintf(line, sizeof line,
                "found %zu; %s of %zu lines: fastest %.3f ms, median %.3f ms (%d runs)\n", found,
                std::string(PathName(path)).c_str(), list.Count(), ms.front(), ms[ms.size() / 2],
                options.bench_runs);
  WriteOut(line);
}

// An input that no search can take, as the searches' own refusals: the
// user typed something wrong, nothing failed.
struct RefusedInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The input in Windows-1250; throws RefusedInput when it has no such form.
std::string EncodedInput(const std::string& utf8) {
  const auto encoded = cp1250::FromUtf8(utf8);
  if (auto problem = EncodingProblem(encoded, "INPUT")) throw RefusedInput(*problem);
  return encoded.bytes;
}

int Run(const std::vector<std::string>& args) {
  const Options options = ParseOptions(args);
  if (options.help) {
    WriteOut(Usage());
    FlushOut();
    return kFound;
  }
  if (options.version) {
    WriteOut("literak-find " LITERAK_VERSION "\n");
    // Each built-in list's source, so that a player can tell which
    // edition of the word list a game is checked against.
    for (const ListFacts& facts : {StandardListFacts, ExtendedListFacts})
      WriteOut(std::string(facts.name) + ": " + std::string(facts.source) + ", " +
               std::to_string(facts.words) + " words\n");
    FlushOut();
    return kFound;
  }
  if (options.verify) {
    std::vector<std::string> damaged;
    WriteOut(VerifyLines(EmbeddedParts(), damaged));
    FlushOut();
    if (damaged.empty()) return kFound;
    std::fprintf(stderr, "literak-find: %s\n", DamagedDataMessage(damaged).c_str());
    return kFailed;
  }
  const std::string input = EncodedInput(options.input.value_or(""));

  WordList list;
  if (options.list)
    LoadOwnList(*options.list, list);
  else
    LoadNamedDictionary(options.dict, list);

  if (options.dump) {
    Dump(list);
    FlushOut();
    return kFound;
  }
  if (options.batch) {
    // A batch lives long: an own list's index is built while the first
    // lines are answered, with its class table when the order reads it.
    const BackgroundIndex index(list, OrdersByCommonnessAlone(options) ? &BuiltInRanks() : nullptr);
    RunBatch(options, list, stdin);
    return kFound;
  }
  SearchRequest request;
  request.mode = options.mode;
  request.input = input;
  request.length = options.length;
  request.sort = options.sort;
  request.points = options.points;
  request.vulgar = options.vulgar;
  if (request.sort == SortOrder::Common) request.ranks = &BuiltInRanks();
  ConsoleView view(!options.count_only && options.bench_runs == 0, options.base);
  RunSearch(request, list, view);
  view.Flush();
  if (view.refused()) return kRefused;
  if (options.bench_runs > 0) {
    Bench(options, request, list);
  } else {
    if (options.count_only) WriteOut(std::to_string(view.found()) + "\n");
    // The status speaks of words that have arrived.
    FlushOut();
    if (!view.answer_note().empty())
      std::fprintf(stderr, "%s\n", cp1250::ToUtf8(view.answer_note()).c_str());
    std::fprintf(stderr, "%s\n%s\n", cp1250::ToUtf8(view.status(0)).c_str(),
                 cp1250::ToUtf8(view.status(1)).c_str());
  }
  FlushOut();
  return view.missing() ? kNotInList : kFound;
}

// Every error reaches this one place, which says what failed and picks the
// exit code.
int Report(const char* message) {
  std::fprintf(stderr, "literak-find: %s\n", message);
  return kFailed;
}

}  // namespace

int Main(const std::vector<std::string>& args) {
  try {
    return Run(args);
  } catch (const RefusedInput& error) {
    std::fprintf(stderr, "literak-find: %s\n", error.what());
    return kRefused;
  } catch (const UsageError& error) {
    std::fprintf(stderr, "literak-find: %s\n%s", error.what(), Usage().c_str());
    return kFailed;
  } catch (const Error& error) {
    // The engine's messages are Windows-1250, as the window shows them.
    return Report(cp1250::ToUtf8(error.what()).c_str());
  } catch (const std::bad_alloc&) {
    return Report("out of memory");
  } catch (const std::exception& error) {
    return Report(error.what());
  }
}

}  // namespace literak::find
