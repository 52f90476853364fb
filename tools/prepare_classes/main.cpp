// prepare-classes LIST RANKS CLASSES: writes the class table of commonness
// (index/include/commonness_classes.h) of the stored word list LIST by the
// ranks file RANKS to CLASSES, for the build to link beside the list. The
// file is replaced in one step, so that a failed run never leaves half a
// table for the link.
#include <cstdio>
#include <exception>
#include <string>

#include "atomic_file.h"
#include "commonness_classes.h"
#include "file_bytes.h"
#include "loading.h"
#include "word_list.h"
#include "word_ranks.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: prepare-classes LIST RANKS CLASSES\n");
    return 2;
  }
  try {
    literak::WordList list;
    list.Take(literak::ReadWordListFile(argv[1]));
    const std::string ranks_file = literak::prepare::ReadFileBytes(argv[2]);
    std::string problem;
    const auto ranks = literak::WordRanks::Open(ranks_file, problem);
    if (!ranks) {
      std::fprintf(stderr, "prepare-classes: %s: %s\n", argv[2], problem.c_str());
      return 1;
    }
    const std::string classes = literak::BuildCommonnessClasses(list, *ranks);
    literak::prepare::WriteFileAtomically(argv[3], classes);
    std::printf("%s: %zu lines, class table of %zu bytes\n", argv[3], list.Count(), classes.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "prepare-classes: %s\n", error.what());
    return 1;
  }
  return 0;
}
