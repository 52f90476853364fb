#include "tile_index.h"

#include <algorithm>
#include <bit>

namespace literak {
namespace {

// Appends the position of every signature that lacks at most `blanks`
// letters of `rack`. Built twice, with and without the POPCNT instruction,
// and chosen when the program starts: the portable count is a library call
// per word.
__attribute__((target_clones("popcnt", "default"))) void Candidates(
    const std::uint64_t* signatures, std::size_t count, std::uint64_t rack, int blanks,
    std::vector<std::uint32_t>& out) {
  for (std::size_t i = 0; i < count; ++i)
    if (__builtin_popcountll(signatures[i] & ~rack) <= blanks)
      out.push_back(static_cast<std::uint32_t>(i));
}

}  // namespace

std::uint64_t TileSignature(const std::array<std::uint16_t, kTileLetters>& counts) {
  std::uint64_t signature = 0;
  for (std::size_t c = 0; c < counts.size(); ++c) {
    if (counts[c] >= 1) signature |= std::uint64_t{1} << c;
    if (counts[c] >= 2) signature |= std::uint64_t{1} << (32 + c);
  }
  return signature;
}

TileIndex::TileIndex(const WordList& list, const KeyBytes& key)
    : list_(list), codes_(MakeStoredTileCodes(key)) {
  // Room for every line of each length, counted first: growing the buckets
  // as they fill would need twice their size for a moment.
  std::vector<std::size_t> lengths;
  list.ForEachLine([&](std::size_t, std::string_view line) {
    if (lengths.size() <= line.size()) lengths.resize(line.size() + 1);
    ++lengths[line.size()];
  });
  buckets_.resize(lengths.size());
  for (std::size_t n = 1; n < lengths.size(); ++n) {
    buckets_[n].signatures.reserve(lengths[n]);
    buckets_[n].lines.reserve(lengths[n]);
  }
  list.ForEachLine([&](std::size_t index, std::string_view line) {
    if (line.empty()) return;
    std::uint64_t once = 0;
    std::uint64_t twice = 0;
    std::uint64_t thrice = 0;
    std::size_t phase = 0;
    for (const char c : line) {
      const int code = codes_[phase][static_cast<std::uint8_t>(c)];
      if (code == kNotATile) return;
      const std::uint64_t bit = std::uint64_t{1} << code;
      thrice |= twice & bit;
      twice |= once & bit;
      once |= bit;
      phase = phase == 2 ? 0 : phase + 1;
    }
    Bucket& bucket = buckets_[line.size()];
    const std::size_t at = bucket.lines.size();
    if (at % 64 == 0) bucket.thrice.push_back(0);
    if (thrice != 0) bucket.thrice.back() |= std::uint64_t{1} << (at % 64);
    bucket.signatures.push_back(once | (twice << 32));
    bucket.lines.push_back(static_cast<std::uint32_t>(index));
    ++words_;
  });
}

void TileIndex::Find(const Rack& rack, LengthRange length,
                     std::vector<std::uint32_t>& lines) const {
  const std::uint64_t rack_signature = TileSignature(rack.counts);
  const auto blanks = static_cast<int>(std::min<std::size_t>(rack.blanks, 64));
  const std::size_t first = std::max<std::size_t>(length.min, 1);
  const std::size_t end = std::min({length.max, rack.tiles, buckets_.size() - 1}) + 1;
  const std::size_t start = lines.size();
  std::size_t buckets_used = 0;
  std::vector<std::uint32_t> candidates;
  for (std::size_t n = first; n < end; ++n) {
    const Bucket& bucket = buckets_[n];
    const std::size_t before = lines.size();
    candidates.clear();
    Candidates(bucket.signatures.data(), bucket.signatures.size(), rack_signature, blanks,
               candidates);
    for (const std::uint32_t i : candidates) {
      // The signature counts a letter at most twice: it decides alone for a
      // word without a letter three times, the line for the others.
      if (((bucket.thrice[i / 64] >> (i % 64)) & 1) == 0) {
        lines.push_back(bucket.lines[i]);
        continue;
      }
      const std::string_view line = list_.Line(bucket.lines[i]);
      std::array<std::uint16_t, kTileLetters> left = rack.counts;
      std::size_t blanks_left = rack.blanks;
      std::size_t phase = 0;
      bool fits = true;
      for (const char c : line) {
        auto& count = left[static_cast<std::size_t>(codes_[phase][static_cast<std::uint8_t>(c)])];
        if (count > 0) {
          --count;
        } else if (blanks_left > 0) {
          --blanks_left;
        } else {
          fits = false;
          break;
        }
        phase = phase == 2 ? 0 : phase + 1;
      }
      if (fits) lines.push_back(bucket.lines[i]);
    }
    if (lines.size() > before) ++buckets_used;
  }
  // Each bucket is in list order; words of several lengths are merged.
  if (buckets_used > 1) std::sort(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end());
}

std::size_t TileIndex::MemoryBytes() const {
  std::size_t bytes = buckets_.capacity() * sizeof(Bucket);
  for (const Bucket& bucket : buckets_)
    bytes += (bucket.signatures.capacity() + bucket.thrice.capacity()) * sizeof(std::uint64_t) +
             bucket.lines.capacity() * sizeof(std::uint32_t);
  return bytes;
}

}  // namespace literak
