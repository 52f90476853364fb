// WordRanks: how common a word form is, read from the prepared ranks file
// (resources/word_ranks) where it lies.
//
// Three tiers: ranked words (a frequency list of film subtitles, rank 1
// the most common), words seen in real text (an OCR word list, unranked),
// and every other word. Each word form is ranked as written, not by its
// base form: a homograph such as "mam" must not lift "mamić".
//
// Layout, little-endian, every count and offset 32 bits:
//   "LTRANK03"                        magic
//   count, ranked, words_size, slots, filter_bits
//                                     entries, of them ranked, bytes of words,
//                                     hash slots and filter bits (powers of two)
//   ends[count]                       end of entry i's word in the word area
//   ranks[count] (16 bits each)       1.. for a ranked word, 0 for one only seen;
//                                     the top bit set for a base form
//   (padding to 8 bytes)
//   filter[filter_bits / 64] (64 bits each)  bit (hash >> 20) mod filter_bits
//                                     set for every entry
//   slots[slots]                      open addressing by WordRanksHash, linear
//                                     probing: entry + 1 in the low 20 bits
//                                     (0: empty), the hash's top 12 bits above
//   words                             the entries' words, lower case,
//                                     Windows-1250, sorted by byte, no separators
// A sort of a million words asks a million times. Most words asked are in
// no tier: the filter, small enough to stay in the processor's cache, turns
// nine in ten of them away before the slots are read; for the rest a probe
// or two, and the hash bits above the entry tell other words apart unread.
// Every offset is checked before it is followed: a damaged file gives wrong
// tiers, never a read outside it.
//
// Plain C++, no system calls. The bytes must outlive the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace literak {

inline constexpr std::string_view kWordRanksMagic = "LTRANK03";
inline constexpr std::uint32_t kWordRanksEntryBits = 20;
inline constexpr std::uint16_t kWordRanksBaseFlag = 0x8000;

// FNV-1a, 64 bits, of a folded word.
inline std::uint64_t WordRanksHash(std::string_view word) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : word) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

enum class CommonnessTier : std::uint8_t {
  Ranked = 1,  // in the frequency list
  Seen = 2,    // in the word list of real text
  Other = 3,
};

// The class of a word as a class table (index/include/commonness_classes.h)
// keeps it, two bits a word, in the order of commonness from the last: a
// word of a higher class comes before every word of a lower one. Within
// Seen, SeenBase and Other list order decides; ranked words by their key.
enum class CommonnessClass : std::uint8_t {
  Other = 0,
  Seen = 1,
  SeenBase = 2,
  Ranked = 3,
};

class WordRanks {
 public:
  // Nothing, with the reason in `problem`, when the header does not fit
  // the bytes.
  static std::optional<WordRanks> Open(std::string_view bytes, std::string& problem);

  // An empty table: every word is of the third tier.
  WordRanks() = default;

  // The word's sort key; lower keys first. Ranked words by rank: base forms
  // (a crossword's answers) first, then other forms, then capitalised
  // words (the frequency list is folded, so a name would borrow the count
  // of its common twin). Then the second tier, base forms first, then the
  // third. The word (Windows-1250) is folded to lower case to be looked up.
  std::uint32_t KeyOf(std::string_view word) const;
  // The key of a word whose entry's value (rank, and kWordRanksBaseFlag
  // for a base form) is `value`, by its first byte: what KeyOf gives once
  // the word is found. A class table keeps the values of its ranked words.
  std::uint32_t KeyOfValue(std::uint8_t first_byte, std::uint16_t value) const;
  // The value that KeyOfValue turns back into `key`, of a ranked word.
  static std::uint16_t ValueOfKey(std::uint32_t key) {
    if (key < kGroup) return static_cast<std::uint16_t>(key | kWordRanksBaseFlag);
    return static_cast<std::uint16_t>(key % kGroup);
  }

  // The class of a word of key `key` (KeyOf).
  CommonnessClass ClassOfKey(std::uint32_t key) const {
    if (key == OtherKey()) return CommonnessClass::Other;
    if (key == SeenKey()) return CommonnessClass::Seen;
    if (key == SeenBaseKey()) return CommonnessClass::SeenBase;
    return CommonnessClass::Ranked;
  }

  CommonnessTier TierOf(std::string_view word) const;
  // The rank, 1 the most common, of a ranked word.
  std::optional<std::uint32_t> RankOf(std::string_view word) const;

  std::size_t EntryCount() const { return count_; }
  // The bytes read, to tell whether a class table was made with them.
  std::string_view Bytes() const { return bytes_; }
  // Ranks lie below 0x8000; each group of ranked words has its own 0x8000.
  static constexpr std::uint32_t kGroup = 0x8000;
  std::uint32_t SeenBaseKey() const { return 3 * kGroup; }
  std::uint32_t SeenKey() const { return 3 * kGroup + 1; }
  std::uint32_t OtherKey() const { return 3 * kGroup + 2; }

 private:
  std::string_view Word(std::size_t i) const;
  std::uint16_t Rank(std::size_t i) const;

  std::string_view bytes_;
  std::size_t count_ = 0;
  std::size_t ranked_ = 0;
  std::size_t slots_ = 0;
  std::size_t slots_at_ = 0;
  std::size_t filter_bits_ = 0;
  std::size_t filter_at_ = 0;
  std::size_t ends_at_ = 0;
  std::size_t ranks_at_ = 0;
  std::size_t words_at_ = 0;
  std::size_t words_size_ = 0;
};

}  // namespace literak
