// The command line of literak-find.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search_run.h"

namespace literak::find {

struct Options {
  std::string dict = "standard";  // "standard", "extended" or a file path
  SearchMode mode = SearchMode::Pattern;
  bool count_only = false;
  bool dump = false;
  int bench_runs = 0;
  std::optional<std::string> input;  // UTF-8, as given
};

// Parses argv; on a mistake returns nothing and sets `error` to the message.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace literak::find
