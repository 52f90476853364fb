#include "options.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "search_kinds.h"
#include "usage_error.h"

namespace literak::find {

const char* const kUsage =
    "usage: literak-find [--dict standard|extended|PATH | --list FILE] "
    "[--mode pattern|anagram|root|ending|groups] [--count] [--bench N] [--] [INPUT]\n"
    "       literak-find [--dict ... | --list FILE] [--mode ...] [--count] --batch < INPUTS\n"
    "       literak-find [--dict ... | --list FILE] --dump\n"
    "       literak-find --help | --version\n"
    "--dict: a built-in dictionary or a file in the stored form; --list: your own list of words,\n"
    "one a line, in UTF-8 or Windows-1250, or a Hunspell .dic file\n";

namespace {

SearchMode ModeNamed(const std::string& name) {
  if (const SearchKind* kind = KindNamed(name)) return kind->mode;
  throw UsageError("unknown mode: " + name);
}

// A plain positive decimal: digits only, no sign, no blanks, fits an int.
int BenchRuns(const std::string& value) {
  int runs = 0;
  const char* end = value.data() + value.size();
  const bool digits = !value.empty() && std::all_of(value.begin(), value.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || std::from_chars(value.data(), end, runs).ptr != end || runs < 1)
    throw UsageError("--bench needs a positive number, not " + value);
  return runs;
}

}  // namespace

const char* ModeName(SearchMode mode) { return KindOf(mode).name.data(); }

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  std::set<std::string> seen;
  bool only_operands = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool is_option = !only_operands && arg.size() > 1 && arg[0] == '-';
    if (!is_option) {
      if (options.input) throw UsageError("only one INPUT may be given");
      options.input = arg;
      continue;
    }
    if (arg == "--") {
      only_operands = true;
      continue;
    }
    const std::string name = arg == "-h" ? "--help" : arg;
    if (!seen.insert(name).second) throw UsageError(arg + " may be given only once");
    if (name == "--dict" || name == "--list" || name == "--mode" || name == "--bench") {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      const std::string& value = args[++i];
      if (name == "--dict")
        options.dict = value;
      else if (name == "--list")
        options.list = value;
      else if (name == "--mode")
        options.mode = ModeNamed(value);
      else
        options.bench_runs = BenchRuns(value);
    } else if (name == "--count") {
      options.count_only = true;
    } else if (name == "--dump") {
      options.dump = true;
    } else if (name == "--batch") {
      options.batch = true;
    } else if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else {
      throw UsageError("unknown option: " + arg);
    }
  }
  if (options.dump && options.input) throw UsageError("--dump takes no INPUT");
  if (options.list && seen.count("--dict"))
    throw UsageError("--dict and --list cannot both be given");
  if (options.batch && options.input)
    throw UsageError("--batch reads its inputs from standard input and takes no INPUT");
  if (options.batch && (options.dump || options.bench_runs > 0))
    throw UsageError("--batch cannot be combined with --dump or --bench");
  return options;
}

}  // namespace literak::find
