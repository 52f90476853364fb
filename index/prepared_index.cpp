#include "prepared_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "column_blocks.h"
#include "column_condition.h"
#include "matchers.h"
#include "result_delivery.h"
#include "tiles.h"
#include "word_list.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace literak {

using namespace prepared;

static_assert(kBlock == ColumnCondition::kBlock,
              "the format's blocks are the column tests' blocks");
static_assert(kBlock == CommonnessClasses::kBlockLines && PreparedList::kCheckpointStep == kBlock,
              "a block of the index, or of lines between checkpoints, is one of the class table");

namespace {

// A long answer reports its count now and then, as a scan does, so that
// the window shows it growing and stays responsive: after the first word,
// as a scan does after its first line, and after every 4096th.
constexpr std::size_t kProgressEvery = 4096;

class Delivery {
 public:
  explicit Delivery(ResultDelivery& sink) : sink_(sink) {}
  // A line of the list's text, or a plain word read from the columns.
  void operator()(std::string_view stored) {
    sink_.Accept(stored);
    Step();
  }
  void Plain(std::string_view word) {
    sink_.AcceptPlain(word);
    Step();
  }
  // The same with the word's class of commonness, from the class table.
  // `key`: a ranked word's key by the delivery's ranks.
  void Classed(std::string_view stored, CommonnessClass of, std::uint32_t key) {
    sink_.AcceptClassed(stored, of, key);
    Step();
  }
  // A stored line, or a plain word, handed straight on in the order given,
  // after EndHigherClasses.
  void Last(std::string_view stored) {
    sink_.AcceptLastClass(stored);
    Step();
  }
  void LastPlain(std::string_view word) {
    sink_.AcceptLastClassPlain(word);
    Step();
  }

 private:
  void Step() {
    if (delivered_++ % kProgressEvery == 0) sink_.Progress();
  }

  ResultDelivery& sink_;
  std::size_t delivered_ = 0;
};

// Views a section as an array of T without copying, so the index bytes must outlive the span. The
// section must already be known to lie inside the index. Bytes that do not fill a whole T are left
// out: 10 bytes of uint32 give 2 elements.
template <class T>
std::span<const T> SectionOf(std::string_view index, const SectionSpan& span) {
  return {reinterpret_cast<const T*>(index.data() + span.offset),
          static_cast<std::size_t>(span.bytes / sizeof(T))};
}

// Rounds up, so a partly filled last word counts: 64 lines take 1 word, 65 take 2, and none take
// 0.
std::size_t BitmapWords(std::size_t lines) { return (lines + 63) / 64; }

// A word found to be delivered in list order: its start in the high 32
// bits, then its value among the ranks (16 bits) and its class, or
// kUnclassed where the class table does not say (or is not used).
constexpr std::uint64_t kUnclassed = 4;
std::uint64_t FoundWord(std::uint32_t start, std::uint64_t of, std::uint16_t value = 0) {
  return std::uint64_t{start} << 32 | std::uint64_t{value} << 8 | of;
}
std::uint64_t FoundWord(std::uint32_t start, const CommonnessClasses::Entry& entry) {
  return FoundWord(start, static_cast<std::uint64_t>(entry.of), entry.value);
}

// A block's words found by a search by commonness, by class
// (CommonnessClass, Other first), and the blocks kept on the thread
// between searches, up to a size, so that a batch's small answers
// allocate none.
struct ClassedBlock {
  std::uint32_t first = 0;
  std::array<std::uint64_t, 4> by_class{};
};
thread_local std::vector<ClassedBlock> kept_classed_blocks;
void KeepOnThread(std::vector<ClassedBlock>&& blocks) {
  if (blocks.capacity() <= std::size_t{1} << 15) {
    blocks.clear();
    kept_classed_blocks = std::move(blocks);
  }
}

// The ranked words such a search holds, kept on the thread in the same
// way: their rows, each as long as the search's words, each's key and
// place among those rows (key above, so that they sort by key and then
// list order), and the noted blocks that have any.
struct HeldWords {
  std::string rows;
  std::vector<std::uint64_t> ranked;
  std::vector<std::uint32_t> ranked_blocks;
  void Clear() {
    rows.clear();
    ranked.clear();
    ranked_blocks.clear();
  }
  std::size_t Bytes() const {
    return rows.capacity() + ranked.capacity() * sizeof ranked[0] +
           ranked_blocks.capacity() * sizeof ranked_blocks[0];
  }
};
thread_local HeldWords kept_held_words;
constexpr std::size_t kKeptHeldBytes = std::size_t{4} << 20;

// The key by `ranks` of a word with the class table's entry `entry`: for a
// ranked one from its value and its first plain byte; 0, unused, for
// others. A damaged table may call a word ranked that has no rank: it goes
// after the ranked words, as a word seen in text.
std::uint32_t KeyOfClassed(const WordRanks& ranks, const CommonnessClasses::Entry& entry,
                           std::uint8_t first) {
  if (entry.of != CommonnessClass::Ranked) return 0;
  return std::min(ranks.KeyOfValue(first, entry.value), ranks.SeenBaseKey());
}

// Whether `lacking` (a word's letters the rack has not) holds no more
// than `blanks` letters: its lowest bit cleared once per blank leaves none.
inline bool FewEnough(std::uint32_t lacking, std::size_t blanks) {
  for (std::size_t b = 0; b < blanks && lacking != 0; ++b) lacking &= lacking - 1;
  return lacking == 0;
}

// Per block of 64 of the `count` words, a bit for each word that lacks no
// more than `blanks` of the rack's letters (`absent`: the letters it has
// not), each counted once.
void TileMasksPlain(const std::uint32_t* letters, std::size_t count, std::uint32_t absent,
                    std::size_t blanks, std::uint64_t* masks) {
  for (std::size_t first = 0; first < count; first += 64) {
    const std::size_t words = std::min<std::size_t>(64, count - first);
    std::uint64_t mask = 0;
    for (std::size_t j = 0; j < words; ++j)
      mask |= std::uint64_t{FewEnough(letters[first + j] & absent, blanks)} << j;
    masks[first / 64] = mask;
  }
}

#if defined(__x86_64__)
// The same eight words at a time, for the racks of up to three blanks
// (every game's): the bit clearing is one subtraction and one AND a blank.
__attribute__((target("avx2"))) void TileMasksAvx2(const std::uint32_t* letters, std::size_t count,
                                                   std::uint32_t absent, std::size_t blanks,
                                                   std::uint64_t* masks) {
  const __m256i absent8 = _mm256_set1_epi32(static_cast<int>(absent));
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i zero = _mm256_setzero_si256();
  std::size_t first = 0;
  for (; first + 64 <= count; first += 64) {
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      __m256i lacking = _mm256_and_si256(
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(letters + first + 8 * k)), absent8);
      for (std::size_t b = 0; b < blanks; ++b)
        lacking = _mm256_and_si256(lacking, _mm256_sub_epi32(lacking, one));
      const int passed = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(lacking, zero)));
      mask |= std::uint64_t{static_cast<unsigned>(passed)} << (8 * k);
    }
    masks[first / 64] = mask;
  }
  if (first < count)
    TileMasksPlain(letters + first, count - first, absent, blanks, masks + first / 64);
}
#endif

void TileMasks(const std::uint32_t* letters, std::size_t count, std::uint32_t absent,
               std::size_t blanks, std::uint64_t* masks) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2 && blanks <= 3) {
    TileMasksAvx2(letters, count, absent, blanks, masks);
    return;
  }
#endif
  TileMasksPlain(letters, count, absent, blanks, masks);
}

}  // namespace

// Returns null and sets `problem` when Lay refuses the index; on success `problem` is left as it
// was.
std::unique_ptr<PreparedIndex> PreparedIndex::Open(std::string_view index, std::string_view list,
                                                   std::string& problem, const KeyBytes& key) {
  std::unique_ptr<PreparedIndex> prepared(new PreparedIndex(index, list, key));
  if (!prepared->Lay(problem)) return nullptr;
  return prepared;
}

bool PreparedIndex::Lay(std::string& problem) {
  const auto refuse = [&](const char* why) {
    problem = why;
    return false;
  };
  if (index_.size() < sizeof(Header)) return refuse("too short for a prepared index");
  if (reinterpret_cast<std::uintptr_t>(index_.data()) % alignof(std::uint64_t) != 0)
    return refuse("not aligned");
  Header header;
  std::memcpy(&header, index_.data(), sizeof header);
  if (header.magic != kMagic) return refuse("not a prepared index");
  if (header.version != kVersion || header.header_bytes != sizeof(Header))
    return refuse("a prepared index of another version");
  if (header.header_checksum != ListChecksum({index_.data(), offsetof(Header, header_checksum)}))
    return refuse("the header's checksum does not match");
  if (header.index_bytes != index_.size()) return refuse("the index is cut short or too long");
  if (header.list_bytes != list_.size() || header.line_count > list_.size() + 1)
    return refuse("the index was built from another list");
  for (const SectionSpan& span : header.sections)
    if (span.offset % kAlignment != 0 || span.offset > index_.size() ||
        span.bytes > index_.size() - span.offset)
      return refuse("a section lies outside the index");
  line_count_ = static_cast<std::size_t>(header.line_count);
  list_checksum_ = header.list_checksum;
  checkpoints_ = SectionOf<std::uint32_t>(index_, header.sections[kCheckpoints]);
  groups_ = SectionOf<GroupEntry>(index_, header.sections[kGroups]);
  columns_ = SectionOf<std::uint8_t>(index_, header.sections[kColumns]);
  starts_ = SectionOf<std::uint16_t>(index_, header.sections[kStarts]);
  start_blocks_ = SectionOf<StartBlock>(index_, header.sections[kStartBlocks]);
  wide_starts_ = SectionOf<std::uint32_t>(index_, header.sections[kWideStarts]);
  directory_ = SectionOf<std::uint16_t>(index_, header.sections[kDirectory]);
  block_bits_ = SectionOf<std::uint64_t>(index_, header.sections[kBlockBits]);
  long_starts_ = SectionOf<std::uint32_t>(index_, header.sections[kLongStarts]);
  root_table_ = SectionOf<RootEntry>(index_, header.sections[kRootTable]);
  root_bits_ = SectionOf<std::uint64_t>(index_, header.sections[kRootBits]);
  root_postings_ = SectionOf<std::uint32_t>(index_, header.sections[kRootPostings]);
  endings_ = SectionOf<EndingEntry>(index_, header.sections[kEndings]);
  tile_letters_ = SectionOf<std::uint32_t>(index_, header.sections[kTileLetterSets]);
  tile_twice_ = SectionOf<std::uint32_t>(index_, header.sections[kTileTwice]);
  tile_words_ = SectionOf<std::uint16_t>(index_, header.sections[kTileWords]);
  tile_checks_ = SectionOf<std::uint64_t>(index_, header.sections[kTileChecks]);
  tile_bases_ = SectionOf<std::uint32_t>(index_, header.sections[kTileBases]);

  if (checkpoints_.size() != (line_count_ + kCheckpointStep - 1) / kCheckpointStep ||
      (line_count_ > 0 && checkpoints_[0] != 0))
    return refuse("the checkpoints do not fit the list");
  if (groups_.size() != kLongestColumnWord + 1 || root_table_.size() != 256)
    return refuse("the tables have the wrong size");
  // Every group's parts lie inside their sections, and the groups and the
  // long lines hold every line once: a search never reads outside them.
  std::uint64_t words = long_starts_.size();
  for (std::size_t length = 0; length < groups_.size(); ++length) {
    const GroupEntry& group = groups_[length];
    words += group.count;
    const std::uint64_t blocks = (group.count + kBlock - 1) / kBlock;
    if (group.starts > starts_.size() || group.count > starts_.size() - group.starts ||
        group.start_blocks > start_blocks_.size() ||
        blocks > start_blocks_.size() - group.start_blocks)
      return refuse("a group's starts lie outside the index");
    if (group.tile_words > group.count || group.tiles > tile_letters_.size() ||
        group.tile_words > tile_letters_.size() - group.tiles ||
        tile_twice_.size() != tile_letters_.size() || tile_words_.size() != tile_letters_.size() ||
        tile_bases_.size() != tile_checks_.size() || group.tile_checks > tile_checks_.size() ||
        (group.tile_words + 63) / 64 > tile_checks_.size() - group.tile_checks)
      return refuse("a group's tile words lie outside the index");
    if (length == 0 || group.count == 0) continue;
    // Each sum is checked as a difference, so that no huge offset wraps
    // round to a small one; a group has exactly the block maps its words
    // need.
    if (group.columns > columns_.size() ||
        length * group.count + kBlock > columns_.size() - group.columns ||
        group.directory > directory_.size() || length * 256 > directory_.size() - group.directory ||
        group.bits > block_bits_.size() ||
        group.map_words != (group.count + kBlock * 64 - 1) / (kBlock * 64))
      return refuse("a group lies outside the index");
  }
  if (words != line_count_) return refuse("the groups do not hold every line");
  const std::size_t bitmap_words = BitmapWords(line_count_);
  for (const RootEntry& entry : root_table_) {
    if (entry.form != RootForm::Absent && entry.form != RootForm::Bitmap &&
        entry.form != RootForm::Postings)
      return refuse("a byte's lines are kept in no known form");
    if (entry.form == RootForm::Bitmap &&
        (entry.at > root_bits_.size() || root_bits_.size() - entry.at < bitmap_words))
      return refuse("a bitmap lies outside the index");
    if (entry.form == RootForm::Postings &&
        (entry.at > root_postings_.size() || root_postings_.size() - entry.at < entry.count))
      return refuse("a line list lies outside the index");
  }
  return true;
}

// Reads the whole list, unlike Lay, which only keeps the expected value.
bool PreparedIndex::ListChecksumMatches() const { return ListChecksum(list_) == list_checksum_; }

bool PreparedIndex::TakeClasses(const CommonnessClasses& classes, std::string_view ranks,
                                std::string& problem) {
  bool fits = classes.LineCount() == line_count_ && classes.ListBytes() == list_.size() &&
              classes.LongLines() == long_starts_.size();
  for (std::size_t length = 0; length < groups_.size() && fits; ++length)
    fits = classes.GroupLines(length) == groups_[length].count;
  if (!fits) {
    problem = "the class table was made for another list";
    return false;
  }
  if (classes.RanksBytes() != ranks.size()) {
    problem = "the class table was made with other ranks";
    return false;
  }
  classes_ = classes;
  classes_ranks_ = ranks;
  return true;
}

const CommonnessClasses* PreparedIndex::ClassesFor(const ResultDelivery& sink) const {
  const WordRanks* ranks = sink.CommonnessRanks();
  if (!classes_ || ranks == nullptr) return nullptr;
  const std::string_view bytes = ranks->Bytes();
  return bytes.data() == classes_ranks_.data() && bytes.size() == classes_ranks_.size() ? &*classes_
                                                                                        : nullptr;
}

// A root search of a common letter walks nearly every line, so the line
// ends are found 16 bytes at a time (SSE2) rather than by a call per line;
// the last bytes of the list, and machines without SSE2, go line by line.
template <class F>
void PreparedIndex::WalkBlock(std::size_t block, std::uint64_t lines, F&& f) const {
  const char* const text = list_.data();
  const std::size_t end = list_.size();
  const int last = 63 - std::countl_zero(lines);
  // A damaged checkpoint gives wrong lines, never a read outside the list.
  std::size_t line_start = std::min<std::size_t>(checkpoints_[block], end);
  std::size_t at = line_start;
  int k = 0;
  const std::size_t first_line = block * kCheckpointStep;
  const auto line_ends_at = [&](std::size_t lf) {
    if ((lines >> k) & 1)
      f(std::string_view(text + line_start, lf - line_start),
        first_line + static_cast<std::size_t>(k));
    line_start = lf + 1;
    ++k;
  };
#if defined(__SSE2__)
  const __m128i line_feed = _mm_set1_epi8('\n');
  for (; k <= last && at + 16 <= end; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, line_feed)));
    for (; feeds != 0 && k <= last; feeds &= feeds - 1)
      line_ends_at(at + static_cast<std::size_t>(std::countr_zero(feeds)));
  }
#endif
  while (k <= last && line_start <= end) {
    const void* lf = std::memchr(text + line_start, '\n', end - line_start);
    line_ends_at(lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - text)
                               : end);
  }
}

void PreparedIndex::DeliverInListOrder(std::vector<std::uint64_t>& found,
                                       ResultDelivery& sink) const {
  std::sort(found.begin(), found.end());
  // One word a start, whatever class a damaged table gave its copies.
  found.erase(std::unique(found.begin(), found.end(),
                          [](std::uint64_t a, std::uint64_t b) { return a >> 32 == b >> 32; }),
              found.end());
  Delivery deliver(sink);
  const WordRanks* ranks = sink.CommonnessRanks();
  for (const std::uint64_t word : found) {
    const std::string_view line = LineStartingAt(list_, static_cast<std::uint32_t>(word >> 32));
    const std::uint64_t of = word & 0xFF;
    if (of == kUnclassed || ranks == nullptr) {
      deliver(line);
      continue;
    }
    const CommonnessClasses::Entry entry{static_cast<CommonnessClass>(of),
                                         static_cast<std::uint16_t>(word >> 8)};
    deliver.Classed(line, entry.of, KeyOfClassed(*ranks, entry, FirstPlainByte(line)));
  }
}

// The blocks of the group that every condition leaves (the AND of the ORs of
// the block maps of each condition's bytes), then per block the words whose
// column bytes every condition accepts, the rarest condition first.
template <class VisitBlock>
void PreparedIndex::ForEachCandidateBlock(std::size_t length, const Conditions& conditions,
                                          VisitBlock&& visit_block, bool gather) const {
  const GroupEntry& group = groups_[length];
  if (group.count == 0) return;
  const std::size_t count = static_cast<std::size_t>(group.count);
  const std::size_t map_words = static_cast<std::size_t>(group.map_words);
  std::vector<std::uint64_t> blocks(map_words, ~std::uint64_t{0});
  std::vector<std::uint64_t> accepting(map_words);
  std::vector<column_blocks::Condition> tests;
  const std::uint16_t* directory = directory_.data() + group.directory;
  const std::uint64_t* bits = block_bits_.data() + group.bits;
  for (const auto& [position, plain] : conditions) {
    // Bytes accepted at one position are alternatives, so their maps are ORed here; the positions
    // must all hold, so the results are ANDed into `blocks`.
    std::fill(accepting.begin(), accepting.end(), 0);
    for (int b = 0; b < 256; ++b) {
      if (!plain.Contains(static_cast<std::uint8_t>(b))) continue;
      // The directory has 256 entries per position: byte 97 at position 2 is entry 2 * 256 + 97 =
      // 609. It is looked up by plain byte, while the columns hold scrambled ones, hence
      // ScrambledAt for the test below.
      const std::uint16_t map = directory[position * 256 + static_cast<std::size_t>(b)];
      // A map past the block bits would be a damaged index: its byte is
      // taken to stand nowhere.
      if (map == kNoBlockMap ||
          (std::size_t{map} + 1) * map_words > block_bits_.size() - group.bits)
        continue;
      const std::uint64_t* map_bits = bits + std::size_t{map} * map_words;
      for (std::size_t w = 0; w < map_words; ++w) accepting[w] |= map_bits[w];
    }
    std::size_t accepted_blocks = 0;
    for (std::size_t w = 0; w < map_words; ++w) {
      blocks[w] &= accepting[w];
      // Counts the blocks of this condition alone, not those left after the AND, so that the
      // number ranks how rare the condition is whatever order the conditions came in.
      accepted_blocks += static_cast<std::size_t>(std::popcount(accepting[w]));
    }
    // No block holds an accepted byte at this position, so no word of the group can match.
    if (accepted_blocks == 0) return;
    tests.emplace_back(accepted_blocks,
                       ColumnCondition(position, ScrambledAt(plain, position, key_)));
  }
  // A block is dropped sooner when the condition with the fewest blocks is tested first. The order
  // affects only the cost, since every test must pass.
  std::stable_sort(tests.begin(), tests.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::uint8_t* columns = columns_.data() + group.columns;
  const column_blocks::Conditions tested = tests;
  const std::vector<std::size_t> firsts = column_blocks::BlockStarts(blocks, count);
  const std::size_t ahead = column_blocks::BlocksAhead(gather);
  for (std::size_t t = 0; t < firsts.size(); ++t) {
    if (t + ahead < firsts.size())
      column_blocks::Prefetch(columns + firsts[t + ahead], count, length, tested, gather);
    // A set map bit only says that some word of the block has the byte, and different words may
    // meet different conditions; the column tests find whether one word meets them all, and often
    // none does.
    const std::size_t first = firsts[t];
    const std::uint64_t candidates =
        column_blocks::Candidates(columns, count, first, std::min(kBlock, count - first), tested);
    if (candidates != 0) visit_block(group, first, candidates);
  }
}

template <class Visit>
void PreparedIndex::ForEachCandidate(std::size_t length, const Conditions& conditions,
                                     Visit&& visit) const {
  ForEachCandidateBlock(length, conditions,
                        [&](const GroupEntry& group, std::size_t first, std::uint64_t candidates) {
                          for (; candidates != 0; candidates &= candidates - 1) {
                            const std::size_t j =
                                first + static_cast<std::size_t>(std::countr_zero(candidates));
                            visit(StartOf(group, j), j);
                          }
                        });
}

// Counts words that meet the conditions, which equals the number of matches only when the
// conditions are the whole rule, as for patterns and endings.
std::size_t PreparedIndex::CountCandidates(std::size_t length, const Conditions& conditions) const {
  std::size_t count = 0;
  ForEachCandidateBlock(length, conditions,
                        [&](const GroupEntry&, std::size_t, std::uint64_t candidates) {
                          count += static_cast<std::size_t>(std::popcount(candidates));
                        });
  return count;
}

bool PreparedIndex::Answer(const SearchQuery& query, ResultDelivery& sink) const {
  const SearchMode mode = query.mode;
  const std::string_view input = query.input;
  const LengthRange length = query.length;
  if (input.empty()) return false;
  switch (mode) {
    case SearchMode::Pattern:
    case SearchMode::LetterGroupPattern:
    case SearchMode::Anagram:
      if (!length.Contains(input.size())) return true;
      if (mode == SearchMode::Pattern)
        SameLength<MatchPattern>(input, mode, sink);
      else if (mode == SearchMode::LetterGroupPattern)
        SameLength<MatchLetterGroups>(input, mode, sink);
      else
        SameLength<MatchAnagram>(input, mode, sink);
      return true;
    case SearchMode::Ending:
      Ending(input, length, sink);
      return true;
    case SearchMode::Rack:
      if (query.rack) Tiles(*query.rack, length, sink);  // no rack lays nothing
      return true;
    case SearchMode::Check:
      Check(input, sink);
      return true;
    case SearchMode::Root:
      Root(input, length, sink);
      return true;
    case SearchMode::Forms:
    case SearchMode::Base:
    case SearchMode::Meaning:
      // Answered from the word forms, not from the index.
      return false;
  }
  return false;
}

template <class Matcher>
void PreparedIndex::SameLength(std::string_view input, SearchMode mode,
                               ResultDelivery& sink) const {
  const Matcher matcher(input, key_);
  const std::size_t length = input.size();
  Delivery deliver(sink);
  const CommonnessClasses* classes = ClassesFor(sink);
  const WordRanks* ranks = sink.CommonnessRanks();
  if (length > kLongestColumnWord) {
    for (std::size_t k = 0; k < long_starts_.size(); ++k) {
      const std::string_view line = LineStartingAt(list_, long_starts_[k]);
      if (!matcher.Test(line)) continue;
      if (classes) {
        const CommonnessClasses::Entry entry = classes->OfLongLine(k);
        deliver.Classed(line, entry.of, KeyOfClassed(*ranks, entry, FirstPlainByte(line)));
      } else {
        deliver(line);
      }
    }
    return;
  }
  const Conditions conditions = PlainConditions(mode, input);
  // A pattern's and a letter group's conditions are the matcher's rule
  // itself; an anagram's only narrow.
  if (mode != SearchMode::Anagram && sink.CountsOnly()) {
    sink.AcceptCount(CountCandidates(length, conditions));
    return;
  }
  // The words are read from the columns, a block's candidates a column at
  // a time, rather than each from its own place in the list: a batch's
  // patterns find millions of words. Patterns and letter groups are decided
  // by the columns; an anagram's plain row is tested by its matcher.
  const bool columns_decide = mode != SearchMode::Anagram;
  const Matcher plain_matcher(input, PlainKey);
  std::string rows(kBlock * length, '\0');
  const GroupEntry& group = groups_[length];
  // The rows of a block's words `words`, in the order of their bits.
  const auto gather = [&](std::size_t first, std::uint64_t words) {
    return column_blocks::GatherRows(columns_.data() + group.columns + first, group.count, length,
                                     words, &key_, rows.data());
  };
  const auto row = [&](std::size_t i) {
    return std::string_view(rows.data() + i * length, length);
  };
  if (!classes) {
    ForEachCandidateBlock(
        length, conditions,
        [&](const GroupEntry&, std::size_t first, std::uint64_t candidates) {
          const std::size_t n = gather(first, candidates);
          for (std::size_t i = 0; i < n; ++i)
            if (columns_decide || plain_matcher.Test(row(i))) deliver.Plain(row(i));
        },
        true);
    return;
  }
  // In order of commonness: the candidate loop only notes each block's
  // words and asks for the cache lines of their classes; then the classes
  // split each block's words, the ranked ones are read, keyed and sorted,
  // and every other class's are read from the columns a class at a time
  // and go straight on, as an unsorted search hands them. The loop thus
  // runs ahead of its reads, whose cache lines it has asked for, and no
  // word but a ranked one is copied or held.
  std::vector<ClassedBlock> noted = std::exchange(kept_classed_blocks, {});
  HeldWords held = std::exchange(kept_held_words, {});
  ForEachCandidateBlock(
      length, conditions,
      [&](const GroupEntry&, std::size_t first, std::uint64_t candidates) {
        if (!columns_decide) {
          // An anagram's candidates are tested on their rows first.
          const std::size_t n = gather(first, candidates);
          std::uint64_t passed = 0;
          std::uint64_t bits = candidates;
          for (std::size_t i = 0; i < n; ++i, bits &= bits - 1)
            if (plain_matcher.Test(row(i))) passed |= bits & (0 - bits);
          candidates = passed;
        }
        // Their classes are read once every block is found, so that the
        // reads of a few blocks' classes are all on their way at once.
        noted.push_back({static_cast<std::uint32_t>(first), {candidates, 0, 0, 0}});
        classes->PrefetchGroupBlock(length, first / kBlock);
      },
      true);
  for (std::size_t at = 0; at < noted.size(); ++at) {
    ClassedBlock& words = noted[at];
    // The candidate blocks start on a block of the group.
    const std::size_t block = words.first / kBlock;
    const std::uint64_t above = words.by_class[0] & classes->GroupAboveOther(length, block);
    if (above == 0) continue;
    const CommonnessClasses::Block of = classes->GroupBlock(length, block);
    words.by_class[0] &= ~above;
    words.by_class[1] = above & of.low & ~of.high;
    words.by_class[2] = above & of.high & ~of.low;
    words.by_class[3] = above & of.Ranked();
    // A damaged table's above mask may hold words of no class above
    // Other: they go with the others.
    words.by_class[0] |= above & ~(of.low | of.high);
    if (words.by_class[3] != 0) held.ranked_blocks.push_back(static_cast<std::uint32_t>(at));
  }
  sink.EndHigherClasses();
  // The ranked words: their rows and keys, sorted by key, then list order.
  for (const std::uint32_t at : held.ranked_blocks) {
    const ClassedBlock& words = noted[at];
    const CommonnessClasses::Block of = classes->GroupBlock(length, words.first / kBlock);
    std::uint64_t bits = words.by_class[3];
    const std::size_t n = gather(words.first, bits);
    const auto place = static_cast<std::uint32_t>(held.rows.size() / length);
    held.rows.append(rows.data(), n * length);
    for (std::size_t i = 0; i < n; ++i, bits &= bits - 1) {
      const auto k = static_cast<std::size_t>(std::countr_zero(bits));
      const std::uint32_t key = KeyOfClassed(*ranks, classes->EntryIn(of, k),
                                             static_cast<std::uint8_t>(rows[i * length]));
      held.ranked.push_back(std::uint64_t{key} << 32 | (place + i));
    }
  }
  std::sort(held.ranked.begin(), held.ranked.end());
  for (const std::uint64_t keyed : held.ranked)
    deliver.LastPlain(std::string_view(held.rows).substr(
        std::size_t{static_cast<std::uint32_t>(keyed)} * length, length));
  for (const std::size_t of : {2, 1, 0}) {
    for (const ClassedBlock& words : noted) {
      if (words.by_class[of] == 0) continue;
      const std::size_t n = gather(words.first, words.by_class[of]);
      for (std::size_t i = 0; i < n; ++i) deliver.LastPlain(row(i));
    }
  }
  KeepOnThread(std::move(noted));
  if (held.Bytes() <= kKeptHeldBytes) {
    held.Clear();
    kept_held_words = std::move(held);
  }
}

// Expects 1 to kEndingBytes bytes. A key holds the last byte highest, so all lines with one ending
// have neighbouring keys, and the difference between two `before` values is their number.
std::size_t PreparedIndex::CountEnding(std::string_view plain) const {
  // The keys that start (from their high byte) with the reversed input.
  const std::uint32_t low = EndingKey(plain);
  // Fills the bytes below the input with ones: for "ab" low is 0x62610000 and high 0x6261FFFF. The
  // shift is done in 64 bits because four input bytes shift by 32, which is undefined for a 32-bit
  // number.
  const auto high =
      static_cast<std::uint32_t>(low | (std::uint64_t{0xFFFFFFFF} >> (8 * plain.size())));
  const auto by_key = [](const EndingEntry& entry, std::uint32_t key) { return entry.key < key; };
  const auto first = std::lower_bound(endings_.begin(), endings_.end(), low, by_key);
  const auto past =
      std::upper_bound(endings_.begin(), endings_.end(), high,
                       [](std::uint32_t key, const EndingEntry& entry) { return key < entry.key; });
  // The table is not checked at start (it would cost every search a few
  // hundred microseconds): a damaged one gives a wrong count, never one
  // below zero or above the list's lines.
  const auto before = [&](auto at) {
    // Past the last key every line has a smaller one. If the matching key has 3 lines before it
    // and the next key has 7, the answer is 7 - 3 = 4.
    return at == endings_.end() ? line_count_
                                : std::min(line_count_, static_cast<std::size_t>(at->before));
  };
  return before(past) > before(first) ? before(past) - before(first) : 0;
}

void PreparedIndex::Ending(std::string_view input, LengthRange length, ResultDelivery& sink) const {
  const MatchEnding matcher(input, key_);
  const std::size_t n = input.size();
  const bool counting = sink.CountsOnly();
  if (counting && length.IsAny() && n <= kEndingBytes &&
      input.find('\0') == std::string_view::npos) {
    sink.AcceptCount(CountEnding(input));
    return;
  }
  const CommonnessClasses* classes = ClassesFor(sink);
  std::vector<std::uint64_t> found;
  for (std::size_t l = n; l <= kLongestColumnWord; ++l) {
    if (!length.Contains(l)) continue;
    Conditions conditions;
    for (std::size_t j = 0; j < n; ++j)
      conditions.emplace_back(l - n + j, LetterSet{static_cast<std::uint8_t>(input[j])});
    // The last letters' conditions are the whole rule.
    if (counting) {
      sink.AcceptCount(CountCandidates(l, conditions));
      continue;
    }
    ForEachCandidate(l, conditions, [&](std::uint32_t start, std::size_t j) {
      if (matcher.Test(WordAt(start, l)))
        found.push_back(classes ? FoundWord(start, classes->OfGroupWord(l, j))
                                : FoundWord(start, kUnclassed));
    });
  }
  for (std::size_t k = 0; k < long_starts_.size(); ++k) {
    const std::uint32_t start = long_starts_[k];
    const std::string_view line = LineStartingAt(list_, start);
    if (length.Contains(line.size()) && matcher.Test(line))
      found.push_back(classes ? FoundWord(start, classes->OfLongLine(k))
                              : FoundWord(start, kUnclassed));
  }
  DeliverInListOrder(found, sink);
}

void PreparedIndex::Tiles(const Rack& rack, LengthRange length, ResultDelivery& sink) const {
  const MatchRack matcher(rack, key_);
  const std::uint32_t absent = ~TileLetters(rack.counts.data(), rack.counts.size(), 1);
  const std::uint32_t absent_twice = ~TileLetters(rack.counts.data(), rack.counts.size(), 2);
  const bool counting = sink.CountsOnly();
  const CommonnessClasses* classes = ClassesFor(sink);
  std::size_t counted = 0;
  std::vector<std::uint64_t> found;
  std::vector<std::uint64_t> masks;
  // `entry`: the word's entry in the class table, asked for when it is used.
  const auto take = [&](std::uint32_t start, auto entry) {
    if (counting)
      ++counted;
    else
      found.push_back(classes ? FoundWord(start, entry()) : FoundWord(start, kUnclassed));
  };
  const std::size_t longest = std::min(rack.tiles, kLongestColumnWord);
  for (std::size_t l = 1; l <= longest; ++l) {
    if (!length.Contains(l)) continue;
    const GroupEntry& group = groups_[l];
    const auto words = static_cast<std::size_t>(group.tile_words);
    const std::uint32_t* letters = tile_letters_.data() + group.tiles;
    const std::uint32_t* twice = tile_twice_.data() + group.tiles;
    const std::uint16_t* numbers = tile_words_.data() + group.tiles;
    const std::uint64_t* checks = tile_checks_.data() + group.tile_checks;
    const std::uint32_t* bases = tile_bases_.data() + group.tile_checks;
    // The letters alone first (4 bytes a word), then those held twice for
    // the few words that pass.
    masks.resize((words + 63) / 64);
    TileMasks(letters, words, absent, rack.blanks, masks.data());
    for (std::size_t w = 0; w < masks.size(); ++w) {
      for (std::uint64_t bits = masks[w]; bits != 0; bits &= bits - 1) {
        const std::size_t k = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        const auto lacking = static_cast<std::size_t>(std::popcount(letters[k] & absent) +
                                                      std::popcount(twice[k] & absent_twice));
        // Summed in 64 bits: a damaged base cannot wrap into the group.
        const std::uint64_t word = std::uint64_t{bases[w]} + numbers[k];
        if (lacking > rack.blanks || word >= group.count) continue;
        const auto j = static_cast<std::uint32_t>(word);
        const auto of = [&] { return classes->OfGroupWord(l, j); };
        // A word without a check bit is decided by its sets of letters.
        if (((checks[w] >> (k % 64)) & 1) == 0) {
          take(counting ? 0 : StartOf(group, j), of);
          continue;
        }
        const std::uint32_t start = StartOf(group, j);
        if (matcher.Test(WordAt(start, l))) take(start, of);
      }
    }
  }
  if (rack.tiles > kLongestColumnWord)
    for (std::size_t k = 0; k < long_starts_.size(); ++k) {
      const std::string_view line = LineStartingAt(list_, long_starts_[k]);
      if (length.Contains(line.size()) && matcher.Test(line))
        take(long_starts_[k], [&] { return classes->OfLongLine(k); });
    }
  if (counting)
    sink.AcceptCount(counted);
  else
    DeliverInListOrder(found, sink);
}

void PreparedIndex::Check(std::string_view input, ResultDelivery& sink) const {
  // A word check's verdicts are never ordered: no classes.
  std::vector<std::uint64_t> found;
  const auto look_up = [&](std::string_view word) {
    const std::string stored = UnscrambleWord(word, key_);  // the same XOR scrambles
    const std::size_t length = word.size();
    if (length > kLongestColumnWord) {
      for (const std::uint32_t start : long_starts_)
        if (LineStartingAt(list_, start) == stored) found.push_back(FoundWord(start, kUnclassed));
      return;
    }
    Conditions conditions;
    for (std::size_t p = 0; p < length; ++p)
      conditions.emplace_back(p, LetterSet{static_cast<std::uint8_t>(word[p])});
    ForEachCandidate(length, conditions, [&](std::uint32_t start, std::size_t) {
      if (WordAt(start, length) == stored) found.push_back(FoundWord(start, kUnclassed));
    });
  };
  for (const std::string_view word : CheckedWords(input)) {
    look_up(word);
    if (const auto lower = LowerCaseOfCapitals(word)) look_up(*lower);
  }
  DeliverInListOrder(found, sink);
}

void PreparedIndex::Root(std::string_view input, LengthRange length, ResultDelivery& sink) const {
  // The input's distinct bytes, the rarest first.
  std::vector<const RootEntry*> entries;
  const LetterSet bytes = LetterSet::Of(input);
  for (int b = 0; b < 256; ++b) {
    if (!bytes.Contains(static_cast<std::uint8_t>(b))) continue;
    const RootEntry& entry = root_table_[static_cast<std::size_t>(b)];
    if (entry.form == RootForm::Absent) return;  // no line holds it
    entries.push_back(&entry);
  }
  // Line lists first, whatever their counts say (a damaged count must not
  // put a list where a bitmap is read), then the rarest.
  std::stable_sort(entries.begin(), entries.end(), [](const RootEntry* a, const RootEntry* b) {
    const bool a_listed = a->form == RootForm::Postings;
    const bool b_listed = b->form == RootForm::Postings;
    return a_listed != b_listed ? a_listed : a->count < b->count;
  });
  // Counted from the bitmaps alone when every length will do.
  const bool counting = sink.CountsOnly() && length.IsAny();
  Delivery deliver(sink);
  const CommonnessClasses* classes = ClassesFor(sink);
  const WordRanks* ranks = sink.CommonnessRanks();
  const auto accept = [&](std::string_view line, std::size_t number) {
    if (!length.Contains(line.size())) return;
    if (classes) {
      const CommonnessClasses::Entry entry = classes->OfLine(number);
      deliver.Classed(line, entry.of, KeyOfClassed(*ranks, entry, FirstPlainByte(line)));
    } else {
      deliver(line);
    }
  };
  const auto holds = [&](const RootEntry& entry, std::uint32_t line) {
    if (entry.form == RootForm::Bitmap)
      return ((root_bits_[entry.at + line / 64] >> (line % 64)) & 1) != 0;
    const auto first = root_postings_.begin() + static_cast<std::ptrdiff_t>(entry.at);
    return std::binary_search(first, first + entry.count, line);
  };

  if (entries.front()->form == RootForm::Postings) {
    // A rare byte: its lines, each tested for the others, walked a
    // checkpoint block at a time.
    const RootEntry& rarest = *entries.front();
    std::size_t block = 0;
    std::uint64_t lines = 0;
    for (std::size_t i = 0; i < rarest.count; ++i) {
      const std::uint32_t line = root_postings_[rarest.at + i];
      if (line >= line_count_) continue;  // a damaged index: no such line
      bool all = true;
      for (std::size_t e = 1; e < entries.size() && all; ++e) all = holds(*entries[e], line);
      if (!all) continue;
      if (counting) {
        sink.AcceptCount(1);
        continue;
      }
      if (line / 64 != block && lines != 0) {
        WalkBlock(block, lines, accept);
        lines = 0;
      }
      block = line / 64;
      lines |= std::uint64_t{1} << (line % 64);
    }
    if (lines != 0) WalkBlock(block, lines, accept);
    return;
  }
  // Every byte common: the bitmaps ANDed a word (64 lines) at a time.
  const std::size_t words = BitmapWords(line_count_);
  const auto matching = [&](std::size_t w) {
    std::uint64_t lines = ~std::uint64_t{0};
    for (const RootEntry* entry : entries) lines &= root_bits_[entry->at + w];
    return lines;
  };
  if (classes && !counting) {
    // In order of commonness, in two walks: first the few words of the
    // classes above the last, held and sorted; then the rest, nearly all,
    // straight on in list order as an unsorted search hands them, rather
    // than held and read again from memory. The first walk notes the
    // blocks the second reads.
    std::vector<ClassedBlock> rest = std::exchange(kept_classed_blocks, {});
    for (std::size_t w = 0; w < words; ++w) {
      const std::uint64_t lines = matching(w);
      if (lines == 0) continue;
      const std::uint64_t above = lines & classes->LineAboveOther(w);
      if (above != 0) WalkBlock(w, above, accept);
      if (lines & ~above) rest.push_back({static_cast<std::uint32_t>(w), {lines & ~above}});
    }
    sink.EndHigherClasses();
    const auto accept_last = [&](std::string_view line, std::size_t) {
      if (length.Contains(line.size())) deliver.Last(line);
    };
    for (const ClassedBlock& block : rest) WalkBlock(block.first, block.by_class[0], accept_last);
    KeepOnThread(std::move(rest));
    return;
  }
  for (std::size_t w = 0; w < words; ++w) {
    const std::uint64_t lines = matching(w);
    if (counting)
      sink.AcceptCount(static_cast<std::size_t>(std::popcount(lines)));
    else if (lines != 0)
      WalkBlock(w, lines, accept);
  }
}

}  // namespace literak
