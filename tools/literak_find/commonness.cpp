#include "commonness.h"

#include <cstdio>
#include <string>

#include "embedded_resources.h"

namespace literak::find {

const WordRanks& BuiltInRanks() {
  static const WordRanks ranks = [] {
    std::string problem;
    if (auto opened = WordRanks::Open(EmbeddedWordRanks(), problem)) return *opened;
    std::fprintf(stderr, "literak-find: warning: the built-in ranks are refused (%s)\n",
                 problem.c_str());
    return WordRanks();
  }();
  return ranks;
}

}  // namespace literak::find
