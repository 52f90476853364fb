/*
 * Reads a two-way relation between the lines of two word lists and base words, kept in a compact
 * binary file. Open checks the header, the section bounds and the block tables, but not the packed
 * records; Read and BaseWord check those as they decode. Both kinds of data are packed in blocks,
 * so a lookup jumps to the start of a block and decodes forward to the record it wants.
 */
#include "word_forms.h"

#include <cstring>

namespace literak {
namespace {

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A varint at `at`, moving `at` past it; false when it runs past the end
// or is longer than a 64-bit number.
bool Varint(std::string_view bytes, std::size_t& at, std::uint64_t& value) {
  value = 0;
  // Seven bits a byte, lowest first, the top bit meaning that more follow: 0xAC 0x02 gives 44 + (2
  // << 7) = 300. Ten bytes are the most it reads.
  for (int shift = 0; shift < 64; shift += 7) {
    if (at >= bytes.size()) return false;
    const auto byte = static_cast<std::uint8_t>(bytes[at++]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

// Maps 0, 1, 2, 3 to 0, -1, 1, -2, so that small steps either way stay short as varints.
std::int64_t Unzigzag(std::uint64_t v) {
  return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// Rounds up, as the last block may be partly filled: 33 records in steps of 16 make 3 blocks, and
// 0 records make none.
std::uint32_t Blocks(std::uint32_t records, std::size_t step) {
  return static_cast<std::uint32_t>((records + step - 1) / step);
}

}  // namespace

std::optional<WordForms> WordForms::Open(std::string_view bytes, std::size_t standard_lines,
                                         std::size_t extended_lines, std::string& problem) {
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) {
    problem = "not a word forms file";
    return std::nullopt;
  }
  WordForms forms;
  forms.base_count_ = U32(bytes, 8);
  // The relation speaks in line numbers, so it fits only lists with exactly these line counts.
  if (U32(bytes, 12) != standard_lines || U32(bytes, 16) != extended_lines) {
    problem = "made for lists of other sizes";
    return std::nullopt;
  }
  std::string_view sections[kSectionCount];
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    // Held in 64 bits so that offset + size cannot wrap and slip past the check below.
    const std::uint64_t offset = U32(bytes, 24 + 8 * i);
    const std::uint64_t size = U32(bytes, 28 + 8 * i);
    if (offset < kHeaderSize || offset + size > bytes.size()) {
      problem = "a section lies outside the file";
      return std::nullopt;
    }
    sections[i] = bytes.substr(offset, size);
  }

  const std::string_view words = sections[kBaseWords];
  const std::uint32_t base_blocks = Blocks(forms.base_count_, kBaseBlock);
  // The size test comes first, since U32 itself checks no bounds. Dividing the room left by 4
  // avoids a product that could overflow.
  if (words.size() < 8 || U32(words, 0) != forms.base_count_ || U32(words, 4) != base_blocks ||
      (words.size() - 8) / 4 < base_blocks) {
    problem = "the base words are damaged";
    return std::nullopt;
  }
  forms.base_blocks_ = words.substr(8, std::size_t{base_blocks} * 4);
  forms.base_words_ = words.substr(8 + std::size_t{base_blocks} * 4);

  // Nothing is lost in narrowing: both counts have just matched 32-bit fields.
  const auto standard = static_cast<std::uint32_t>(standard_lines);
  const auto extended = static_cast<std::uint32_t>(extended_lines);
  // A table of bases has a record per line and holds base numbers; a table of lines has a record
  // per base and holds line numbers. So the record count and the limit swap places.
  const bool sound = OpenTable(sections[kExtendedBases], extended, forms.base_count_,
                               forms.tables_[kExtendedBases]) &&
                     OpenTable(sections[kExtendedLines], forms.base_count_, extended,
                               forms.tables_[kExtendedLines]) &&
                     OpenTable(sections[kStandardBases], standard, forms.base_count_,
                               forms.tables_[kStandardBases]) &&
                     OpenTable(sections[kStandardLines], forms.base_count_, standard,
                               forms.tables_[kStandardLines]);
  if (!sound) {
    problem = "a table of forms is damaged";
    return std::nullopt;
  }
  return forms;
}

// Checks a table's counts against those expected and splits it into its block entries, 8 bytes
// each, and the packed data. Every value read later must stay below `limit`.
bool WordForms::OpenTable(std::string_view section, std::uint32_t records, std::uint32_t limit,
                          Table& table) {
  const std::uint32_t blocks = Blocks(records, kRecordBlock);
  if (section.size() < 8 || U32(section, 0) != records || U32(section, 4) != blocks) return false;
  if ((section.size() - 8) / 8 < blocks) return false;
  table.blocks = section.substr(8, std::size_t{blocks} * 8);
  table.data = section.substr(8 + std::size_t{blocks} * 8);
  table.records = records;
  table.limit = limit;
  return true;
}

void WordForms::Read(const Table& table, std::uint32_t record, std::vector<std::uint32_t>& out) {
  out.clear();
  if (record >= table.records) return;
  const std::size_t block = record / kRecordBlock;
  // A block entry holds where its data starts and the value from which its first record's
  // difference is taken.
  std::size_t at = U32(table.blocks, block * 8);
  std::int64_t previous = U32(table.blocks, block * 8 + 4);
  const std::string_view data = table.data;
  for (std::size_t r = block * kRecordBlock;; ++r) {
    std::uint64_t x;
    if (!Varint(data, at, x)) return;
    // Zero marks an empty record, which leaves `previous` as it was.
    if (x == 0) {
      if (r == record) return;
      continue;
    }
    // The lowest bit of x - 1 says whether more values follow; the rest is the step from the
    // previous first value. With previous 10, x = 8 gives 7: more follow, and the step is -2, so
    // first is 8. A count of 0 then means two values, and a gap of 4 makes the second 8 + 4 + 1 =
    // 13.
    const std::int64_t first = previous + Unzigzag((x - 1) >> 1);
    if (first < 0 || first >= table.limit) return;
    previous = first;
    std::uint64_t count = 1;
    if (((x - 1) & 1) != 0) {
      // Checked before 2 is added, so a damaged count can neither wrap nor cause an endless loop.
      if (!Varint(data, at, count) || count > table.limit) return;
      count += 2;
    }
    if (r != record) {
      // Only the gaps need skipping.
      for (std::uint64_t i = 1; i < count; ++i)
        if (!Varint(data, at, x)) return;
      continue;
    }
    std::uint64_t value = static_cast<std::uint64_t>(first);
    out.push_back(static_cast<std::uint32_t>(value));
    for (std::uint64_t i = 1; i < count; ++i) {
      if (!Varint(data, at, x)) break;
      value += x + 1;
      // Damage here keeps the values already read; damage before the first value leaves the result
      // empty.
      if (value >= table.limit) break;
      out.push_back(static_cast<std::uint32_t>(value));
    }
    return;
  }
}

std::string WordForms::BaseWord(std::uint32_t base) const {
  std::string word;
  if (base >= base_count_) return word;
  std::size_t at = U32(base_blocks_, base / kBaseBlock * 4);
  const auto first = static_cast<std::uint32_t>(base / kBaseBlock * kBaseBlock);
  // Each word keeps `shared` bytes of the one before and adds `more` new ones: after "kot", 2 and
  // 1 with "c" give "koc". Decoding must therefore start at the block's first word.
  for (std::uint32_t b = first; b <= base; ++b) {
    if (at + 2 > base_words_.size()) return {};
    const auto shared = static_cast<std::uint8_t>(base_words_[at]);
    const auto more = static_cast<std::uint8_t>(base_words_[at + 1]);
    at += 2;
    // At a block's start `word` is empty, so only a `shared` of 0 passes.
    if (shared > word.size() || more > base_words_.size() - at) return {};
    word.resize(shared);
    word.append(base_words_.substr(at, more));
    at += more;
  }
  return word;
}

// Replaces what `out` held; a line number past the table gives an empty result.
void WordForms::BasesOfLine(DictionaryKind list, std::uint32_t line,
                            std::vector<std::uint32_t>& out) const {
  Read(tables_[list == DictionaryKind::Extended ? kExtendedBases : kStandardBases], line, out);
}

void WordForms::LinesOfBase(DictionaryKind list, std::uint32_t base,
                            std::vector<std::uint32_t>& out) const {
  Read(tables_[list == DictionaryKind::Extended ? kExtendedLines : kStandardLines], base, out);
}

}  // namespace literak
