// The built-in extended list, loaded once for a whole benchmark program:
// the benchmarks time searches, not the load.
#pragma once

#include <memory>

#include "dictionary.h"
#include "embedded_resources.h"
#include "word_list.h"

namespace literak::testing {

inline const WordList& ExtendedList() {
  static const auto list = [] {
    auto loaded = std::make_unique<WordList>();
    LoadDictionary(*loaded, DictionaryKind::Extended, EmbeddedResources());
    return loaded;
  }();
  return *list;
}

}  // namespace literak::testing
