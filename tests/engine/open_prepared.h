// Opening a prepared file (WordRanks, Thesaurus) that a test has just
// written, so that a refused one fails the test with the reason instead of
// being used empty or dereferenced.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace literak {

template <class Blob>
void OpenPrepared(std::string_view file, Blob& out) {
  std::string problem;
  auto opened = Blob::Open(file, problem);
  ASSERT_TRUE(opened) << problem;
  out = *opened;
}

}  // namespace literak
