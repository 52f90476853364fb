/*
 * Writes and opens a compact table of the commonness classes of a list's lines, held twice: in
 * list order and grouped by line length. BuildCommonnessClasses collects both orders in one pass,
 * then writes the header, a word of bits per block, the records and the values of ranked lines.
 * CommonnessClasses::Open works out the same positions from the header's counts and accepts the
 * bytes only if their length matches exactly, so the two must change together.
 */
#include "commonness_classes.h"

#include <bit>
#include <cstring>
#include <vector>

#include "word_list.h"

namespace literak {
namespace {

constexpr std::size_t kCounts = 3 + CommonnessClasses::kGroups + 2;
constexpr std::size_t kHeaderBytes = 8 + 8 * kCounts;
constexpr std::size_t kBlockLines = CommonnessClasses::kBlockLines;
// Three 20-byte records to each 64-byte line.
constexpr std::size_t kRecordBytes = 20;
constexpr std::size_t kRecordsPerLine = 3;

template <class T>
T Read(std::string_view bytes, std::size_t at) {
  T value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

std::size_t RoundUpToLine(std::size_t bytes) { return (bytes + 63) / 64 * 64; }
std::size_t RecordsFor(std::size_t lines) { return (lines + kBlockLines - 1) / kBlockLines; }
// Four records take 128 bytes: three fill one line with 4 bytes of padding, and the fourth opens
// another.
std::size_t RecordBytesFor(std::size_t records) {
  return 64 * ((records + kRecordsPerLine - 1) / kRecordsPerLine);
}

template <class T>
void Append(std::string& out, T value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof bytes);
  out.append(bytes, sizeof bytes);
}

// One run's classes and the values of its ranked lines.
struct Run {
  std::vector<std::uint8_t> classes;
  std::vector<std::uint16_t> values;
  // A value's place in `values` is thus the number of ranked lines before it in the run.
  void Add(CommonnessClass of, std::uint16_t value) {
    classes.push_back(static_cast<std::uint8_t>(of));
    if (of == CommonnessClass::Ranked) values.push_back(value);
  }
};

// The bit planes of one run's classes, 64 lines a pair.
struct Planes {
  std::vector<std::uint64_t> low;
  std::vector<std::uint64_t> high;
  explicit Planes(const Run& run) {
    for (std::size_t first = 0; first < run.classes.size(); first += kBlockLines) {
      low.push_back(0);
      high.push_back(0);
      for (std::size_t k = 0; k < kBlockLines && first + k < run.classes.size(); ++k) {
        low.back() |= (std::uint64_t{run.classes[first + k]} & 1) << k;
        high.back() |= (std::uint64_t{run.classes[first + k]} >> 1) << k;
      }
    }
  }
};

// The records of `planes` at `out`'s end, after `records` others (the
// first on a 64-byte line); `ranked_before`, the place among the values of
// the run's first ranked line.
void AppendRecords(std::string& out, const Planes& planes, std::uint32_t ranked_before,
                   std::size_t& records) {
  for (std::size_t b = 0; b < planes.low.size(); ++b) {
    Append(out, planes.low[b]);
    Append(out, planes.high[b]);
    // Written before this block's own ranked lines are added: with 5 of them in the first block,
    // the second record holds the starting place plus 5.
    Append(out, ranked_before);
    ranked_before += static_cast<std::uint32_t>(std::popcount(planes.low[b] & planes.high[b]));
    if (++records % kRecordsPerLine == 0) out.append(64 - kRecordsPerLine * kRecordBytes, '\0');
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
  // At two bits a line, a byte holds four lines; a larger count is refused before it enters the
  // sums and products below.
  bool fits = lines <= bytes.size() * 4;
  for (std::size_t length = 0; length < kGroups; ++length) {
    const std::uint64_t count = next();
    // `sum` never exceeds `lines`, so the subtraction cannot wrap: with 10 lines and 7 summed, a
    // count of 4 is refused.
    fits = fits && count <= lines - sum;
    if (!fits) break;
    classes.group_lines_[length] = static_cast<std::size_t>(count);
    sum += count;
  }
  // The loop may have stopped early, so the last two counts are found from the header's end.
  at = kHeaderBytes - 16;
  const std::uint64_t long_lines = next();
  const std::uint64_t ranked = next();
  fits = fits && long_lines == lines - sum && ranked <= lines;
  if (fits) {
    classes.lines_ = static_cast<std::size_t>(lines);
    classes.long_lines_ = static_cast<std::size_t>(long_lines);
    classes.ranked_ = static_cast<std::size_t>(ranked);
    std::size_t records = 0;
    for (std::size_t run = 0; run < kRuns; ++run) {
      // Run 0 is the whole list, the next kGroups runs are the groups from length 0 up, and the
      // last is the long lines.
      const std::size_t run_lines = run == 0         ? classes.lines_
                                    : run <= kGroups ? classes.group_lines_[run - 1]
                                                     : classes.long_lines_;
      classes.run_first_record_[run] = records;
      // A run starts a new record: 70 lines take two, and the second is not shared with the next
      // run.
      classes.run_records_[run] = RecordsFor(run_lines);
      records += classes.run_records_[run];
    }
    classes.above_at_ = RoundUpToLine(kHeaderBytes);
    classes.records_at_ = RoundUpToLine(classes.above_at_ + 8 * records);
    classes.values_at_ = classes.records_at_ + RecordBytesFor(records);
    // A value takes two bytes and is stored twice, once for each order.
    fits = bytes.size() == classes.values_at_ + 4 * classes.ranked_;
  }
  if (!fits) {
    problem = "the class table's counts do not fit its length";
    return std::nullopt;
  }
  return classes;
}

std::string BuildCommonnessClasses(const WordList& list, const WordRanks& ranks,
                                   const KeyBytes& key, std::stop_token stop) {
  Run by_line;
  by_line.classes.reserve(list.Count());
  std::array<Run, CommonnessClasses::kGroups + 1> by_group;
  std::string word;
  bool stopped = false;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (i % 65536 == 0 && stop.stop_requested()) stopped = true;
    if (stopped) return;
    UnscrambleInto(line, word, key);
    const std::uint32_t rank_key = ranks.KeyOf(word);
    const CommonnessClass of = ranks.ClassOfKey(rank_key);
    const std::uint16_t value = of == CommonnessClass::Ranked ? WordRanks::ValueOfKey(rank_key) : 0;
    by_line.Add(of, value);
    // Lines of kGroups bytes or more share the last group, whose size is the header's count of
    // long lines.
    by_group[std::min(line.size(), CommonnessClasses::kGroups)].Add(of, value);
  });
  // Empty only when stopped: even a list without lines gives a header.
  if (stopped) return {};
  std::string out(kCommonnessClassesMagic);
  Append<std::uint64_t>(out, by_line.classes.size());
  Append<std::uint64_t>(out, list.Text().size());
  Append<std::uint64_t>(out, ranks.Bytes().size());
  for (const Run& group : by_group) Append<std::uint64_t>(out, group.classes.size());
  Append<std::uint64_t>(out, by_line.values.size());
  const auto to_line = [&] { out.append(RoundUpToLine(out.size()) - out.size(), '\0'); };
  to_line();
  std::vector<Planes> runs;
  runs.emplace_back(by_line);
  for (const Run& group : by_group) runs.emplace_back(group);
  // A line's bit is set when its class is not 0; the words follow the same block order as the
  // records.
  for (const Planes& run : runs)
    for (std::size_t b = 0; b < run.low.size(); ++b) Append(out, run.low[b] | run.high[b]);
  to_line();
  std::size_t records = 0;
  // `records` carries on from run to run, because the padding follows every third record,
  // whichever run it belongs to.
  AppendRecords(out, runs[0], 0, records);
  // The group order's values follow the list order's.
  auto ranked_before = static_cast<std::uint32_t>(by_line.values.size());
  for (std::size_t g = 0; g < by_group.size(); ++g) {
    AppendRecords(out, runs[1 + g], ranked_before, records);
    ranked_before += static_cast<std::uint32_t>(by_group[g].values.size());
  }
  // Completes a last line of one or two records, as RecordBytesFor counts it, so that the values
  // start where Open looks.
  to_line();
  for (const std::uint16_t value : by_line.values) Append(out, value);
  for (const Run& group : by_group)
    for (const std::uint16_t value : group.values) Append(out, value);
  return out;
}

}  // namespace literak
