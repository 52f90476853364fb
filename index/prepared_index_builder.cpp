#include "prepared_index_builder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "prepared_format.h"

namespace literak {
namespace {

using namespace prepared;

// The sections as they are filled, each a vector of its element type.
struct Sections {
  std::vector<std::uint32_t> checkpoints;
  std::vector<GroupEntry> groups;
  std::vector<std::uint8_t> columns;
  std::vector<std::uint16_t> starts;
  std::vector<StartBlock> start_blocks;
  std::vector<std::uint32_t> wide_starts;
  std::vector<std::uint16_t> directory;
  std::vector<std::uint64_t> block_bits;
  std::vector<std::uint32_t> long_starts;
  std::vector<RootEntry> root_table;
  std::vector<std::uint64_t> root_bits;
  std::vector<std::uint32_t> root_postings;
  std::vector<EndingEntry> endings;
};

struct Line {
  std::uint32_t start;
  std::uint32_t length;
};

// Every line's start and length, after checking that single LFs split them.
void StopIfAsked(const std::stop_token& stop) {
  if (stop.stop_requested()) throw IndexBuildStopped{};
}

std::vector<Line> SplitLines(const WordList& list, const std::stop_token& stop) {
  const std::string_view text = list.Text();
  std::vector<Line> lines;
  lines.reserve(list.Count());
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (i % 65536 == 0) StopIfAsked(stop);
    const auto start = static_cast<std::size_t>(line.data() - text.data());
    const std::size_t end = start + line.size();
    if (end < text.size() && (text[end] != '\n' || line.find('\r') != std::string_view::npos))
      throw std::invalid_argument("a prepared list's lines must be ended by single LFs");
    lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(line.size())});
  });
  return lines;
}

// The words of one length, in list order: their columns, starts and block
// maps.
void AddGroup(std::size_t length, const std::vector<Line>& words, std::string_view text,
              const KeyBytes& key, Sections& out) {
  GroupEntry entry{};
  const std::size_t count = words.size();
  entry.count = count;
  entry.starts = out.starts.size();
  entry.start_blocks = out.start_blocks.size();
  for (std::size_t first = 0; first < count; first += kBlock) {
    const std::size_t last = std::min(count, first + kBlock) - 1;
    StartBlock block{words[first].start, kNoMap};
    if (words[last].start - block.base > 0xFFFF) {
      block.wide = static_cast<std::uint32_t>(out.wide_starts.size());
      for (std::size_t j = first; j <= last; ++j) out.wide_starts.push_back(words[j].start);
      out.wide_starts.resize(block.wide + kBlock, 0);
    }
    out.start_blocks.push_back(block);
    for (std::size_t j = first; j <= last; ++j)
      out.starts.push_back(
          block.wide == kNoMap ? static_cast<std::uint16_t>(words[j].start - block.base) : 0);
  }
  if (length > kLongestColumnWord || count == 0) {
    out.groups.push_back(entry);
    return;
  }
  entry.columns = out.columns.size();
  out.columns.resize(out.columns.size() + length * count + kBlock, 0);
  std::uint8_t* columns = out.columns.data() + entry.columns;
  for (std::size_t j = 0; j < count; ++j)
    for (std::size_t p = 0; p < length; ++p)
      columns[p * count + j] = static_cast<std::uint8_t>(text[words[j].start + p]);
  entry.map_words = (count + kBlock * 64 - 1) / (kBlock * 64);
  entry.directory = out.directory.size();
  entry.bits = out.block_bits.size();
  out.directory.resize(out.directory.size() + length * 256, kNoBlockMap);
  std::uint16_t* directory = out.directory.data() + entry.directory;
  for (std::size_t p = 0; p < length; ++p) {
    const std::uint8_t* column = columns + p * count;
    const std::uint8_t k = key[p % 3];
    for (std::size_t j = 0; j < count; ++j) {
      const std::size_t plain = column[j] ^ k;
      std::uint16_t& map = directory[p * 256 + plain];
      if (map == kNoBlockMap) {
        map = static_cast<std::uint16_t>((out.block_bits.size() - entry.bits) / entry.map_words);
        out.block_bits.resize(out.block_bits.size() + entry.map_words, 0);
      }
      const std::size_t block = j / kBlock;
      out.block_bits[entry.bits + map * entry.map_words + block / 64] |= std::uint64_t{1}
                                                                         << (block % 64);
    }
  }
  // Keep the next group's columns on a 64-byte boundary (after the last use
  // of `columns`: this may move them).
  out.columns.resize((out.columns.size() + kAlignment - 1) / kAlignment * kAlignment, 0);
  out.groups.push_back(entry);
}

// Per plain byte, the lines that hold it.
void AddRoots(const std::vector<Line>& lines, std::string_view text, const KeyBytes& key,
              Sections& out) {
  std::vector<std::vector<std::uint32_t>> holders(256);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::array<bool, 256> seen{};
    for (std::size_t p = 0; p < lines[i].length; ++p) {
      const std::size_t plain = static_cast<std::uint8_t>(text[lines[i].start + p]) ^ key[p % 3];
      if (seen[plain]) continue;
      seen[plain] = true;
      holders[plain].push_back(static_cast<std::uint32_t>(i));
    }
  }
  const std::size_t bitmap_words = (lines.size() + 63) / 64;
  for (const std::vector<std::uint32_t>& lines_with : holders) {
    RootEntry entry{};
    entry.count = static_cast<std::uint32_t>(lines_with.size());
    if (lines_with.empty()) {
      entry.form = RootForm::Absent;
    } else if (lines_with.size() * kPostingsBelow > lines.size()) {
      entry.form = RootForm::Bitmap;
      entry.at = out.root_bits.size();
      out.root_bits.resize(out.root_bits.size() + bitmap_words, 0);
      for (const std::uint32_t i : lines_with)
        out.root_bits[entry.at + i / 64] |= std::uint64_t{1} << (i % 64);
    } else {
      entry.form = RootForm::Postings;
      entry.at = out.root_postings.size();
      out.root_postings.insert(out.root_postings.end(), lines_with.begin(), lines_with.end());
    }
    out.root_table.push_back(entry);
  }
}

// Every line's ending key, counted: a sorted run of keys, each with the
// lines before it.
void AddEndings(const std::vector<Line>& lines, std::string_view text, const KeyBytes& key,
                Sections& out) {
  std::vector<std::uint32_t> keys;
  keys.reserve(lines.size());
  std::string plain;
  for (const Line& line : lines) {
    const std::size_t tail = std::min<std::size_t>(line.length, kEndingBytes);
    const std::size_t first = line.length - tail;
    plain.resize(tail);
    for (std::size_t p = first; p < line.length; ++p)
      plain[p - first] = static_cast<char>(text[line.start + p] ^ key[p % 3]);
    keys.push_back(EndingKey(plain));
  }
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (i == 0 || keys[i] != keys[i - 1])
      out.endings.push_back({keys[i], static_cast<std::uint32_t>(i)});
}

template <class T>
void Append(std::string& index, Header& header, Section section, const std::vector<T>& items) {
  index.resize((index.size() + kAlignment - 1) / kAlignment * kAlignment, '\0');
  header.sections[section] = {index.size(), items.size() * sizeof(T)};
  index.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

}  // namespace

std::string BuildPreparedIndex(const WordList& list, const KeyBytes& key, std::stop_token stop) {
  const std::string_view text = list.Text();
  const std::vector<Line> lines = SplitLines(list, stop);
  Sections sections;
  for (std::size_t i = 0; i < lines.size(); i += PreparedList::kCheckpointStep)
    sections.checkpoints.push_back(lines[i].start);

  // Lengths up to the longest column word each get a group; longer lines
  // are kept apart, in list order.
  std::vector<std::vector<Line>> by_length(kLongestColumnWord + 1);
  std::vector<Line> long_lines;
  for (const Line& line : lines)
    (line.length <= kLongestColumnWord ? by_length[line.length] : long_lines).push_back(line);
  for (std::size_t length = 0; length <= kLongestColumnWord; ++length) {
    StopIfAsked(stop);
    AddGroup(length, by_length[length], text, key, sections);
  }
  for (const Line& line : long_lines) sections.long_starts.push_back(line.start);
  StopIfAsked(stop);
  AddRoots(lines, text, key, sections);
  StopIfAsked(stop);
  AddEndings(lines, text, key, sections);

  Header header{};
  header.magic = kMagic;
  header.version = kVersion;
  header.header_bytes = sizeof(Header);
  header.list_bytes = text.size();
  header.list_checksum = ListChecksum(text);
  header.line_count = lines.size();
  std::string index(sizeof(Header), '\0');
  Append(index, header, kCheckpoints, sections.checkpoints);
  Append(index, header, kGroups, sections.groups);
  Append(index, header, kColumns, sections.columns);
  Append(index, header, kStarts, sections.starts);
  Append(index, header, kStartBlocks, sections.start_blocks);
  Append(index, header, kWideStarts, sections.wide_starts);
  Append(index, header, kDirectory, sections.directory);
  Append(index, header, kBlockBits, sections.block_bits);
  Append(index, header, kLongStarts, sections.long_starts);
  Append(index, header, kRootTable, sections.root_table);
  Append(index, header, kRootBits, sections.root_bits);
  Append(index, header, kRootPostings, sections.root_postings);
  Append(index, header, kEndings, sections.endings);
  index.resize((index.size() + kAlignment - 1) / kAlignment * kAlignment, '\0');
  header.index_bytes = index.size();
  header.header_checksum =
      ListChecksum({reinterpret_cast<const char*>(&header), offsetof(Header, header_checksum)});
  std::memcpy(index.data(), &header, sizeof header);
  return index;
}

}  // namespace literak
