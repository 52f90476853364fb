#include "commonness_classes.h"

#include <cstring>
#include <vector>

#include "word_list.h"

namespace literak {
namespace {

constexpr std::size_t kCounts = 3 + CommonnessClasses::kGroups + 1;
constexpr std::size_t kHeaderBytes = 8 + 8 * kCounts;
constexpr std::size_t kClassesPerWord = 32;

std::uint64_t Read64(std::string_view bytes, std::size_t at) {
  std::uint64_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

std::size_t WordsFor(std::size_t lines) { return (lines + kClassesPerWord - 1) / kClassesPerWord; }

void Append64(std::string& out, std::uint64_t value) {
  char bytes[8];
  std::memcpy(bytes, &value, sizeof bytes);
  out.append(bytes, sizeof bytes);
}

// Two bits a class, 32 to a word.
void AppendPacked(std::string& out, const std::vector<std::uint8_t>& classes) {
  for (std::size_t first = 0; first < classes.size(); first += kClassesPerWord) {
    std::uint64_t word = 0;
    for (std::size_t i = first; i < classes.size() && i < first + kClassesPerWord; ++i)
      word |= std::uint64_t{classes[i]} << (2 * (i - first));
    Append64(out, word);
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
    const std::uint64_t value = Read64(bytes, at);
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
  at = kHeaderBytes - 8;
  const std::uint64_t long_lines = next();
  fits = fits && long_lines == lines - sum;
  if (!fits || bytes.size() != kHeaderBytes + 2 * 8 * WordsFor(static_cast<std::size_t>(lines))) {
    problem = "the class table's counts do not fit its length";
    return std::nullopt;
  }
  classes.lines_ = static_cast<std::size_t>(lines);
  classes.long_lines_ = static_cast<std::size_t>(long_lines);
  classes.line_classes_at_ = kHeaderBytes;
  classes.group_classes_at_ = kHeaderBytes + 8 * WordsFor(classes.lines_);
  return classes;
}

std::string BuildCommonnessClasses(const WordList& list, const WordRanks& ranks,
                                   const KeyBytes& key, std::stop_token stop) {
  std::vector<std::uint8_t> by_line;
  by_line.reserve(list.Count());
  std::array<std::vector<std::uint8_t>, CommonnessClasses::kGroups + 1> by_group;
  std::string word;
  bool stopped = false;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (i % 65536 == 0 && stop.stop_requested()) stopped = true;
    if (stopped) return;
    UnscrambleInto(line, word, key);
    const auto of = static_cast<std::uint8_t>(ranks.ClassOfKey(ranks.KeyOf(word)));
    by_line.push_back(of);
    by_group[std::min(line.size(), CommonnessClasses::kGroups)].push_back(of);
  });
  if (stopped) return {};
  std::string out(kCommonnessClassesMagic);
  Append64(out, by_line.size());
  Append64(out, list.Text().size());
  Append64(out, ranks.Bytes().size());
  for (const auto& group : by_group) Append64(out, group.size());
  AppendPacked(out, by_line);
  std::vector<std::uint8_t> grouped;
  grouped.reserve(by_line.size());
  for (const auto& group : by_group) grouped.insert(grouped.end(), group.begin(), group.end());
  AppendPacked(out, grouped);
  return out;
}

}  // namespace literak
