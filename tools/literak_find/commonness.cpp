#include "commonness.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "embedded_resources.h"

namespace literak::find {
namespace {

// The built-in file opened or, when it is refused (`refused` says what),
// after a warning, an empty one that finds nothing.
template <class Blob>
Blob OpenedOrEmpty(std::string_view bytes, const char* refused) {
  std::string problem;
  if (auto opened = Blob::Open(bytes, problem)) return *opened;
  std::fprintf(stderr, "literak-find: warning: the built-in %s (%s)\n", refused, problem.c_str());
  return Blob();
}

}  // namespace

const WordRanks& BuiltInRanks() {
  static const WordRanks ranks = OpenedOrEmpty<WordRanks>(EmbeddedWordRanks(), "ranks are refused");
  return ranks;
}

}  // namespace literak::find
