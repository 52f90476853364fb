/*
 * Each getter builds its structure on first use and returns that same object afterwards; the
 * unguarded check needs calls kept to one thread.
 */
#include "list_indexes.h"

namespace literak {

const TileIndex& ListIndexes::Tiles() {
  if (!tiles_) tiles_ = std::make_unique<TileIndex>(list_);
  return *tiles_;
}

const WordLookup& ListIndexes::Lookup() {
  if (!lookup_) lookup_ = std::make_unique<WordLookup>(list_);
  return *lookup_;
}

std::size_t ListIndexes::MemoryBytes() const {
  return (tiles_ ? tiles_->MemoryBytes() : 0) + (lookup_ ? lookup_->MemoryBytes() : 0);
}

}  // namespace literak
