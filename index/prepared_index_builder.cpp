#include "prepared_index_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <span>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "prepared_format.h"
#include "tiles.h"

namespace literak {
namespace {

using namespace prepared;

// The sections as they are filled, each a vector of its element type.
struct Sections {
  std::vector<std::uint32_t> checkpoints;
  std::vector<GroupEntry> groups;
  // The columns, their directory and block maps are only laid out while
  // the groups are built, and written once the index is allocated, the
  // columns in the index itself: they are the largest section (55 MB on
  // the extended list), and a copy beside the index would raise the
  // builder's peak by as much.
  std::size_t column_bytes = 0;       // every group's columns, each padded to the alignment
  std::size_t directory_entries = 0;  // every group's directory
  std::size_t block_bit_words = 0;    // every group's block maps
  std::array<std::size_t, kLongestColumnWord + 1> block_maps{};  // per group
  std::vector<std::uint16_t> starts;
  std::vector<StartBlock> start_blocks;
  std::vector<std::uint32_t> wide_starts;
  std::vector<std::uint64_t> block_bits;
  std::vector<std::uint32_t> long_starts;
  std::vector<RootEntry> root_table;
  std::vector<std::uint64_t> root_bits;
  std::vector<std::uint32_t> root_postings;
  std::vector<EndingEntry> endings;
  std::vector<std::uint32_t> tile_letters;
  std::vector<std::uint32_t> tile_twice;
  std::vector<std::uint16_t> tile_words;
  std::vector<std::uint64_t> tile_checks;
  std::vector<std::uint32_t> tile_bases;
};

std::size_t Aligned(std::size_t bytes) {
  return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

struct Line {
  std::uint32_t start;
  std::uint32_t length;
};

// Every line's start and length, after checking that single LFs split them.
void StopIfAsked(const std::stop_token& stop) {
  if (stop.stop_requested()) throw IndexBuildStopped{};
}

// The list's lines as starts and lengths, read from its table of line
// ends when asked rather than copied: a copy would cost 8 bytes a line
// (35 MB on the extended list) at the builder's peak.
class ListLines {
 public:
  explicit ListLines(const WordList& list) : list_(list), text_(list.Text().data()) {}
  std::size_t size() const { return count_; }
  Line operator[](std::size_t i) const {
    const std::string_view line = list_.Line(i);
    return {static_cast<std::uint32_t>(line.data() - text_),
            static_cast<std::uint32_t>(line.size())};
  }

 private:
  const WordList& list_;
  const char* text_;
  std::size_t count_ = list_.Count();
};

// Checks that single LFs split the lines.
void CheckLines(const WordList& list, const std::stop_token& stop) {
  const std::string_view text = list.Text();
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (i % 65536 == 0) StopIfAsked(stop);
    const auto start = static_cast<std::size_t>(line.data() - text.data());
    const std::size_t end = start + line.size();
    if (end < text.size() && (text[end] != '\n' || line.find('\r') != std::string_view::npos))
      throw std::invalid_argument("a prepared list's lines must be ended by single LFs");
  });
}

// The group's words made wholly of tile letters: their letters, those
// they hold twice, their numbers, and a check bit for those with a letter
// three times or more. Returns the block maps the group needs: one for
// each byte that some word holds at each position (counted here, where
// every word's bytes are read anyway).
std::size_t AddTileWords(std::size_t length, std::span<const std::uint32_t> words,
                         std::string_view text, const KeyBytes& key, GroupEntry& entry,
                         Sections& out) {
  entry.tiles = out.tile_letters.size();
  entry.tile_checks = out.tile_checks.size();
  std::vector<std::uint64_t> seen(length * 4, 0);  // 256 bits a position
  std::size_t kept = 0;
  for (std::size_t j = 0; j < words.size(); ++j) {
    // A letter's bit goes into `letters` the first time, `twice` the
    // second; a third time asks for a check.
    std::uint32_t letters = 0;
    std::uint32_t twice = 0;
    bool tiles_only = true;
    bool check = false;
    for (std::size_t p = 0; p < length; ++p) {
      const std::size_t plain = static_cast<std::uint8_t>(text[words[j] + p]) ^ key[p % 3];
      seen[p * 4 + plain / 64] |= std::uint64_t{1} << (plain % 64);
      if (!tiles_only) continue;
      const int code = TileCode(static_cast<std::uint8_t>(plain));
      tiles_only = code != kNotATile;
      if (!tiles_only) continue;
      const std::uint32_t bit = std::uint32_t{1} << code;
      check = check || (twice & bit) != 0;
      twice |= letters & bit;
      letters |= bit;
    }
    if (!tiles_only) continue;
    out.tile_letters.push_back(letters);
    out.tile_twice.push_back(twice);
    if (kept % 64 == 0) {
      out.tile_checks.push_back(0);
      out.tile_bases.push_back(static_cast<std::uint32_t>(j));
    }
    if (j - out.tile_bases.back() > 0xFFFF)
      throw std::invalid_argument("a block of tile words spans more than 64 Ki words");
    out.tile_words.push_back(static_cast<std::uint16_t>(j - out.tile_bases.back()));
    if (check) out.tile_checks.back() |= std::uint64_t{1} << (kept % 64);
    ++kept;
  }
  entry.tile_words = kept;
  std::size_t maps = 0;
  for (const std::uint64_t bits : seen) maps += static_cast<std::size_t>(std::popcount(bits));
  return maps;
}

// The words of one length, in list order: their starts and tile words,
// and where their columns, directory and block maps will stand (FillGroup
// writes them).
void AddGroup(std::size_t length, std::span<const std::uint32_t> words, std::string_view text,
              const KeyBytes& key, Sections& out) {
  GroupEntry entry{};
  const std::size_t count = words.size();
  entry.count = count;
  entry.starts = out.starts.size();
  entry.start_blocks = out.start_blocks.size();
  for (std::size_t first = 0; first < count; first += kBlock) {
    const std::size_t last = std::min(count, first + kBlock) - 1;
    StartBlock block{words[first], kNoMap};
    if (words[last] - block.base > 0xFFFF) {
      block.wide = static_cast<std::uint32_t>(out.wide_starts.size());
      for (std::size_t j = first; j <= last; ++j) out.wide_starts.push_back(words[j]);
      out.wide_starts.resize(block.wide + kBlock, 0);
    }
    out.start_blocks.push_back(block);
    for (std::size_t j = first; j <= last; ++j)
      out.starts.push_back(block.wide == kNoMap ? static_cast<std::uint16_t>(words[j] - block.base)
                                                : 0);
  }
  if (length > kLongestColumnWord || count == 0) {
    out.groups.push_back(entry);
    return;
  }
  out.block_maps[length] = AddTileWords(length, words, text, key, entry, out);
  // Padded, so that the next group's columns start on a 64-byte boundary.
  entry.columns = out.column_bytes;
  out.column_bytes += Aligned(length * count + kBlock);
  entry.map_words = (count + kBlock * 64 - 1) / (kBlock * 64);
  entry.directory = out.directory_entries;
  out.directory_entries += length * 256;
  entry.bits = out.block_bit_words;
  out.block_bit_words += out.block_maps[length] * entry.map_words;
  out.groups.push_back(entry);
}

// Whether the group has columns.
bool HasColumns(std::size_t length, const GroupEntry& entry) {
  return length > 0 && length <= kLongestColumnWord && entry.count > 0;
}

// A group's columns, written into their place in the index (`columns`,
// zeros until then), column by column: each column is written in order,
// and the words' bytes are read in list order. Then its directory and
// block maps, read from the columns, into `directory` and into the place
// AddGroup gave them in `bits`.
void FillGroup(std::size_t length, const GroupEntry& entry, std::size_t maps_counted,
               const std::uint32_t* words, std::string_view text, const KeyBytes& key,
               unsigned char* columns, std::vector<std::uint16_t>& directory,
               std::span<std::uint64_t> bits) {
  const std::size_t count = entry.count;
  for (std::size_t p = 0; p < length; ++p)
    for (std::size_t j = 0; j < count; ++j)
      columns[p * count + j] = static_cast<unsigned char>(text[words[j] + p]);
  directory.assign(length * 256, kNoBlockMap);
  std::size_t maps = 0;
  for (std::size_t p = 0; p < length; ++p) {
    const unsigned char* column = columns + p * count;
    const std::uint8_t k = key[p % 3];
    for (std::size_t j = 0; j < count; ++j) {
      const std::size_t plain = column[j] ^ k;
      std::uint16_t& map = directory[p * 256 + plain];
      if (map == kNoBlockMap) {
        // More than AddTileWords counted would write into the next group's.
        if (maps == maps_counted)
          throw std::logic_error("a group needs more block maps than were counted");
        map = static_cast<std::uint16_t>(maps++);
      }
      const std::size_t block = j / kBlock;
      bits[entry.bits + map * entry.map_words + block / 64] |= std::uint64_t{1} << (block % 64);
    }
  }
}

// Every group's columns, directory and block maps (FillGroup), on this
// thread and a second one, each taking about half of the columns' bytes:
// the groups touch disjoint bytes. `columns` is the columns section in the
// index; `directories` gets each group's.
void FillGroups(const Sections& sections, const std::vector<std::uint32_t>& by_length,
                std::span<const std::size_t> first, std::string_view text, const KeyBytes& key,
                char* columns, std::vector<std::vector<std::uint16_t>>& directories,
                std::vector<std::uint64_t>& bits, const std::stop_token& stop) {
  const std::vector<GroupEntry>& groups = sections.groups;
  directories.assign(groups.size(), {});
  bits.assign(sections.block_bit_words, 0);
  std::array<std::vector<std::size_t>, 2> share;
  std::array<std::size_t, 2> bytes{};
  for (std::size_t length = 0; length < groups.size(); ++length) {
    if (!HasColumns(length, groups[length])) continue;
    const std::size_t to = bytes[0] <= bytes[1] ? 0 : 1;
    share[to].push_back(length);
    bytes[to] += length * groups[length].count;
  }
  const auto fill = [&](const std::vector<std::size_t>& lengths) {
    for (const std::size_t length : lengths) {
      StopIfAsked(stop);
      const GroupEntry& entry = groups[length];
      FillGroup(length, entry, sections.block_maps[length], by_length.data() + first[length], text,
                key, reinterpret_cast<unsigned char*>(columns + entry.columns), directories[length],
                bits);
    }
  };
  std::exception_ptr second_error;
  std::thread second([&] {
    try {
      fill(share[1]);
    } catch (...) {
      second_error = std::current_exception();
    }
  });
  try {
    fill(share[0]);
  } catch (...) {
    second.join();
    throw;
  }
  second.join();
  if (second_error) std::rethrow_exception(second_error);
}

// The distinct plain bytes of line `i`, each passed once to `f`. `seen`
// holds, per byte, the number of the line (plus one) that last passed it,
// so that nothing is cleared per line.
template <class F>
void ForEachDistinctByte(std::size_t i, const Line& line, std::string_view text,
                         const KeyBytes& key, std::array<std::uint32_t, 256>& seen, F&& f) {
  const auto mark = static_cast<std::uint32_t>(i + 1);
  for (std::size_t p = 0; p < line.length; ++p) {
    const std::size_t plain = static_cast<std::uint8_t>(text[line.start + p]) ^ key[p % 3];
    if (seen[plain] != mark) f(plain);
    seen[plain] = mark;
  }
}

// Per plain byte, the lines that hold it: counted in a first pass, which
// decides each byte's form, and filled in a second, so that no list of
// every holder of every byte is kept (that took over 250 MB on the
// extended list).
void AddRoots(const ListLines& lines, std::string_view text, const KeyBytes& key, Sections& out,
              const std::stop_token& stop) {
  std::array<std::size_t, 256> holders{};
  std::array<std::uint32_t, 256> seen{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % 65536 == 0) StopIfAsked(stop);
    ForEachDistinctByte(i, lines[i], text, key, seen, [&](std::size_t plain) { ++holders[plain]; });
  }
  seen.fill(0);
  const std::size_t bitmap_words = (lines.size() + 63) / 64;
  // Reserved whole first: grown a byte at a time, the bitmaps would be
  // copied, and held twice, as they double.
  std::size_t bitmaps = 0;
  std::size_t postings = 0;
  for (const std::size_t holding : holders)
    if (holding * kPostingsBelow > lines.size())
      ++bitmaps;
    else
      postings += holding;
  out.root_bits.reserve(bitmaps * bitmap_words);
  out.root_postings.reserve(postings);
  std::array<std::size_t, 256> next{};  // where the byte's next line number goes
  for (std::size_t b = 0; b < 256; ++b) {
    RootEntry entry{};
    entry.count = static_cast<std::uint32_t>(holders[b]);
    if (holders[b] == 0) {
      entry.form = RootForm::Absent;
    } else if (holders[b] * kPostingsBelow > lines.size()) {
      entry.form = RootForm::Bitmap;
      entry.at = out.root_bits.size();
      out.root_bits.resize(out.root_bits.size() + bitmap_words, 0);
    } else {
      entry.form = RootForm::Postings;
      entry.at = out.root_postings.size();
      next[b] = out.root_postings.size();
      out.root_postings.resize(out.root_postings.size() + holders[b]);
    }
    out.root_table.push_back(entry);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % 65536 == 0) StopIfAsked(stop);
    ForEachDistinctByte(i, lines[i], text, key, seen, [&](std::size_t plain) {
      const RootEntry& entry = out.root_table[plain];
      if (entry.form == RootForm::Bitmap)
        out.root_bits[entry.at + i / 64] |= std::uint64_t{1} << (i % 64);
      else
        out.root_postings[next[plain]++] = static_cast<std::uint32_t>(i);
    });
  }
}

// Every line's ending key, counted: a sorted run of keys, each with the
// lines before it. The extended list's 4.5 M lines share some 52,000
// keys: each key is counted once rather than a key kept for every line
// (that array was 18 MB at the builder's peak).
void AddEndings(const ListLines& lines, std::string_view text, const KeyBytes& key, Sections& out) {
  std::unordered_map<std::uint32_t, std::uint32_t> counts;
  std::string plain;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line line = lines[i];
    const std::size_t tail = std::min<std::size_t>(line.length, kEndingBytes);
    const std::size_t first = line.length - tail;
    plain.resize(tail);
    for (std::size_t p = first; p < line.length; ++p)
      plain[p - first] = static_cast<char>(text[line.start + p] ^ key[p % 3]);
    ++counts[EndingKey(plain)];
  }
  out.endings.reserve(counts.size());
  for (const auto& [ending, lines_with_it] : counts) out.endings.push_back({ending, lines_with_it});
  std::sort(out.endings.begin(), out.endings.end(),
            [](const EndingEntry& a, const EndingEntry& b) { return a.key < b.key; });
  // From each key's count to the count of the lines before it.
  std::uint32_t before = 0;
  for (EndingEntry& entry : out.endings) before += std::exchange(entry.before, before);
}

template <class T>
std::size_t BytesOf(const std::vector<T>& items) {
  return Aligned(items.size() * sizeof(T));
}

// Appends a section.
template <class T>
void AppendCopy(std::string& index, Header& header, Section section, const std::vector<T>& items) {
  index.resize(Aligned(index.size()), '\0');
  header.sections[section] = {index.size(), items.size() * sizeof(T)};
  index.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

// The same, and frees its vector, so that the index and the sections are
// never held twice over.
template <class T>
void Append(std::string& index, Header& header, Section section, std::vector<T>& items) {
  AppendCopy(index, header, section, items);
  std::vector<T>().swap(items);
}

// Opens a section of `bytes` zeros at the end of the index, to be filled
// in place; returns where it starts.
std::size_t OpenSection(std::string& index, Header& header, Section section, std::size_t bytes) {
  index.resize(Aligned(index.size()), '\0');
  const std::size_t at = index.size();
  header.sections[section] = {at, bytes};
  index.resize(at + bytes, '\0');
  return at;
}

}  // namespace

std::string BuildPreparedIndex(const WordList& list, const KeyBytes& key, std::stop_token stop) {
  const std::string_view text = list.Text();
  CheckLines(list, stop);
  const ListLines lines(list);
  Sections sections;
  for (std::size_t i = 0; i < lines.size(); i += PreparedList::kCheckpointStep)
    sections.checkpoints.push_back(lines[i].start);

  // Lengths up to the longest column word each get a group; longer lines
  // are kept apart, in list order. The lines are put in order of length
  // (then of the list) in one array, counted first, rather than in one
  // growing vector a length: that held up to twice as much.
  std::array<std::size_t, kLongestColumnWord + 2> first{};
  const auto slot = [](const Line& line) {
    return std::min<std::size_t>(line.length, kLongestColumnWord + 1);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) ++first[slot(lines[i])];
  // The growing sections are reserved whole (or to a bound) before they
  // are filled: grown by doubling, each would be held twice while it is
  // copied, and the builder's peak would rise by the largest of them.
  // Reserved pages that are never filled cost no memory.
  std::size_t column_words = 0;
  for (std::size_t length = 1; length <= kLongestColumnWord; ++length)
    column_words += first[length];
  sections.starts.reserve(lines.size());
  sections.start_blocks.reserve(lines.size() / kBlock + first.size());
  sections.tile_letters.reserve(column_words);
  sections.tile_twice.reserve(column_words);
  sections.tile_words.reserve(column_words);
  sections.tile_checks.reserve(column_words / 64 + first.size());
  sections.tile_bases.reserve(column_words / 64 + first.size());
  sections.long_starts.reserve(first[kLongestColumnWord + 1]);
  for (std::size_t g = 0, sum = 0; g < first.size(); ++g) {
    const std::size_t count = first[g];
    first[g] = sum;
    sum += count;
  }
  // The table of bytes reads only the lines: it is built on a second
  // thread while this one lays out the groups and counts the endings. An
  // error there is thrown here after the join.
  std::exception_ptr side_error;
  std::thread side([&] {
    try {
      AddRoots(lines, text, key, sections, stop);
    } catch (...) {
      side_error = std::current_exception();
    }
  });
  const auto join_side = [&] {
    if (side.joinable()) side.join();
  };
  // Only the starts: a group's words all have its length. Kept until the
  // columns are written.
  std::vector<std::uint32_t> by_length;
  try {
    by_length.resize(lines.size());
    std::array<std::size_t, kLongestColumnWord + 2> next = first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line line = lines[i];
      by_length[next[slot(line)]++] = line.start;
    }
    const std::span<const std::uint32_t> all(by_length);
    for (std::size_t length = 0; length <= kLongestColumnWord; ++length) {
      StopIfAsked(stop);
      AddGroup(length, all.subspan(first[length], next[length] - first[length]), text, key,
               sections);
    }
    for (std::size_t i = first[kLongestColumnWord + 1]; i < by_length.size(); ++i)
      sections.long_starts.push_back(by_length[i]);
    StopIfAsked(stop);
    AddEndings(lines, text, key, sections);
  } catch (...) {
    join_side();
    throw;
  }
  join_side();
  if (side_error) std::rethrow_exception(side_error);
  StopIfAsked(stop);
  const std::size_t line_count = lines.size();

  Header header{};
  header.magic = kMagic;
  header.version = kVersion;
  header.header_bytes = sizeof(Header);
  header.list_bytes = text.size();
  header.list_checksum = ListChecksum(text);
  header.line_count = line_count;
  std::string index;
  // Reserved whole before it is filled: growing it would copy it.
  index.reserve(
      Aligned(sizeof(Header)) + BytesOf(sections.checkpoints) + BytesOf(sections.groups) +
      Aligned(sections.column_bytes) + BytesOf(sections.starts) + BytesOf(sections.start_blocks) +
      BytesOf(sections.wide_starts) + Aligned(sections.directory_entries * sizeof(std::uint16_t)) +
      Aligned(sections.block_bit_words * sizeof(std::uint64_t)) + BytesOf(sections.long_starts) +
      BytesOf(sections.root_table) + BytesOf(sections.root_bits) + BytesOf(sections.root_postings) +
      BytesOf(sections.endings) + BytesOf(sections.tile_letters) + BytesOf(sections.tile_twice) +
      BytesOf(sections.tile_words) + BytesOf(sections.tile_checks) + BytesOf(sections.tile_bases));
  index.resize(sizeof(Header), '\0');
  Append(index, header, kCheckpoints, sections.checkpoints);
  AppendCopy(index, header, kGroups, sections.groups);
  const std::size_t columns_at = OpenSection(index, header, kColumns, sections.column_bytes);
  std::vector<std::vector<std::uint16_t>> directories;
  FillGroups(sections, by_length, first, text, key, index.data() + columns_at, directories,
             sections.block_bits, stop);
  std::vector<std::uint32_t>().swap(by_length);
  Append(index, header, kStarts, sections.starts);
  Append(index, header, kStartBlocks, sections.start_blocks);
  Append(index, header, kWideStarts, sections.wide_starts);
  OpenSection(index, header, kDirectory, 0);
  for (const std::vector<std::uint16_t>& directory : directories)
    index.append(reinterpret_cast<const char*>(directory.data()),
                 directory.size() * sizeof(std::uint16_t));
  header.sections[kDirectory].bytes = sections.directory_entries * sizeof(std::uint16_t);
  Append(index, header, kBlockBits, sections.block_bits);
  Append(index, header, kLongStarts, sections.long_starts);
  Append(index, header, kRootTable, sections.root_table);
  Append(index, header, kRootBits, sections.root_bits);
  Append(index, header, kRootPostings, sections.root_postings);
  Append(index, header, kEndings, sections.endings);
  Append(index, header, kTileLetterSets, sections.tile_letters);
  Append(index, header, kTileTwice, sections.tile_twice);
  Append(index, header, kTileWords, sections.tile_words);
  Append(index, header, kTileChecks, sections.tile_checks);
  Append(index, header, kTileBases, sections.tile_bases);
  index.resize((index.size() + kAlignment - 1) / kAlignment * kAlignment, '\0');
  header.index_bytes = index.size();
  header.header_checksum =
      ListChecksum({reinterpret_cast<const char*>(&header), offsetof(Header, header_checksum)});
  std::memcpy(index.data(), &header, sizeof header);
  return index;
}

}  // namespace literak
