// prepare-dictionaries: writes resources/slownik, resources/scrabble,
// resources/word_counts.h and resources/list_facts.h from the word lists of
// the Debian packages hunspell-pl and wpolish, and with --irregular the word
// forms relation resources/word_forms. scripts/prepare-dictionaries fetches
// the packages, builds this tool and runs it.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "preparation.h"

namespace {

// Turns the command line into a Sources value and an output folder, lets PrepareDictionaries do
// all the work and prints the report it returns. Options may come in any order around the one
// positional argument, and the two default paths stand unless an option replaces them. The exit
// status is 0 on success, 1 when the preparation throws and 2 for a wrong command line.
constexpr std::string_view kUsage =
    "usage: prepare-dictionaries OUTPUT_FOLDER [--word-forms FILE] [--hunspell FILE]\n"
    "         [--affixes FILE] [--irregular FILE] [--standard-source TEXT]\n"
    "         [--extended-source TEXT]\n"
    "  --word-forms FILE  every word form, UTF-8, one per line (default /usr/share/dict/polish)\n"
    "  --hunspell FILE    Hunspell dictionary in ISO-8859-2 (default "
    "/usr/share/hunspell/pl_PL.dic)\n"
    "  --affixes FILE     its affix rules (default: the .aff beside it)\n"
    "  --irregular FILE   the table of irregular forms; also writes word_forms\n"
    "  --standard-source TEXT, --extended-source TEXT\n"
    "                     each list's source as --version names it\n";

int Usage() {
  std::fputs(kUsage.data(), stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  literak::prepare::Sources sources;
  sources.word_forms = "/usr/share/dict/polish";
  sources.hunspell = "/usr/share/hunspell/pl_PL.dic";
  std::string output_folder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that comes last, without its value, fails the i + 1 < argc test here and below,
    // begins with "-" and so ends in Usage(). The value is taken as it is, even when it begins
    // with "-".
    if ((arg == "--word-forms" || arg == "--hunspell") && i + 1 < argc) {
      (arg == "--word-forms" ? sources.word_forms : sources.hunspell) = argv[++i];
    } else if ((arg == "--affixes" || arg == "--irregular") && i + 1 < argc) {
      (arg == "--affixes" ? sources.affixes : sources.irregular) = argv[++i];
    } else if ((arg == "--standard-source" || arg == "--extended-source") && i + 1 < argc) {
      (arg == "--standard-source" ? sources.standard_label : sources.extended_label) = argv[++i];
    } else if (!arg.starts_with("-") && output_folder.empty()) {
      // Only the first plain argument is the folder; a second one finds output_folder filled and
      // falls through to Usage().
      output_folder = arg;
    } else {
      return Usage();
    }
  }
  if (output_folder.empty()) return Usage();

  try {
    const std::string report = literak::prepare::PrepareDictionaries(sources, output_folder);
    std::fputs(report.c_str(), stdout);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "prepare-dictionaries: %s\n", e.what());
    return 1;
  }
}
