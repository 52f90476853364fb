// The command line of literak-find.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search_run.h"

namespace literak::find {

struct Options {
  std::string dict = "standard";    // "standard", "extended" or a file path
  std::optional<std::string> list;  // an own list in plain text, instead of dict
  SearchMode mode = SearchMode::Pattern;
  bool count_only = false;
  bool dump = false;
  bool batch = false;  // inputs from standard input, one a line
  bool help = false;
  bool version = false;
  int bench_runs = 0;
  std::optional<std::string> input;  // UTF-8, as given
};

// Parses argv as grep does: options may stand anywhere, "--" ends them, and
// an argument that starts with '-' before it is an option. Throws
// UsageError on a mistake.
Options ParseOptions(const std::vector<std::string>& args);

// The name --mode takes for `mode`: "pattern", "anagram", "root",
// "ending" or "groups".
const char* ModeName(SearchMode mode);

extern const char* const kUsage;

}  // namespace literak::find
