// TileIndex: the words of a list that tiles can lay, prepared once per list
// so that a rack search reads a few hundred kilobytes instead of scanning
// every line.
//
// The shape, and why:
// - Only words made wholly of the 32 tile letters are kept; no other word
//   can be laid. They are bucketed by length, in list order: a rack of 7
//   tiles looks at the words of 1 to 7 letters only (about 240 thousand of
//   the extended list's 4.3 million lines).
// - Per word, one 64-bit signature: bit c says letter c occurs, bit 32 + c
//   that it occurs at least twice. The rack has one too. The letters a word
//   lacks tiles for number at least popcount(word & ~rack) (exactly that
//   when no letter occurs three times), so one AND-NOT and one POPCNT
//   against the blanks reject nearly every word that cannot be laid,
//   without reading it.
// - The bound is exact for a word without a letter three times or more,
//   which one bit per word marks; only the few words with such a letter
//   that pass it are read from the list and counted. A count (a batch's
//   --count) then reads no word at all.
// - 12 bytes a word (signature and line number) and a bit: 52 MB for the extended
//   list. Letter counts per word would decide without reading the line, but
//   take 32 bytes a word.
//
// Plain C++: no system calls. The list must outlive the index unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scramble.h"
#include "search_request.h"
#include "tiles.h"
#include "word_list.h"

namespace literak {

class TileIndex {
 public:
  explicit TileIndex(const WordList& list, const KeyBytes& key = ScrambleKey);
  TileIndex(const TileIndex&) = delete;
  TileIndex& operator=(const TileIndex&) = delete;

  // Appends to `lines` the line numbers of the words `rack` can lay whose
  // lengths are in `length`, ascending (list order).
  void Find(const Rack& rack, LengthRange length, std::vector<std::uint32_t>& lines) const;

  // Bytes held by the index.
  std::size_t MemoryBytes() const;
  // Words kept: those made wholly of tile letters.
  std::size_t WordCount() const { return words_; }

 private:
  struct Bucket {
    std::vector<std::uint64_t> signatures;
    std::vector<std::uint32_t> lines;
    std::vector<std::uint64_t> thrice;  // bit i: word i holds a letter three times or more
  };

  const WordList& list_;
  StoredTileCodes codes_;
  std::vector<Bucket> buckets_;  // indexed by length
  std::size_t words_ = 0;
};

// The signature of a word or rack from its letter counts.
std::uint64_t TileSignature(const std::array<std::uint16_t, kTileLetters>& counts);

}  // namespace literak
