// The command line of literak-find. The kinds of search, their --mode names
// and what --help says of them come from the engine's table of kinds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search_mode.h"
#include "search_request.h"

namespace literak::find {

struct Options {
  std::string dict = "standard";    // "standard", "extended" or a file path
  std::optional<std::string> list;  // an own list in plain text, instead of dict
  SearchMode mode = SearchMode::Pattern;
  // --mode meaning (mode is SearchMode::Meaning): words related to a clue,
  // which take options of their own (--vulgar) and refuse others.
  bool meaning = false;
  bool vulgar = false;  // the search by meaning keeps words labelled vulgar
  bool count_only = false;
  bool points = false;  // each word with its points
  bool base = false;    // each word with its base forms
  SortOrder sort = SortOrder::List;
  LengthRange length;  // any unless --length
  bool dump = false;
  bool batch = false;   // inputs from standard input, one a line
  bool verify = false;  // the built-in data checked against their checksums
  bool help = false;
  bool version = false;
  int bench_runs = 0;
  std::optional<std::string> input;  // UTF-8, as given
};

// Parses argv as grep does: options may stand anywhere, "--" ends them, and
// an argument that starts with '-' before it is an option. Throws
// UsageError on a mistake, an option that does not apply included.
Options ParseOptions(const std::vector<std::string>& args);

// The name --mode takes for `mode`: "pattern", "anagram", "root",
// "ending", "groups", "rack" or "check".
const char* ModeName(SearchMode mode);

// "N" or "MIN-MAX", positive decimal numbers with MIN <= MAX; throws
// UsageError for anything else.
LengthRange ParseLength(const std::string& value);

// The usage text, with every kind of the table.
std::string Usage();

}  // namespace literak::find
