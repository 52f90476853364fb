// prepare-index LIST INDEX: writes the prepared index of the stored word
// list LIST to INDEX, for the build to link beside the list. INDEX is
// replaced in one step, so that a failed run never leaves half an index for
// the link.
#include <cstdio>
#include <exception>
#include <string>

#include "atomic_file.h"
#include "loading.h"
#include "prepared_index_builder.h"
#include "word_list.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: prepare-index LIST INDEX\n");
    return 2;
  }
  try {
    literak::WordList list;
    list.Take(literak::ReadWordListFile(argv[1]));
    const std::string index = literak::BuildPreparedIndex(list);
    literak::prepare::WriteFileAtomically(argv[2], index);
    std::printf("%s: %zu lines, index of %zu bytes\n", argv[2], list.Count(), index.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "prepare-index: %s\n", error.what());
    return 1;
  }
  return 0;
}
