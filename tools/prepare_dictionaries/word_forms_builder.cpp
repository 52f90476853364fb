/*
 * Gathers (form, base) pairs from the expanded dictionary entries, the irregular table and the
 * entries without flags, and turns them into compact tables for two word lists. A word becomes a
 * base when some pair gives it as its own form, and its number is its place among the sorted
 * bases. Relate then matches the pairs with the lines of a list in both directions, and the
 * encoders write the sorted sets as small differences. Numbers, lines and views all refer to
 * positions in vectors that must not change once they are taken. The result also carries counts
 * and a sample for reporting.
 */
#include "word_forms_builder.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "cp1250.h"
#include "polish_order.h"
#include "preparation_error.h"
#include "word_forms.h"

namespace literak::prepare {
namespace {

using Sets = std::vector<std::vector<std::uint32_t>>;

// Copies the value in the byte order of the machine that runs the tool.
void PutU32(std::string& out, std::uint32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  out.append(bytes, 4);
}

// Seven bits a byte, lowest first, with the high bit set on all bytes but the last: 300 becomes
// 0xAC 0x02.
void PutVarint(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

// Maps small differences of either sign to small numbers, so that they take few bytes: 0, -1, 1,
// -2 become 0, 1, 2, 3.
std::uint64_t Zigzag(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

// One sequence table, as WordForms reads it.
std::string EncodeTable(const Sets& sets) {
  const auto records = static_cast<std::uint32_t>(sets.size());
  std::string blocks;
  std::string data;
  std::int64_t previous = 0;
  for (std::size_t r = 0; r < sets.size(); ++r) {
    // Records hold differences and vary in length, so a reader cannot jump to one directly. Each
    // block entry gives the offset of its first record and the value that record's difference is
    // counted from, so decoding can start there.
    if (r % WordForms::kRecordBlock == 0) {
      PutU32(blocks, static_cast<std::uint32_t>(data.size()));
      PutU32(blocks, static_cast<std::uint32_t>(previous));
    }
    const auto& set = sets[r];
    // 0 stands for an empty set, which is why 1 is added to the first number of the others. An
    // empty set leaves the previous value as it was.
    if (set.empty()) {
      PutVarint(data, 0);
      continue;
    }
    const bool more = set.size() > 1;
    // The lowest bit before the 1 is added tells whether more values follow. With previous 10 and
    // the set 12, 15, 16, the difference 2 becomes 4 by zigzag, then 9 with the bit and 10 with
    // the 1 added. Then come 1 for the size less 2, and the gaps 2 and 0, each less 1.
    PutVarint(data, (Zigzag(static_cast<std::int64_t>(set[0]) - previous) << 1 | more) + 1);
    previous = set[0];
    if (!more) continue;
    PutVarint(data, set.size() - 2);
    // The values must rise strictly, or the subtraction would wrap round; Relate sorts the sets
    // and removes repeats for this.
    for (std::size_t i = 1; i < set.size(); ++i) PutVarint(data, set[i] - set[i - 1] - 1);
  }
  std::string out;
  PutU32(out, records);
  PutU32(out, static_cast<std::uint32_t>(blocks.size() / 8));
  return out + blocks + data;
}

// Stores a word as the number of leading bytes it shares with the word before, the number of
// remaining bytes, and those bytes. After "kot", "kota" is stored as 3, 1, "a".
std::string EncodeBaseWords(const std::vector<std::string>& bases) {
  std::string blocks;
  std::string data;
  std::string_view last;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const std::string& word = bases[i];
    // Both lengths are written as one byte.
    if (word.size() > 255) throw PreparationError("a base form is longer than 255 bytes");
    std::size_t shared = 0;
    // The first word of a block shares nothing and is stored whole, so a reader can begin at any
    // block.
    if (i % WordForms::kBaseBlock == 0) {
      PutU32(blocks, static_cast<std::uint32_t>(data.size()));
    } else {
      while (shared < last.size() && shared < word.size() && last[shared] == word[shared]) ++shared;
    }
    data += static_cast<char>(shared);
    data += static_cast<char>(word.size() - shared);
    data.append(word, shared);
    last = word;
  }
  std::string out;
  PutU32(out, static_cast<std::uint32_t>(bases.size()));
  PutU32(out, static_cast<std::uint32_t>(blocks.size() / 4));
  return out + blocks + data;
}

// Tests for a capital letter of Windows-1250 directly, without the locale. 0xD7 is the
// multiplication sign in the middle of the range of capitals.
bool IsCapital(std::uint8_t b) {
  return (b >= 'A' && b <= 'Z') || b == 0x8A || (b >= 0x8C && b <= 0x8F) || b == 0xA3 ||
         b == 0xA5 || b == 0xAA || b == 0xAF || b == 0xBC || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
}

bool AllLowercase(std::string_view word) {
  return std::none_of(word.begin(), word.end(),
                      [](char c) { return IsCapital(static_cast<std::uint8_t>(c)); });
}

// The keys are views of the given words, so the vector must outlive the map and stay unchanged. If
// a word is there twice, its first line counts.
std::unordered_map<std::string_view, std::uint32_t> LinesOf(const std::vector<std::string>& words) {
  std::unordered_map<std::string_view, std::uint32_t> lines;
  lines.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    lines.emplace(words[i], static_cast<std::uint32_t>(i));
  return lines;
}

// Both directions of the relation between a list's lines and the bases.
void Relate(const std::vector<std::pair<std::string, std::uint32_t>>& pairs,
            const std::vector<std::string>& words, std::size_t base_count, Sets& bases_of_line,
            Sets& lines_of_base) {
  const auto lines = LinesOf(words);
  bases_of_line.assign(words.size(), {});
  lines_of_base.assign(base_count, {});
  for (const auto& [form, base] : pairs) {
    const auto found = lines.find(form);
    // The list lacks this form, so it gets no record in either table.
    if (found == lines.end()) continue;
    bases_of_line[found->second].push_back(base);
    lines_of_base[base].push_back(found->second);
  }
  for (Sets* sets : {&bases_of_line, &lines_of_base})
    for (auto& set : *sets) {
      // The same pair can come from several rules or from both sources. Sorting and removing
      // repeats also gives the strictly rising order that EncodeTable needs.
      std::sort(set.begin(), set.end());
      set.erase(std::unique(set.begin(), set.end()), set.end());
    }
}

}  // namespace

std::string EightBitToCp1250Table(const std::string& encoding) {
  std::string table(256, '\0');
  // Byte 0 keeps the 0 it was filled with. The others are decoded one at a time, which suits
  // encodings of one byte a character only.
  for (int b = 1; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const icu::UnicodeString unicode(&byte, 1, encoding.c_str());
    if (unicode.isBogus()) throw PreparationError("ICU cannot convert from " + encoding);
    std::string utf8;
    unicode.toUTF8String(utf8);
    const auto encoded = cp1250::FromUtf8(utf8, '?');
    // A byte whose character has no single Windows-1250 byte becomes a question mark, so converted
    // words keep their length.
    table[b] = encoded.bytes.size() == 1 ? encoded.bytes[0] : '?';
  }
  return table;
}

std::vector<std::pair<std::string, std::string>> ParseIrregularForms(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    ++number;
    // Cut before the blank test, so a line with nothing but a comment is skipped. Without a "#"
    // the whole line is kept.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    const std::size_t colon = line.find(':');
    const auto words = [](std::string_view part) {
      std::vector<std::string> out;
      std::size_t i = 0;
      while (i < part.size()) {
        while (i < part.size() && (part[i] == ' ' || part[i] == '\t' || part[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < part.size() && part[i] != ' ' && part[i] != '\t' && part[i] != '\r') ++i;
        if (i > start) {
          auto encoded = cp1250::FromUtf8(part.substr(start, i - start));
          // One word that cannot be encoded empties its whole side of the line, so the shape check
          // below refuses the line.
          if (encoded.first_unmappable) return std::vector<std::string>{};
          out.push_back(std::move(encoded.bytes));
        }
      }
      return out;
    };
    const auto base =
        colon == std::string_view::npos ? std::vector<std::string>{} : words(line.substr(0, colon));
    const auto forms = colon == std::string_view::npos ? std::vector<std::string>{}
                                                       : words(line.substr(colon + 1));
    if (base.size() != 1 || forms.empty())
      throw PreparationError("irregular forms, line " + std::to_string(number) +
                             ": not \"base: form form ...\" in Windows-1250 letters");
    for (const std::string& form : forms) pairs.emplace_back(form, base[0]);
  }
  return pairs;
}

// The rules and both word lists must be set, as the pointers are used without a test.
WordFormsResult BuildWordForms(const WordFormsInput& input) {
  const AffixRules& rules = *input.rules;
  const std::string to_cp1250 = EightBitToCp1250Table(rules.Encoding());
  const auto convert = [&](std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) c = to_cp1250[static_cast<std::uint8_t>(c)];
    return out;
  };

  WordFormsResult result;
  // (form, base word) from the rules, then from the table.
  std::vector<std::pair<std::string, std::string>> forms;
  // hunspell-pl lists many forms as entries without flags (szła, oczy,
  // ludźmi); such an entry is a base of its own only when no rule and no
  // line of the table makes it a form of another.
  std::vector<std::string> unflagged;
  std::string_view dic = input.dic_bytes;
  bool first = true;
  while (!dic.empty()) {
    const std::size_t lf = dic.find('\n');
    const std::string_view line = dic.substr(0, lf);
    dic.remove_prefix(lf == std::string_view::npos ? dic.size() : lf + 1);
    if (first) {  // the entry count
      first = false;
      continue;
    }
    const DicEntry entry = SplitDicEntry(line);
    if (entry.word.empty()) continue;
    const std::string base = convert(entry.word);
    // Held back until all forms are known, since a later entry or the irregular table may still
    // claim the word.
    if (entry.flags.empty()) {
      unflagged.push_back(base);
      continue;
    }
    ++result.flagged_entries;
    for (const std::string& form : rules.Expand(entry.word, rules.ParseFlags(entry.flags))) {
      forms.emplace_back(convert(form), base);
      ++result.expanded_forms;
    }
  }
  for (const auto& [form, base] : input.irregular) {
    forms.emplace_back(form, base);
    // Makes the base its own form, so it is sure to get a number; the lookup with at() near the
    // end relies on this.
    forms.emplace_back(base, base);
  }
  {
    std::vector<std::string_view> known;
    known.reserve(forms.size());
    for (const auto& pair : forms) known.push_back(pair.first);
    std::sort(known.begin(), known.end());
    // Collected apart because known holds views into the strings of forms, and adding to forms
    // could move them during the search.
    std::vector<std::pair<std::string, std::string>> own;
    for (const std::string& word : unflagged)
      if (!std::binary_search(known.begin(), known.end(), std::string_view(word)))
        own.emplace_back(word, word);
    for (auto& pair : own) forms.push_back(std::move(pair));
  }

  // The bases, in the lists' order.
  std::vector<std::string> bases;
  bases.reserve(forms.size() / 8);
  for (const auto& pair : forms)
    if (pair.first == pair.second) bases.push_back(pair.second);
  SortInPolishOrder(bases);
  bases.erase(std::unique(bases.begin(), bases.end()), bases.end());
  // The keys are views into bases, which must not change from here on.
  std::unordered_map<std::string_view, std::uint32_t> base_numbers;
  for (std::size_t i = 0; i < bases.size(); ++i)
    base_numbers.emplace(bases[i], static_cast<std::uint32_t>(i));
  result.base_count = bases.size();

  std::vector<std::pair<std::string, std::uint32_t>> pairs;
  pairs.reserve(forms.size());
  for (auto& [form, base] : forms) {
    const auto number = base_numbers.find(base);
    // A word that never turned up as its own form is no base, and its pairs are dropped.
    if (number == base_numbers.end()) continue;
    pairs.emplace_back(std::move(form), number->second);
  }
  // The forms were moved out above; this frees the memory before the tables are built.
  forms.clear();
  forms.shrink_to_fit();

  Sets extended_bases, extended_lines, standard_bases, standard_lines;
  Relate(pairs, *input.extended_words, bases.size(), extended_bases, extended_lines);
  Relate(pairs, *input.standard_words, bases.size(), standard_bases, standard_lines);

  {
    const auto lines = LinesOf(*input.extended_words);
    std::vector<std::string_view> missing;
    for (const auto& pair : pairs)
      if (!lines.contains(pair.first)) missing.push_back(pair.first);
    std::sort(missing.begin(), missing.end());
    // std::unique brings the distinct forms to the front, so the distance to its result is their
    // number.
    result.forms_not_in_extended =
        static_cast<std::size_t>(std::unique(missing.begin(), missing.end()) - missing.begin());
  }

  // The measures the README reports.
  std::vector<std::size_t> unbased;
  for (std::size_t i = 0; i < extended_bases.size(); ++i) {
    const bool based = !extended_bases[i].empty();
    result.extended_based += based;
    if (!AllLowercase((*input.extended_words)[i])) continue;
    ++result.extended_lowercase;
    result.extended_lowercase_based += based;
    if (!based) unbased.push_back(i);
  }
  constexpr std::size_t kSample = 30;
  // Evenly spread; every one of them when there are fewer.
  for (std::size_t k = 0; k < std::min(kSample, unbased.size()); ++k)
    result.lowercase_without_base.push_back(cp1250::ToUtf8(
        (*input.extended_words)[unbased[k * unbased.size() / std::min(kSample, unbased.size())]]));
  {
    // A flagged entry has forms when its base has a line of the extended
    // list other than itself, or when every form of it is the word.
    std::string_view dic2 = input.dic_bytes;
    first = true;
    while (!dic2.empty()) {
      const std::size_t lf = dic2.find('\n');
      const std::string_view line = dic2.substr(0, lf);
      dic2.remove_prefix(lf == std::string_view::npos ? dic2.size() : lf + 1);
      if (first) {
        first = false;
        continue;
      }
      const DicEntry entry = SplitDicEntry(line);
      if (entry.word.empty() || entry.flags.empty()) continue;
      const auto number = base_numbers.find(convert(entry.word));
      if (number != base_numbers.end() && !extended_lines[number->second].empty())
        ++result.flagged_with_forms;
    }
  }
  // Counts lines of the relation, so a base with three irregular forms and no line in the extended
  // list adds 3.
  for (const auto& [form, base] : input.irregular)
    result.irregular_unknown_base += extended_lines[base_numbers.at(base)].empty();

  // The order is part of the stored form, as the header tells sections apart by their place alone.
  const std::string sections[WordForms::kSectionCount] = {
      EncodeBaseWords(bases),      EncodeTable(extended_bases), EncodeTable(extended_lines),
      EncodeTable(standard_bases), EncodeTable(standard_lines),
  };
  std::string& out = result.bytes;
  out.append(WordForms::kMagic);
  PutU32(out, static_cast<std::uint32_t>(bases.size()));
  PutU32(out, static_cast<std::uint32_t>(input.standard_words->size()));
  PutU32(out, static_cast<std::uint32_t>(input.extended_words->size()));
  PutU32(out, 0);
  // Offsets count from the start of the file, so the first section begins right after the header
  // and each next one where the last ended.
  std::size_t offset = WordForms::kHeaderSize;
  for (const std::string& section : sections) {
    PutU32(out, static_cast<std::uint32_t>(offset));
    PutU32(out, static_cast<std::uint32_t>(section.size()));
    offset += section.size();
  }
  for (const std::string& section : sections) out += section;
  return result;
}

}  // namespace literak::prepare
