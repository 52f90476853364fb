#include "commonness_classes.h"

#include <bit>
#include <cstring>
#include <vector>

#include "word_list.h"

namespace literak {
namespace {

constexpr std::size_t kCounts = 3 + CommonnessClasses::kGroups + 2;
constexpr std::size_t kHeaderBytes = 8 + 8 * kCounts;
constexpr std::size_t kClassesPerWord = 32;
// Entries per count of the ranked ones before them: eight class words.
constexpr std::size_t kCountEvery = 256;

template <class T>
T Read(std::string_view bytes, std::size_t at) {
  T value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

std::size_t WordsFor(std::size_t lines) { return (lines + kClassesPerWord - 1) / kClassesPerWord; }
std::size_t CountsFor(std::size_t lines) { return (lines + kCountEvery - 1) / kCountEvery; }

// Bit 2k set where entry k of a class word is ranked (both bits set).
std::uint64_t RankedBits(std::uint64_t word) { return word & word >> 1 & 0x5555555555555555u; }

template <class T>
void Append(std::string& out, T value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof bytes);
  out.append(bytes, sizeof bytes);
}

// One order's classes and values, as the table holds them.
struct OrderParts {
  std::vector<std::uint8_t> classes;
  std::vector<std::uint16_t> values;  // of the ranked entries
  void Add(std::uint8_t of, std::uint16_t value) {
    classes.push_back(of);
    if (of == static_cast<std::uint8_t>(CommonnessClass::Ranked)) values.push_back(value);
  }
};

// Two bits a class, 32 to a word.
void AppendClasses(std::string& out, const std::vector<std::uint8_t>& classes) {
  for (std::size_t first = 0; first < classes.size(); first += kClassesPerWord) {
    std::uint64_t word = 0;
    for (std::size_t i = first; i < classes.size() && i < first + kClassesPerWord; ++i)
      word |= std::uint64_t{classes[i]} << (2 * (i - first));
    Append(out, word);
  }
}

void AppendCountsBefore(std::string& out, const std::vector<std::uint8_t>& classes) {
  std::uint32_t before = 0;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (i % kCountEvery == 0) Append(out, before);
    before += classes[i] == static_cast<std::uint8_t>(CommonnessClass::Ranked) ? 1 : 0;
  }
}

}  // namespace

std::optional<CommonnessClasses> CommonnessClasses::Open(std::string_view bytes,
                                                         std::string& problem) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, 8) != kCommonnessClassesMagic) {
    problem = "not a class table";
    return std::nullopt;
  }
  CommonnessClasses classes;
  classes.bytes_ = bytes;
  std::size_t at = 8;
  const auto next = [&] {
    const auto value = Read<std::uint64_t>(bytes, at);
    at += 8;
    return value;
  };
  const std::uint64_t lines = next();
  classes.list_bytes_ = static_cast<std::size_t>(next());
  classes.ranks_bytes_ = static_cast<std::size_t>(next());
  // Summed with a check at each step, so that no huge count wraps round.
  std::uint64_t sum = 0;
  bool fits = lines <= bytes.size() * 4;
  for (std::size_t length = 0; length < kGroups; ++length) {
    const std::uint64_t count = next();
    fits = fits && count <= lines - sum;
    if (!fits) break;
    classes.group_first_[length] = static_cast<std::size_t>(sum);
    classes.group_lines_[length] = static_cast<std::size_t>(count);
    sum += count;
  }
  at = kHeaderBytes - 16;
  const std::uint64_t long_lines = next();
  const std::uint64_t ranked = next();
  fits = fits && long_lines == lines - sum && ranked <= lines;
  const std::size_t words = fits ? WordsFor(static_cast<std::size_t>(lines)) : 0;
  const std::size_t counts = fits ? CountsFor(static_cast<std::size_t>(lines)) : 0;
  if (!fits || bytes.size() != kHeaderBytes + 2 * (8 * words + 4 * counts +
                                                   2 * static_cast<std::size_t>(ranked))) {
    problem = "the class table's counts do not fit its length";
    return std::nullopt;
  }
  classes.lines_ = static_cast<std::size_t>(lines);
  classes.long_lines_ = static_cast<std::size_t>(long_lines);
  classes.ranked_ = static_cast<std::size_t>(ranked);
  classes.by_line_.classes_at = kHeaderBytes;
  classes.by_group_.classes_at = kHeaderBytes + 8 * words;
  classes.by_line_.before_at = kHeaderBytes + 16 * words;
  classes.by_group_.before_at = classes.by_line_.before_at + 4 * counts;
  classes.by_line_.values_at = classes.by_group_.before_at + 4 * counts;
  classes.by_group_.values_at = classes.by_line_.values_at + 2 * classes.ranked_;
  return classes;
}

std::uint16_t CommonnessClasses::ValueAt(const Order& order, std::size_t i) const {
  if (i >= lines_) return 0;
  const std::size_t word = i / kClassesPerWord;
  const std::uint64_t ranked = RankedBits(Read<std::uint64_t>(bytes_, order.classes_at + 8 * word));
  if ((ranked >> (2 * (i % kClassesPerWord)) & 1) == 0) return 0;
  // The ranked entries before i: counted up to its 256, then in the class
  // words between; a damaged count gives a wrong value or none.
  std::size_t ordinal = Read<std::uint32_t>(bytes_, order.before_at + 4 * (i / kCountEvery));
  for (std::size_t w = i / kCountEvery * (kCountEvery / kClassesPerWord); w < word; ++w)
    ordinal += static_cast<std::size_t>(
        std::popcount(RankedBits(Read<std::uint64_t>(bytes_, order.classes_at + 8 * w))));
  const std::uint64_t below = (std::uint64_t{1} << (2 * (i % kClassesPerWord))) - 1;
  ordinal += static_cast<std::size_t>(std::popcount(ranked & below));
  if (ordinal >= ranked_) return 0;
  return Read<std::uint16_t>(bytes_, order.values_at + 2 * ordinal);
}

std::string BuildCommonnessClasses(const WordList& list, const WordRanks& ranks,
                                   const KeyBytes& key, std::stop_token stop) {
  OrderParts by_line;
  by_line.classes.reserve(list.Count());
  std::array<OrderParts, CommonnessClasses::kGroups + 1> by_group;
  std::string word;
  bool stopped = false;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (i % 65536 == 0 && stop.stop_requested()) stopped = true;
    if (stopped) return;
    UnscrambleInto(line, word, key);
    const std::uint32_t rank_key = ranks.KeyOf(word);
    const CommonnessClass of = ranks.ClassOfKey(rank_key);
    const std::uint16_t value = of == CommonnessClass::Ranked ? WordRanks::ValueOfKey(rank_key) : 0;
    by_line.Add(static_cast<std::uint8_t>(of), value);
    by_group[std::min(line.size(), CommonnessClasses::kGroups)].Add(static_cast<std::uint8_t>(of),
                                                                    value);
  });
  if (stopped) return {};
  OrderParts grouped;
  for (const OrderParts& group : by_group) {
    grouped.classes.insert(grouped.classes.end(), group.classes.begin(), group.classes.end());
    grouped.values.insert(grouped.values.end(), group.values.begin(), group.values.end());
  }
  std::string out(kCommonnessClassesMagic);
  Append<std::uint64_t>(out, by_line.classes.size());
  Append<std::uint64_t>(out, list.Text().size());
  Append<std::uint64_t>(out, ranks.Bytes().size());
  for (const OrderParts& group : by_group) Append<std::uint64_t>(out, group.classes.size());
  Append<std::uint64_t>(out, by_line.values.size());
  AppendClasses(out, by_line.classes);
  AppendClasses(out, grouped.classes);
  AppendCountsBefore(out, by_line.classes);
  AppendCountsBefore(out, grouped.classes);
  for (const std::uint16_t value : by_line.values) Append(out, value);
  for (const std::uint16_t value : grouped.values) Append(out, value);
  return out;
}

}  // namespace literak
