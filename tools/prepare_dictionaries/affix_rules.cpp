/*
 * Reads an affix file of SET, FLAG, PFX and SFX lines and applies its rules to words. Parse turns
 * the bytes into classes of entries, each class under one flag. SplitDicEntry cuts a dictionary
 * line into its word and its flag text, which ParseFlags decodes by the flag type that Parse
 * found. Expand looks the decoded flags up and builds the word's forms. All matching is byte by
 * byte and nothing is converted: Parse only records the encoding's name.
 */
#include "affix_rules.h"

#include <algorithm>
#include <charconv>

#include "preparation_error.h"

namespace literak::prepare {
namespace {

// The fields are views into the line, so they last only as long as its bytes do.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of a line leave i == start, which would otherwise add an empty field.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::string ZeroIsEmpty(std::string_view text) { return text == "0" ? "" : std::string(text); }

// One Letter matches one byte of the word: "[^ae]y" gives two, the negated set "ae" and a plain
// "y". A lone "." gives none, a condition that holds for every word.
std::vector<AffixEntry::Letter> ParseCondition(std::string_view text) {
  std::vector<AffixEntry::Letter> condition;
  if (text == ".") return condition;
  for (std::size_t i = 0; i < text.size(); ++i) {
    AffixEntry::Letter letter;
    if (text[i] == '.') {
      // A negated set with no bytes refuses nothing, so Fits accepts any byte here.
      letter.negated = true;
    } else if (text[i] == '[') {
      const std::size_t close = text.find(']', i);
      if (close == std::string_view::npos)
        throw PreparationError("affix condition without ]: " + std::string(text));
      std::string_view set = text.substr(i + 1, close - i - 1);
      if (!set.empty() && set[0] == '^') {
        letter.negated = true;
        set.remove_prefix(1);
      }
      letter.bytes = set;
      // Leaves i on the bracket; the loop's own step then moves past it.
      i = close;
    } else {
      letter.bytes = text.substr(i, 1);
    }
    condition.push_back(std::move(letter));
  }
  return condition;
}

bool Fits(const AffixEntry::Letter& letter, char c) {
  const bool in = letter.bytes.find(c) != std::string::npos;
  return letter.negated ? !in : in;
}

// The condition read against the word's start (prefix) or end (suffix).
bool ConditionHolds(const AffixEntry& entry, std::string_view word, bool prefix) {
  const auto& condition = entry.condition;
  // Also keeps the unsigned subtraction below from wrapping around on a short word.
  if (word.size() < condition.size()) return false;
  const std::size_t offset = prefix ? 0 : word.size() - condition.size();
  for (std::size_t i = 0; i < condition.size(); ++i)
    if (!Fits(condition[i], word[offset + i])) return false;
  return true;
}

// The entry applied to `word`, or false when it does not apply.
bool Apply(const AffixEntry& entry, std::string_view word, bool prefix, std::string& out) {
  // A rule has to leave at least one byte of the word, so stripping "a" from "a" gives no form,
  // and an empty word takes no affix at all.
  if (entry.strip.size() >= word.size()) return false;
  if (!ConditionHolds(entry, word, prefix)) return false;
  if (prefix) {
    if (!word.starts_with(entry.strip)) return false;
    out = entry.add;
    out.append(word.substr(entry.strip.size()));
  } else {
    if (!word.ends_with(entry.strip)) return false;
    out.assign(word.substr(0, word.size() - entry.strip.size()));
    out += entry.add;
  }
  return true;
}

}  // namespace

// Drops everything from the first tab on, then splits at the first unescaped slash: "a\/b/XY"
// gives the word "a/b" and the flags "XY". A slash with no word before it stays in the word. The
// flags remain text because decoding them needs the affix file's flag type.
DicEntry SplitDicEntry(std::string_view line) {
  line = line.substr(0, line.find('\t'));
  DicEntry entry;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '/') {
      entry.word += '/';
      ++i;
    } else if (line[i] == '/' && !entry.word.empty()) {
      entry.flags = line.substr(i + 1);
      break;
    } else {
      entry.word += line[i];
    }
  }
  while (!entry.flags.empty() && (entry.flags.back() == ' ' || entry.flags.back() == '\r'))
    entry.flags.pop_back();
  while (!entry.word.empty() && (entry.word.back() == ' ' || entry.word.back() == '\r'))
    entry.word.pop_back();
  return entry;
}

AffixRules AffixRules::Parse(std::string_view aff_bytes) {
  AffixRules rules;
  std::size_t remaining = 0;  // entries still to read for the last class
  while (!aff_bytes.empty()) {
    const std::size_t lf = aff_bytes.find('\n');
    std::string_view line = aff_bytes.substr(0, lf);
    aff_bytes.remove_prefix(lf == std::string_view::npos ? aff_bytes.size() : lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto fields = Fields(line);
    if (fields.empty() || fields[0].starts_with("#")) continue;
    if (fields[0] == "SET" && fields.size() > 1) {
      rules.encoding_ = fields[1];
    } else if (fields[0] == "FLAG" && fields.size() > 1) {
      // PFX and SFX lines are decoded with the type in force when they are read, so this line has
      // to come before them.
      if (fields[1] == "long")
        rules.flag_type_ = FlagType::Long;
      else if (fields[1] == "num")
        rules.flag_type_ = FlagType::Num;
      else
        throw PreparationError("affix flags of type " + std::string(fields[1]) +
                               " are not supported");
    } else if ((fields[0] == "PFX" || fields[0] == "SFX") && fields.size() >= 4) {
      const bool prefix = fields[0] == "PFX";
      const auto flags = rules.ParseFlags(fields[1]);
      if (flags.size() != 1) throw PreparationError("bad affix flag: " + std::string(line));
      // With no entries outstanding the line is a class header, otherwise an entry. "SFX A Y 2"
      // sets remaining to 2, so the next two SFX lines are its entries and the one after them
      // opens a new class.
      if (remaining == 0) {
        AffixClass added;
        added.flag = flags[0];
        added.prefix = prefix;
        added.cross_product = fields[2] == "Y";
        std::size_t count = 0;
        const auto [end, error] =
            std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), count);
        if (error != std::errc{}) throw PreparationError("bad affix count: " + std::string(line));
        remaining = count;
        rules.classes_.push_back(std::move(added));
        continue;
      }
      // There is a last class here, since remaining rises above zero only just before a header
      // pushes its class.
      AffixClass& current = rules.classes_.back();
      if (current.flag != flags[0] || current.prefix != prefix || fields.size() < 4)
        throw PreparationError("affix entry out of place: " + std::string(line));
      AffixEntry entry;
      entry.strip = ZeroIsEmpty(fields[2]);
      // Continuation flags after "/" are not applied (see the header).
      entry.add = ZeroIsEmpty(fields[3].substr(0, fields[3].find('/')));
      entry.condition = ParseCondition(fields.size() > 4 ? fields[4] : ".");
      current.entries.push_back(std::move(entry));
      --remaining;
    }
  }
  if (remaining != 0) throw PreparationError("the last affix class is cut short");
  return rules;
}

std::vector<AffixFlag> AffixRules::ParseFlags(std::string_view text) const {
  std::vector<AffixFlag> flags;
  switch (flag_type_) {
    case FlagType::Char:
      for (const char c : text) flags.push_back(static_cast<std::uint8_t>(c));
      break;
    case FlagType::Long:
      // Two bytes make one flag, the first in the high half: "Aa" becomes 0x4161. A single byte
      // left at the end is ignored.
      for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        flags.push_back(static_cast<std::uint8_t>(text[i]) << 8 |
                        static_cast<std::uint8_t>(text[i + 1]));
      break;
    case FlagType::Num: {
      std::size_t i = 0;
      while (i < text.size()) {
        AffixFlag flag = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), flag);
        // Text that is no number, or one too large for AffixFlag, ends the reading; the flags
        // before it are kept.
        if (error != std::errc{}) break;
        flags.push_back(flag);
        // For "12,305" the first number ends at 2, so the next starts at 3. After the last number
        // i passes the size and the loop ends.
        i = static_cast<std::size_t>(end - text.data()) + 1;  // past the comma
      }
      break;
    }
  }
  return flags;
}

// Returns the first class read with this flag. The pointer leads into classes_, so it is valid
// only while the rules exist and are unchanged.
const AffixClass* AffixRules::Find(AffixFlag flag) const {
  for (const AffixClass& c : classes_)
    if (c.flag == flag) return &c;
  return nullptr;
}

// The word itself comes first, flags without a class are skipped, and duplicates are kept. With a
// suffix "y" and a prefix "po" that may combine, "dom" gives "dom", "domy", "podomy", "podom".
std::vector<std::string> AffixRules::Expand(std::string_view word,
                                            const std::vector<AffixFlag>& flags) const {
  std::vector<std::string> forms{std::string(word)};
  std::vector<const AffixClass*> prefixes;
  std::vector<const AffixClass*> suffixes;
  for (const AffixFlag flag : flags)
    if (const AffixClass* c = Find(flag)) (c->prefix ? prefixes : suffixes).push_back(c);

  std::string form;
  // A buffer of its own, because Apply reads `form` through a view while it writes the crossed
  // form.
  std::string crossed;
  for (const AffixClass* suffix : suffixes) {
    for (const AffixEntry& entry : suffix->entries) {
      if (!Apply(entry, word, false, form)) continue;
      forms.push_back(form);
      // Both classes have to allow the cross product. The prefix is then tested against the
      // suffixed form, not against the bare word.
      if (!suffix->cross_product) continue;
      for (const AffixClass* prefix : prefixes) {
        if (!prefix->cross_product) continue;
        for (const AffixEntry& p : prefix->entries)
          if (Apply(p, form, true, crossed)) forms.push_back(crossed);
      }
    }
  }
  // Prefixes on the bare word need no cross product, so that setting is not consulted.
  for (const AffixClass* prefix : prefixes)
    for (const AffixEntry& entry : prefix->entries)
      if (Apply(entry, word, true, form)) forms.push_back(form);
  return forms;
}

}  // namespace literak::prepare
