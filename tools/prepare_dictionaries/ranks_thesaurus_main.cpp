// prepare-ranks-and-thesaurus: writes resources/word_ranks (how common each
// word form is) and resources/thesaurus (the related words of each
// headword) from the sources scripts/prepare-ranks-and-thesaurus fetches.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_file.h"
#include "file_bytes.h"
#include "ranks_thesaurus_preparation.h"
#include "scramble.h"

namespace {

// Reads the sources named on the command line, lets PrepareRanks and PrepareThesaurus turn them
// into two byte strings, writes both into the output folder and prints their counts. The stored
// lists are unscrambled line by line into one vector of all their words, and the words of the base
// list go into a second vector as well. The exit status is 0 on success, 1 when anything throws
// and 2 for a wrong command line.
constexpr std::string_view kUsage =
    "usage: prepare-ranks-and-thesaurus OUTPUT_FOLDER --common-words FILE --seen-words FILE\n"
    "                                   --thesaurus FILE --base-list FILE [--list FILE...]\n"
    "  --common-words FILE  JSON array of words, most common first (UTF-8)\n"
    "  --seen-words FILE    words of real text, one a line (UTF-8)\n"
    "  --thesaurus FILE     MyThes data file (ISO-8859-2)\n"
    "  --list FILE          a stored built-in list; second-tier words no list has are left out\n"
    "  --base-list FILE     the same for the list of base forms, whose words are marked so\n";

}  // namespace

int main(int argc, char** argv) {
  std::string output, common, seen, thesaurus;
  std::vector<std::string> lists;
  std::string base_list;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option without a value matches none of the branches below and ends in the usage text.
    const bool has_value = i + 1 < argc;
    if (arg == "--common-words" && has_value) {
      common = argv[++i];
    } else if (arg == "--seen-words" && has_value) {
      seen = argv[++i];
    } else if (arg == "--thesaurus" && has_value) {
      thesaurus = argv[++i];
    } else if (arg == "--list" && has_value) {
      lists.emplace_back(argv[++i]);
    } else if (arg == "--base-list" && has_value && base_list.empty()) {
      // The base list also joins the ordinary lists, so its words count as known ones. A second
      // --base-list fails the base_list.empty() test and is refused with the usage text.
      base_list = argv[++i];
      lists.push_back(base_list);
    } else if (!arg.starts_with("-") && output.empty()) {
      output = arg;
    } else {
      std::fputs(kUsage.data(), stderr);
      return 2;
    }
  }
  // The --list option alone may be missing, since the base list already gives one list; an empty
  // string as a value counts as missing.
  if (output.empty() || common.empty() || seen.empty() || thesaurus.empty() || base_list.empty()) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }
  try {
    std::vector<std::string> list_words;
    std::vector<std::string> base_words;
    for (const std::string& list : lists) {
      // Recognised by its path once all arguments are read, so the order of --list and --base-list
      // does not matter.
      const bool base_forms = list == base_list;
      const std::string stored = literak::prepare::ReadFileBytes(list);
      std::size_t start = 0;
      while (start < stored.size()) {
        std::size_t end = stored.find('\n', start);
        if (end == std::string::npos) end = stored.size();
        // Skips empty lines. The stored bytes are cut at line ends first and each piece is
        // unscrambled by itself.
        if (end > start) {
          list_words.push_back(
              literak::UnscrambleWord(std::string_view(stored).substr(start, end - start)));
          if (base_forms) base_words.push_back(list_words.back());
        }
        // When the last line has no line end, end is the size of the text, so start goes one past
        // it and the loop stops.
        start = end + 1;
      }
    }
    literak::prepare::RanksReport ranks_report;
    const std::string ranks = literak::prepare::PrepareRanks(
        literak::prepare::ReadFileBytes(common), literak::prepare::ReadFileBytes(seen), list_words,
        base_words, ranks_report);
    // The thesaurus is prepared before the ranks are written, so a bad thesaurus source leaves
    // both old files as they were.
    literak::prepare::ThesaurusReport thesaurus_report;
    const std::string prepared = literak::prepare::PrepareThesaurus(
        literak::prepare::ReadFileBytes(thesaurus), thesaurus_report);
    // Both files are checked before either is written.
    literak::prepare::WriteFileAtomically(std::filesystem::path(output) / "word_ranks", ranks);
    literak::prepare::WriteFileAtomically(std::filesystem::path(output) / "thesaurus", prepared);
    // Reached only after both files are in place; the sizes are those of the written bytes.
    std::printf(
        "word_ranks: %zu ranked, %zu seen in text (left out: %zu not Windows-1250, %zu in no "
        "list), %zu bytes\n",
        ranks_report.ranked, ranks_report.seen, ranks_report.left_out, ranks_report.not_in_lists,
        ranks.size());
    std::printf("thesaurus: %zu headwords, %zu senses, %zu links, %zu terms, %zu bytes\n",
                thesaurus_report.headwords, thesaurus_report.senses, thesaurus_report.links,
                thesaurus_report.terms, prepared.size());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "prepare-ranks-and-thesaurus: %s\n", e.what());
    return 1;
  }
}
