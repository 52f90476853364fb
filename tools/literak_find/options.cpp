/*
 * Turns the command line into an Options value and writes the usage text. ParseOptions walks the
 * arguments once, handing values to the small parsers, and only then checks which options go
 * together, so their order on the command line does not matter. The set of names seen tells an
 * option that was given from one left at its default. Whatever is wrong is thrown as a UsageError.
 * Mode names come from the table of search kinds, which parsing and usage share.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "search_kinds.h"
#include "usage_error.h"

namespace literak::find {
namespace {

SearchMode ModeNamed(const std::string& name) {
  // KindNamed gives null for a name the table lacks, which falls through to the error.
  if (const SearchKind* kind = KindNamed(name)) return kind->mode;
  throw UsageError("unknown mode: " + name);
}

SortOrder SortNamed(const std::string& name) {
  if (name == "list") return SortOrder::List;
  if (name == "points") return SortOrder::Points;
  if (name == "length") return SortOrder::Length;
  if (name == "common") return SortOrder::Common;
  throw UsageError("unknown order: " + name + " (list, points, length or common)");
}

// A plain positive decimal: digits only, no sign, no blanks, fits the type.
template <class Number>
std::optional<Number> Positive(std::string_view value) {
  Number number = 0;
  const char* end = value.data() + value.size();
  // The digits are checked apart because from_chars would accept a minus sign for a signed type.
  // The empty text needs its own test, since all_of is true of no characters.
  const bool digits = !value.empty() && std::all_of(value.begin(), value.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  // On overflow from_chars still moves ptr to the end but leaves `number` at 0, so it is `number <
  // 1` that refuses 99999999999 for an int, as it does a plain 0.
  if (!digits || std::from_chars(value.data(), end, number).ptr != end || number < 1)
    return std::nullopt;
  return number;
}

int BenchRuns(const std::string& value) {
  if (const auto runs = Positive<int>(value)) return *runs;
  throw UsageError("--bench needs a positive number, not " + value);
}

// Joins the table's names with '|' for the synopsis and puts meaning last, wherever it stands in
// the table.
std::string ModeNames() {
  std::string names;
  for (const SearchKind& kind : SearchKinds()) {
    // Meaning has its own options and help line below.
    if (kind.mode == SearchMode::Meaning) continue;
    if (!names.empty()) names += '|';
    names += kind.name;
  }
  return names + "|meaning";
}

// Laid out by hand to match the lines Usage builds: two blanks, then the name padded to ten
// columns.
constexpr const char* kMeaningHelp =
    "  meaning   words related to a clue: INPUT is the clue, optionally a space and a ? pattern\n"
    "            (\"kot\" or \"kot ?????\"); synonyms, broader and narrower terms that the list\n"
    "            holds, grouped (synonimy, szersze, węższe), most common first. From the\n"
    "            thesaurus of synonimy.ux.pl (mythes-pl 1.5, 2008; 33,847 headwords): a clue\n"
    "            in any form is taken to its base forms (\"kotem\" as \"kot\"), and it holds\n"
    "            about a quarter of the answers a crossword expects\n";

}  // namespace

// "5" gives 5 to 5 and "3-7" gives 3 to 7. "-7" and "3-" leave one side empty, "3-5-7" leaves
// "5-7" as the maximum, and "7-3" runs backwards; all four are refused.
LengthRange ParseLength(const std::string& value) {
  const std::size_t dash = value.find('-');
  // Without a dash, `dash` is npos and substr takes the whole value.
  const auto min = Positive<std::size_t>(std::string_view(value).substr(0, dash));
  const auto max = dash == std::string::npos
                       ? min
                       : Positive<std::size_t>(std::string_view(value).substr(dash + 1));
  if (!min || !max || *min > *max)
    throw UsageError(
        "--length needs a number of letters N or a range MIN-MAX (from 1, MIN <= MAX), not " +
        value);
  return {*min, *max};
}

// The text serves both --help and the message after a usage error. A kind added to the table shows
// up in the synopsis and in the mode list without a change here.
std::string Usage() {
  std::string usage =
      "usage: literak-find [--dict standard|extended|PATH | --list FILE] [--mode " + ModeNames() +
      "]\n"
      "                    [--points] [--base] [--sort list|points|length|common] [--vulgar]\n"
      "                    [--length N|MIN-MAX] [--count] [--bench N] [--] [INPUT]\n"
      "       literak-find [--dict ... | --list FILE] [--mode ...] [--points] [--base] "
      "[--sort ...] [--vulgar]\n"
      "                    [--length ...] [--count] --batch < INPUTS\n"
      "       literak-find [--dict ... | --list FILE] --dump\n"
      "       literak-find --verify\n"
      "       literak-find --help | --version\n"
      "--dict: a built-in dictionary or a file in the stored form; --list: your "
      "own list of words,\n"
      "one a line, in UTF-8, UTF-16 (with its byte-order mark), Windows-1250 or\n"
      "ISO-8859-2, or a Hunspell .dic file\n"
      "--mode:\n";
  for (const SearchKind& kind : SearchKinds()) {
    if (kind.mode == SearchMode::Meaning) continue;
    usage += "  ";
    usage += kind.name;
    // Pads the name to ten columns: a name of five letters gets five blanks. The cap at 9 leaves
    // at least one blank after a longer name and keeps the unsigned subtraction from wrapping
    // round.
    usage.append(10 - std::min<std::size_t>(kind.name.size(), 9), ' ');
    usage += kind.help;
    usage += '\n';
  }
  usage += kMeaningHelp;
  usage +=
      "--points: each word, a tab, its points (Polish tile values; '-' for a word with other "
      "letters)\n"
      "--base: each word, a tab, its base forms (',' between them; '-' for none)\n"
      "--sort: list order (the default), points (highest first), length (longest first) or\n"
      "common (most common first: by a frequency list of film subtitles, then words seen in\n"
      "real text, then the rest; base forms first in the first two)\n"
      "--vulgar: meaning keeps words the thesaurus labels vulgar\n"
      "--length: only words of N letters, or of MIN to MAX letters\n"
      "--verify: checks each part of the built-in data against the checksum written when it\n"
      "was built, one line a part; exit 2 when one is damaged\n"
      "Exit status: 0 found (for check: every word is in the list), 1 input refused, 2 error,\n"
      "3 (check) some word is not in the list, (base) some word has no known base form\n";
  return usage;
}

// Hands the name out as a C string, so the names in the table must end in a null byte and outlive
// the use of the pointer.
const char* ModeName(SearchMode mode) { return KindOf(mode).name.data(); }

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  std::set<std::string> seen;
  bool only_operands = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument count as INPUT, and so does everything after "--": "--
    // --count" searches for the text "--count".
    const bool is_option = !only_operands && arg.size() > 1 && arg[0] == '-';
    if (!is_option) {
      // `input` is optional, so an empty INPUT also counts as given and a second one is refused.
      if (options.input) throw UsageError("only one INPUT may be given");
      options.input = arg;
      continue;
    }
    if (arg == "--") {
      // The first "--" is not itself recorded in `seen`; a second one is already an operand.
      only_operands = true;
      continue;
    }
    // Both spellings share one name, so "-h --help" is refused as a repeat.
    const std::string name = arg == "-h" ? "--help" : arg;
    if (!seen.insert(name).second) throw UsageError(arg + " may be given only once");
    if (name == "--dict" || name == "--list" || name == "--mode" || name == "--bench" ||
        name == "--sort" || name == "--length") {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      // The next argument is the value whatever it looks like: "--dict --count" names a dictionary
      // called "--count". Moving `i` on keeps it from being read again as an option.
      const std::string& value = args[++i];
      if (name == "--dict") {
        options.dict = value;
      } else if (name == "--list") {
        options.list = value;
      } else if (name == "--mode") {
        options.mode = ModeNamed(value);
        // Follows the mode so that the checks below can ask for it directly; --mode comes at most
        // once, so the two cannot drift apart.
        options.meaning = options.mode == SearchMode::Meaning;
      } else if (name == "--sort") {
        options.sort = SortNamed(value);
      } else if (name == "--length") {
        options.length = ParseLength(value);
      } else {
        // Only --bench is left here. An option added to the condition above needs its own branch
        // before this one, or its value would be read as a number of runs.
        options.bench_runs = BenchRuns(value);
      }
    } else if (name == "--count") {
      options.count_only = true;
    } else if (name == "--points") {
      options.points = true;
    } else if (name == "--base") {
      options.base = true;
    } else if (name == "--vulgar") {
      options.vulgar = true;
    } else if (name == "--dump") {
      options.dump = true;
    } else if (name == "--batch") {
      options.batch = true;
    } else if (name == "--verify") {
      options.verify = true;
    } else if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else {
      throw UsageError("unknown option: " + arg);
    }
  }
  if (options.dump && options.input) throw UsageError("--dump takes no INPUT");
  // Goes by the names seen, not the values, so an option that merely repeats a default, such as
  // "--sort list", is refused too.
  if (options.dump)
    for (const char* search_option :
         {"--mode", "--count", "--points", "--base", "--sort", "--length"})
      if (seen.count(search_option))
        throw UsageError(std::string(search_option) +
                         " cannot be combined with --dump, which searches nothing");
  // The check reads the program's own data, whatever the options name.
  if (options.verify && (options.input || seen.size() > 1))
    throw UsageError("--verify checks the program's built-in data and takes nothing else");
  // The value of `dict` does not show whether the user named it, so `seen` is asked.
  if (options.list && seen.count("--dict"))
    throw UsageError("--dict and --list cannot both be given");
  if (options.batch && options.input)
    throw UsageError("--batch reads its inputs from standard input and takes no INPUT");
  if (options.batch && (options.dump || options.bench_runs > 0))
    throw UsageError("--batch cannot be combined with --dump or --bench");
  if (options.vulgar && !options.meaning)
    throw UsageError("--vulgar applies only to --mode meaning");
  // "--sort common" is let through because it asks for the order this mode uses anyway; any other
  // order given by name is refused, but leaving --sort out is fine.
  if (options.meaning && (options.points || options.base ||
                          (seen.count("--sort") && options.sort != SortOrder::Common)))
    throw UsageError(
        "--mode meaning orders its words by group and commonness; --points, --base and --sort "
        "do not apply");
  // A word check answers the words it is given, in their order.
  if (KindOf(options.mode).verdicts)
    for (const char* result_option : {"--points", "--base", "--sort", "--length"})
      if (seen.count(result_option))
        throw UsageError(std::string(result_option) + " does not apply to --mode " +
                         ModeName(options.mode) +
                         ", which answers each word of INPUT in its order");
  return options;
}

}  // namespace literak::find
