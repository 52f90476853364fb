// The layout of a prepared index: the answers to every kind of search over
// one stored word list, built once (tools/prepare_index at build time) and
// read where it lies, in the program's image, by PreparedIndex.
//
// All numbers are little-endian, as the machine reads them; each section
// starts on a 64-byte boundary, so that 64-bit words and 64-byte column
// blocks are read in place. Sections:
// - checkpoints: the start of lines 0, 64, 128... (uint32).
// - groups: per word length 0 to kLongestColumnWord, a GroupEntry.
// - columns: per group, byte p of every word of that length in column p,
//   in list order, still scrambled (the key restarts at every word, so a
//   column is scrambled with one key byte throughout); 64 spare bytes after
//   each group, since a block test reads 64 bytes at a time.
// - starts: per group, where each of its words starts in the list, in list
//   order. Starts grow with the line number, so sorting the starts of
//   several groups gives list order back. They take two bytes a word: per
//   block of 64 words a StartBlock holds the first word's start, and each
//   word its distance from it (uint16); a block whose words lie 64 KiB or
//   more apart (the rare lengths) keeps its 64 starts whole (uint32) among
//   the wide starts instead. Four bytes a word would cost 8 MB more on the
//   extended list.
// - directory and block bits: per group, position and plain byte, which
//   blocks of 64 words hold that byte at that position (one bit a block);
//   the directory numbers each group's maps (uint16), kNoBlockMap for a
//   byte that never stands there.
// - long starts: the lines longer than kLongestColumnWord (uint32 starts).
// - root table, root bits and root postings: per plain byte, the lines that
//   hold it: a bitmap of every line (bit i for line i) when more than one
//   line in kPostingsBelow does, otherwise their numbers (uint32).
// - tile letters, tile twice, tile words, tile checks and tile bases: per
//   group, its words made wholly of tile letters, in list order: per word
//   the set of its letters (bit c for letter c, uint32), of those it holds
//   at least twice (uint32), its number in the group as the distance
//   (uint16) from the number of the first word of its block of 64 (the
//   tile base, uint32), and a bit for those that hold a letter three times
//   or more. Two bytes a number rather than four save 8 MB on the extended
//   list; a list whose block of 64 tile words spans 64 Ki words or more of
//   its group (65,472 words with letters that no tile has, between two that
//   have only tiles' letters) gets no index and is scanned. The letters a word lacks tiles
//   for are at least popcount(letters & ~rack) + popcount(twice &
//   ~rack's twice), and exactly that for a word without a check bit, so a
//   rack's count reads 4 bytes a tile word and no word of the list.
// - endings: every line's last kEndingBytes plain bytes read from the end
//   (EndingKey), once per key, in key order, each with the number of lines
//   whose key is smaller. The lines that end in up to kEndingBytes given
//   bytes hold one range of keys, so they are counted by two binary
//   searches, with no column read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace literak::prepared {

inline constexpr std::array<char, 8> kMagic = {'L', 'i', 't', 'e', 'r', 'a', 'k', 'X'};
inline constexpr std::uint32_t kVersion = 5;
inline constexpr std::size_t kAlignment = 64;
inline constexpr std::size_t kLongestColumnWord = 64;
inline constexpr std::size_t kBlock = 64;  // words a block-map bit stands for
inline constexpr std::size_t kPostingsBelow = 32;
inline constexpr std::uint32_t kNoMap = ~std::uint32_t{0};
inline constexpr std::size_t kEndingBytes = 4;
// A group has at most kLongestColumnWord * 256 block maps, so the directory
// numbers them in 16 bits.
inline constexpr std::uint16_t kNoBlockMap = 0xFFFF;
static_assert(kLongestColumnWord * 256 < kNoBlockMap);

enum Section : std::uint32_t {
  kCheckpoints,
  kGroups,
  kColumns,
  kStarts,
  kStartBlocks,
  kWideStarts,
  kDirectory,
  kBlockBits,
  kLongStarts,
  kRootTable,
  kRootBits,
  kRootPostings,
  kEndings,
  kTileLetterSets,
  kTileTwice,
  kTileWords,
  kTileChecks,
  kTileBases,
  kSectionCount
};

struct SectionSpan {
  std::uint64_t offset;  // from the start of the index
  std::uint64_t bytes;
};

struct Header {
  std::array<char, 8> magic;
  std::uint32_t version;
  std::uint32_t header_bytes;
  std::uint64_t index_bytes;
  std::uint64_t list_bytes;
  std::uint64_t list_checksum;  // ListChecksum of the stored list
  std::uint64_t line_count;
  std::array<SectionSpan, kSectionCount> sections;
  std::uint64_t header_checksum;  // ListChecksum of the bytes above it
};

struct GroupEntry {
  std::uint64_t count;         // words of this length
  std::uint64_t columns;       // byte offset of column 0 in the columns section
  std::uint64_t starts;        // index of the first word's distance (uint16) in the starts
  std::uint64_t start_blocks;  // index of its first StartBlock
  std::uint64_t directory;     // index of position 0, byte 0 in the directory (length * 256)
  std::uint64_t bits;          // index of the first word in the block bits
  std::uint64_t map_words;     // 64-bit words per block map
  std::uint64_t tile_words;    // words made wholly of tile letters
  std::uint64_t tiles;         // index of the first one in the tile sections
  std::uint64_t tile_checks;   // index of the first 64-bit word of their check bits
};

struct StartBlock {
  std::uint32_t base;  // the start of the block's first word
  std::uint32_t wide;  // kNoMap, or the index of the block's 64 starts among the wide ones
};

enum class RootForm : std::uint32_t { Absent, Bitmap, Postings };

struct RootEntry {
  RootForm form;
  std::uint32_t count;  // lines that hold the byte
  std::uint64_t at;     // index of the first word (bitmap) or line number (postings)
};

struct EndingEntry {
  std::uint32_t key;     // EndingKey of some lines
  std::uint32_t before;  // lines whose key is smaller
};

// The last kEndingBytes plain bytes of `plain`, the last one highest, so
// that keys sort by the reversed spelling; a shorter line leaves zeros
// below, which no letter is.
inline std::uint32_t EndingKey(std::string_view plain) {
  std::uint32_t key = 0;
  for (std::size_t j = 0; j < kEndingBytes && j < plain.size(); ++j)
    key |= std::uint32_t{static_cast<std::uint8_t>(plain[plain.size() - 1 - j])}
           << (8 * (kEndingBytes - 1 - j));
  return key;
}

// The letters of letter counts that occur at least `times` times, bit c
// for letter c.
inline std::uint32_t TileLetters(const std::uint16_t* counts, std::size_t letters,
                                 std::uint16_t times) {
  std::uint32_t set = 0;
  for (std::size_t c = 0; c < letters && c < 32; ++c)
    if (counts[c] >= times) set |= std::uint32_t{1} << c;
  return set;
}

// A 64-bit checksum of `bytes`, eight at a time: it tells a list from any
// other list, not a forgery.
inline std::uint64_t ListChecksum(std::string_view bytes) {
  std::uint64_t hash = 0x9E3779B97F4A7C15u ^ bytes.size();
  std::size_t i = 0;
  const auto mix = [&](std::uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 32;
  };
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    mix(word);
  }
  std::uint64_t tail = 0;
  for (std::size_t k = 0; i + k < bytes.size(); ++k)
    tail |= std::uint64_t{static_cast<std::uint8_t>(bytes[i + k])} << (8 * k);
  mix(tail);
  return hash;
}

}  // namespace literak::prepared
