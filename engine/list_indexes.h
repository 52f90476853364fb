// ListIndexes: the structures prepared from one word list that answer some
// kinds of search without a scan, each built the first time a search needs
// it and kept for the list's life. The tiles search uses the TileIndex, the
// word check the WordLookup; the other kinds scan the list.
//
// Whoever owns the list owns these beside it and drops them when the list
// is replaced (the window at a dictionary switch). The list must outlive
// them unchanged.
#pragma once

#include <cstddef>
#include <memory>

#include "tile_index.h"
#include "word_list.h"
#include "word_lookup.h"

namespace literak {

class ListIndexes {
 public:
  explicit ListIndexes(const WordList& list) : list_(list) {}

  const WordList& List() const { return list_; }
  // Built at the first call (a few hundred milliseconds on the extended list).
  const TileIndex& Tiles();
  const WordLookup& Lookup();
  // Bytes held by the structures built so far.
  std::size_t MemoryBytes() const;

 private:
  const WordList& list_;
  std::unique_ptr<TileIndex> tiles_;
  std::unique_ptr<WordLookup> lookup_;
};

}  // namespace literak
