/*
 * Picks the rank table on the first call and hands every later caller the same reference.
 */
#include "commonness.h"

#include <cstdio>
#include <string>

#include "embedded_resources.h"

namespace literak::find {

const WordRanks& BuiltInRanks() {
  static const WordRanks& ranks = []() -> const WordRanks& {
    std::string problem;
    if (const WordRanks* opened = EmbeddedRanks(&problem)) return *opened;
    std::fprintf(stderr, "literak-find: warning: the built-in ranks are refused (%s)\n",
                 problem.c_str());
    // Static because a reference to it is returned and outlives the lambda.
    static const WordRanks none;
    return none;
  }();
  return ranks;
}

}  // namespace literak::find
