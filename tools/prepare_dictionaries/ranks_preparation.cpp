/*
 * Builds the word ranks table as one byte string: words sorted by their bytes, a 16-bit rank for
 * each, a hash table to find them and a bit filter to turn away most words that are absent.
 * PrepareRanks first takes the common words, which get ranks from 1 up, then the seen words, which
 * get 0 and must stand in one of the lists. The set of taken words, shared by both passes, keeps
 * every entry unique. Base flags are added next, and only then are the entries sorted, since the
 * hash slots store positions in that order.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cp1250.h"
#include "preparation_error.h"
#include "ranks_thesaurus_preparation.h"
#include "tiles.h"
#include "word_ranks.h"

namespace literak::prepare {
namespace {

// The words of a JSON array of plain strings; the frequency list has no
// escapes, and one would be a sign of another format.
std::vector<std::string> JsonStrings(std::string_view json) {
  std::vector<std::string> out;
  std::size_t i = json.find('[');
  if (i == std::string_view::npos) throw PreparationError("the common words are no JSON array");
  // Commas are skipped like white space, so their number and place are not checked. Each word is
  // the bytes between two quotes, and whatever follows the closing bracket is ignored.
  for (++i; i < json.size();) {
    const char c = json[i];
    if (c == ']') return out;
    if (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      ++i;
      continue;
    }
    if (c != '"') throw PreparationError("unexpected byte in the common words' array");
    const std::size_t end = json.find('"', i + 1);
    if (end == std::string_view::npos) throw PreparationError("an unterminated string");
    const std::string_view word = json.substr(i + 1, end - i - 1);
    if (word.find('\\') != std::string_view::npos)
      throw PreparationError("an escaped string in the common words");
    out.emplace_back(word);
    i = end + 1;
  }
  throw PreparationError("the common words' array is not closed");
}

std::string Lower(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = static_cast<char>(LowerCaseCp1250(static_cast<std::uint8_t>(c)));
  return out;
}

// Nothing for a word with a character outside Windows-1250, for malformed UTF-8 and for an empty
// word; the caller counts all three as left out.
std::optional<std::string> ToCp1250(std::string_view utf8) {
  cp1250::Encoded encoded = cp1250::FromUtf8(utf8);
  if (encoded.first_unmappable || encoded.first_malformed_offset || encoded.bytes.empty())
    return std::nullopt;
  return std::move(encoded.bytes);
}

// Copies the value in the byte order of the machine that runs the tool.
void Append32(std::string& out, std::uint32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  out.append(bytes, 4);
}

}  // namespace

std::string PrepareRanks(std::string_view common_words_json, std::string_view seen_words,
                         const std::vector<std::string>& list_words,
                         const std::vector<std::string>& base_words, RanksReport& report) {
  report = {};
  // word -> rank (0: seen only); the first, most common place of a word wins.
  std::vector<std::pair<std::string, std::uint16_t>> entries;
  std::unordered_set<std::string> taken;
  for (const std::string& utf8 : JsonStrings(common_words_json)) {
    const auto word = ToCp1250(utf8);
    if (!word) {
      ++report.left_out;
      continue;
    }
    std::string lower = Lower(*word);
    // Repeated and left-out words use up no rank: "b", "a", "B", "c" get b 1, a 2 and c 3.
    if (!taken.insert(lower).second) continue;
    // A capitalised word's key is 0x8000 above its rank (word_ranks.cpp).
    if (report.ranked + 1 >= 0x7FFF) throw PreparationError("too many ranked words for 15 bits");
    entries.emplace_back(std::move(lower), static_cast<std::uint16_t>(++report.ranked));
  }
  std::unordered_set<std::string> in_lists;
  in_lists.reserve(list_words.size());
  for (const std::string& w : list_words) in_lists.insert(Lower(w));
  std::size_t start = 0;
  while (start < seen_words.size()) {
    std::size_t end = seen_words.find('\n', start);
    if (end == std::string_view::npos) end = seen_words.size();
    std::string_view line = seen_words.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const auto word = ToCp1250(line);
    if (!word) {
      ++report.left_out;
      continue;
    }
    std::string lower = Lower(*word);
    // Tested before the lists, so a ranked word met again in the text is not counted as missing
    // from them.
    if (taken.contains(lower)) continue;
    if (!in_lists.contains(lower)) {
      ++report.not_in_lists;
      continue;
    }
    taken.insert(lower);
    entries.emplace_back(std::move(lower), 0);
    ++report.seen;
  }
  std::unordered_set<std::string> bases;
  for (const std::string& w : base_words) bases.insert(Lower(w));
  for (auto& [word, rank] : entries)
    if (bases.contains(word)) rank = static_cast<std::uint16_t>(rank | kWordRanksBaseFlag);
  // Byte order, as the reader compares.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return std::string_view(a.first) < std::string_view(b.first);
  });

  // The limit is strict because a slot stores the position plus one, which must fit in the entry
  // bits too; 0 is kept for an empty slot.
  if (entries.size() >= (1u << kWordRanksEntryBits))
    throw PreparationError("too many words for the hash slots' 20 bits");
  std::string words;
  std::vector<std::uint32_t> ends;
  // Each word begins where the one before it ends, so the end offsets alone are enough: "ab" and
  // "c" give "abc" with ends 2 and 3.
  for (const auto& [word, rank] : entries) {
    words += word;
    ends.push_back(static_cast<std::uint32_t>(words.size()));
  }
  // At most a third of the slots taken: a probe or two for any word.
  std::size_t slot_count = 1;
  while (slot_count < entries.size() * 3) slot_count *= 2;
  std::vector<std::uint32_t> slots(slot_count, 0);
  // The low bits of the hash choose the slot, and a taken slot sends the entry to the next one,
  // wrapping at the end. The top bits are kept beside the position as a tag. For 100 entries there
  // are 512 slots, so the search for an empty one always ends.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::uint64_t hash = WordRanksHash(entries[i].first);
    const auto tag = static_cast<std::uint32_t>(hash >> (64 - (32 - kWordRanksEntryBits)));
    std::size_t at = static_cast<std::size_t>(hash) & (slot_count - 1);
    while (slots[at] != 0) at = (at + 1) & (slot_count - 1);
    slots[at] = (tag << kWordRanksEntryBits) | static_cast<std::uint32_t>(i + 1);
  }

  // About twelve bits an entry: one word in ten outside the table passes.
  std::size_t filter_bits = 64;
  while (filter_bits < entries.size() * 12) filter_bits *= 2;
  std::vector<std::uint64_t> filter(filter_bits / 64, 0);
  // One bit per word, taken from the hash above its lowest entry bits. 100 entries need 1200 bits,
  // rounded up to 2048, which makes 32 words of 64 bits.
  for (const auto& entry : entries) {
    const std::size_t bit =
        static_cast<std::size_t>(WordRanksHash(entry.first) >> kWordRanksEntryBits) &
        (filter_bits - 1);
    filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }

  // The order of the file: magic, five counts, word ends, ranks, padding, filter, slots and the
  // words' bytes. The padding starts the filter at a multiple of 8 bytes; a reader must follow the
  // same order.
  std::string out(kWordRanksMagic);
  Append32(out, static_cast<std::uint32_t>(entries.size()));
  Append32(out, static_cast<std::uint32_t>(report.ranked));
  Append32(out, static_cast<std::uint32_t>(words.size()));
  Append32(out, static_cast<std::uint32_t>(slot_count));
  Append32(out, static_cast<std::uint32_t>(filter_bits));
  for (std::uint32_t e : ends) Append32(out, e);
  for (const auto& entry : entries) {
    char bytes[2];
    std::memcpy(bytes, &entry.second, 2);
    out.append(bytes, 2);
  }
  while (out.size() % 8 != 0) out.push_back('\0');
  for (const std::uint64_t bits : filter) {
    char bytes[8];
    std::memcpy(bytes, &bits, 8);
    out.append(bytes, 8);
  }
  for (std::uint32_t slot : slots) Append32(out, slot);
  out += words;
  return out;
}

}  // namespace literak::prepare
