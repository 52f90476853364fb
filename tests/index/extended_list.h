// The built-in extended list, loaded once for a whole benchmark program:
// the benchmarks time searches, not the load.
#pragma once

#include <memory>

#include "background_index.h"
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

// An own copy of the same lines, as an own list is held: without an index
// (the entry point scans it), or with its index built in memory and
// attached, as the window and a batch build it.
inline const WordList& OwnExtendedList(bool indexed) {
  static const auto make = [](bool with_index) {
    auto own = std::make_unique<WordList>();
    own->Take(StoredText::Owned(std::string(ExtendedList().Text())));
    if (with_index) BackgroundIndex(*own).Wait();
    return own;
  };
  static const auto plain = make(false);
  static const auto with_index = make(true);
  return indexed ? *with_index : *plain;
}

}  // namespace literak::testing
