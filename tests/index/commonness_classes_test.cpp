// The class table of commonness: built from a list and the ranks, it gives
// every line the class the ranks give its word, in list order and in the
// index's group order; an index that takes it orders every kind of search
// by commonness exactly as the ranks do; a table whose counts do not fit
// is refused, and a damaged one that fits gives a wrong order, never a
// read outside it or a word lost.
#include "commonness_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cp1250.h"
#include "open_prepared.h"
#include "polish_text.h"
#include "prepared_index.h"
#include "prepared_index_builder.h"
#include "ranks_thesaurus_preparation.h"
#include "recording_view.h"
#include "scramble.h"
#include "search_run.h"
#include "stored_text.h"
#include "word_list.h"
#include "word_ranks.h"

namespace literak {
namespace {

// Where the header's counts lie (commonness_classes.h).
constexpr std::size_t kLinesAt = 8;
constexpr std::size_t kListBytesAt = 16;
constexpr std::size_t kRanksBytesAt = 24;
constexpr std::size_t kGroupLinesAt = 32;
constexpr std::size_t kClassesAt = kGroupLinesAt + 8 * (CommonnessClasses::kGroups + 2);

const std::string kLong = "k" + std::string(69, 'a');

// Every class: ranked ("nie", "kot", "mam", "pies"; "mam" not a base
// form; "Kot" and "Pies" capitalised), seen base forms ("mamić", "koc",
// "kura"), a seen form ("kury") and others, among them a line longer than
// the groups, an empty one, and others before seen ones in list order.
const std::vector<std::string> kWords = {
    "ameba", "abak", "koc", "kot", "kura", "kury", "mam", "nie",  "pies", "Kot", "zebra", "mamić",
    "",      "kota", "tok", "kto", "okap", kLong,  "ok",  "Pies", "kaki", "akt", "mamie"};

struct Fixture {
  std::string ranks_file;
  WordRanks ranks;
  WordList list;
  std::string index_bytes;

  Fixture() {
    prepare::RanksReport report;
    ranks_file = prepare::PrepareRanks(R"(["nie","kot","mam","pies"])", "mamić\nkoc\nkura\nkury\n",
                                       {W("mamić"), "koc", "kura", "kury"},
                                       {"nie", "kot", "pies", W("mamić"), "koc", "kura"}, report);
    std::string problem;
    ranks = *WordRanks::Open(ranks_file, problem);
    std::string text;
    for (const std::string& word : kWords) text += UnscrambleWord(W(word)) + "\n";
    list.Take(StoredText::Owned(std::move(text)));
    index_bytes = BuildPreparedIndex(list);
  }

  // The list's index in memory with `classes` taken (unless empty);
  // `classes` must outlive it.
  std::unique_ptr<PreparedIndex> Index(std::string_view classes) const {
    std::string problem;
    auto index = PreparedIndex::Open(index_bytes, list.Text(), problem);
    EXPECT_NE(index, nullptr) << problem;
    if (index && !classes.empty()) {
      const auto table = CommonnessClasses::Open(classes, problem);
      EXPECT_TRUE(table) << problem;
      if (table) {
        EXPECT_TRUE(index->TakeClasses(*table, ranks.Bytes(), problem)) << problem;
      }
    }
    return index;
  }

  CommonnessClass ClassOf(std::size_t line) const {
    return ranks.ClassOfKey(ranks.KeyOf(UnscrambleWord(list.Line(line))));
  }
};

const Fixture& Shared() {
  static const Fixture fixture;
  return fixture;
}

TEST(CommonnessClasses, GiveEveryLineTheClassOfItsWordInBothOrders) {
  const Fixture& f = Shared();
  const std::string bytes = BuildCommonnessClasses(f.list, f.ranks);
  std::string problem;
  const auto classes = CommonnessClasses::Open(bytes, problem);
  ASSERT_TRUE(classes) << problem;
  ASSERT_EQ(classes->LineCount(), kWords.size());
  EXPECT_EQ(classes->ListBytes(), f.list.Text().size());
  EXPECT_EQ(classes->RanksBytes(), f.ranks_file.size());

  std::vector<std::size_t> in_group(CommonnessClasses::kGroups, 0);
  std::size_t long_lines = 0;
  std::vector<CommonnessClass> seen;
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    const CommonnessClass expected = f.ClassOf(i);
    seen.push_back(expected);
    EXPECT_EQ(classes->OfLine(i).of, expected) << kWords[i];
    // A ranked word's value gives back its key; any other has none.
    const std::string word = UnscrambleWord(f.list.Line(i));
    const auto key_of = [&](std::uint16_t value) {
      return expected == CommonnessClass::Ranked
                 ? f.ranks.KeyOfValue(static_cast<std::uint8_t>(word[0]), value)
                 : value;
    };
    const std::uint32_t expected_key =
        expected == CommonnessClass::Ranked ? f.ranks.KeyOf(word) : 0;
    EXPECT_EQ(key_of(classes->OfLine(i).value), expected_key) << kWords[i];
    const std::size_t length = f.list.Line(i).size();
    if (length < CommonnessClasses::kGroups) {
      EXPECT_EQ(classes->OfGroupWord(length, in_group[length]).of, expected) << kWords[i];
      EXPECT_EQ(key_of(classes->OfGroupWord(length, in_group[length]++).value), expected_key)
          << kWords[i];
    } else {
      EXPECT_EQ(classes->OfLongLine(long_lines).of, expected) << kWords[i];
      EXPECT_EQ(key_of(classes->OfLongLine(long_lines++).value), expected_key) << kWords[i];
    }
  }
  EXPECT_EQ(long_lines, 1u);
  // Every class is there, so a table of one class would have failed.
  for (const CommonnessClass of : {CommonnessClass::Other, CommonnessClass::Seen,
                                   CommonnessClass::SeenBase, CommonnessClass::Ranked})
    EXPECT_NE(std::find(seen.begin(), seen.end(), of), seen.end());

  // The masks of 64 lines, from every first line, and of every group's words.
  for (std::size_t first = 0; first <= kWords.size(); ++first) {
    std::uint64_t expected = 0;
    for (std::size_t i = first; i < kWords.size() && i < first + 64; ++i)
      if (seen[i] != CommonnessClass::Other) expected |= std::uint64_t{1} << (i - first);
    EXPECT_EQ(classes->AboveOther(first), expected) << "from line " << first;
  }
  for (std::size_t length = 0; length <= CommonnessClasses::kGroups; ++length) {
    std::uint64_t expected = 0;
    const std::size_t count =
        length < CommonnessClasses::kGroups ? classes->GroupLines(length) : classes->LongLines();
    for (std::size_t j = 0; j < count; ++j)
      if (classes->OfGroupWord(length, j).of != CommonnessClass::Other)
        expected |= std::uint64_t{1} << j;
    EXPECT_EQ(classes->GroupAboveOther(length, 0), expected) << "length " << length;
    EXPECT_EQ(classes->GroupBlock(length, 0).AboveOther(), expected) << "length " << length;
  }
  EXPECT_EQ(classes->OfLine(kWords.size()).of, CommonnessClass::Other);
  EXPECT_EQ(classes->OfGroupWord(3, classes->GroupLines(3)).of, CommonnessClass::Other);
}

// A list long enough for several blocks of 64 lines in each order, with
// the ranked ones' values found across them: the group of five-letter
// words follows a few shorter ones in the group order, and is mixed with
// four-letter ones in list order; the masks of 64 lines from any line
// straddle two blocks.
TEST(CommonnessClasses, MaskEvery64EntriesFromAnyStartInALargeList) {
  std::vector<std::string> words = {"aaa", "aab", "aac", "aad", "aae", "aaf", "aag"};
  std::string common = "[";
  std::string seen;
  std::vector<std::string> bases;
  for (int i = 0; i < 230; ++i) {
    std::string word =
        std::string("k") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) + "ot";
    // Runs of each class of uneven lengths, so that no period of the
    // table's words hides a wrong shift.
    const int phase = (i * 7 + i / 9) % 11;
    if (phase < 2) common += (common.size() > 1 ? ",\"" : "\"") + word + "\"";
    if (phase >= 2 && phase < 5) seen += word + "\n";
    if (phase == 3) bases.push_back(word);
    words.push_back(word);
    if (i % 13 == 0) words.push_back(word.substr(0, 4));
  }
  common += "]";
  prepare::RanksReport report;
  const std::string ranks_file = prepare::PrepareRanks(common, seen, words, bases, report);
  std::string problem;
  const auto ranks = WordRanks::Open(ranks_file, problem);
  ASSERT_TRUE(ranks) << problem;
  std::string text;
  for (const std::string& word : words) text += UnscrambleWord(word) + "\n";
  WordList list;
  list.Take(StoredText::Owned(std::move(text)));
  const std::string bytes = BuildCommonnessClasses(list, *ranks);
  const auto classes = CommonnessClasses::Open(bytes, problem);
  ASSERT_TRUE(classes) << problem;

  std::vector<bool> line_above;
  std::vector<bool> group_above;  // the five-letter words, in list order
  for (const std::string& word : words) {
    const bool above = ranks->ClassOfKey(ranks->KeyOf(word)) != CommonnessClass::Other;
    line_above.push_back(above);
    if (word.size() == 5) group_above.push_back(above);
  }
  ASSERT_EQ(classes->GroupLines(5), group_above.size());
  ASSERT_NE(std::count(group_above.begin(), group_above.end(), true), 0);
  ASSERT_NE(std::count(group_above.begin(), group_above.end(), false), 0);
  const auto mask = [](const std::vector<bool>& above, std::size_t first) {
    std::uint64_t bits = 0;
    for (std::size_t i = first; i < above.size() && i < first + 64; ++i)
      if (above[i]) bits |= std::uint64_t{1} << (i - first);
    return bits;
  };
  for (std::size_t first = 0; first <= line_above.size(); ++first)
    EXPECT_EQ(classes->AboveOther(first), mask(line_above, first)) << "from line " << first;
  for (std::size_t block = 0; block * 64 <= group_above.size(); ++block) {
    EXPECT_EQ(classes->GroupAboveOther(5, block), mask(group_above, block * 64))
        << "block " << block;
    EXPECT_EQ(classes->GroupBlock(5, block).AboveOther(), mask(group_above, block * 64))
        << "block " << block;
  }
  // Every ranked word's value, in both orders, gives back its key.
  std::size_t in_group = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::uint32_t key = ranks->KeyOf(words[i]);
    const bool ranked = ranks->ClassOfKey(key) == CommonnessClass::Ranked;
    const auto key_of = [&](std::uint16_t value) {
      return ranked ? ranks->KeyOfValue(static_cast<std::uint8_t>(words[i][0]), value) : value;
    };
    EXPECT_EQ(key_of(classes->OfLine(i).value), ranked ? key : 0) << words[i];
    if (words[i].size() == 5) {
      EXPECT_EQ(key_of(classes->OfGroupWord(5, in_group++).value), ranked ? key : 0) << words[i];
    }
  }
}

struct KindCase {
  const char* name;
  SearchMode mode;
  std::string input;  // UTF-8
  LengthRange length;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ClassedIndex : public ::testing::TestWithParam<KindCase> {};

std::vector<std::string> Found(const SearchRequest& request, const WordList& list, bool scan) {
  testing::RecordingView view;
  view.record_results = false;
  if (scan)
    ScanWordList(request, list, view);
  else
    EXPECT_EQ(PathName(SearchWords(request, list, view).path), "prepared index");
  return view.Results();
}

// The scan looks every word up among the ranks; the index with the table
// reads its classes: the same words in the same order.
TEST_P(ClassedIndex, OrdersAsTheRanksDo) {
  const Fixture& f = Shared();
  const std::string classes = BuildCommonnessClasses(f.list, f.ranks);
  WordList list;
  list.TakePrepared(f.list.Text(), f.Index(classes));
  SearchRequest request;
  request.mode = GetParam().mode;
  const std::string input = W(GetParam().input);
  request.input = input;
  request.length = GetParam().length;
  request.sort = SortOrder::Common;
  request.ranks = &f.ranks;
  const std::vector<std::string> scanned = Found(request, list, true);
  EXPECT_EQ(Found(request, list, false), scanned);
  ASSERT_FALSE(scanned.empty());
  // Again, with the storage the first search left on the thread.
  EXPECT_EQ(Found(request, list, false), scanned);
  // Without the table the index looks the words up: the same again.
  WordList unclassed;
  unclassed.TakePrepared(f.list.Text(), f.Index({}));
  EXPECT_EQ(Found(request, unclassed, false), scanned);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClassedIndex,
    ::testing::Values(KindCase{"Pattern", SearchMode::Pattern, "???", {}},
                      KindCase{"PatternOfFour", SearchMode::Pattern, "????", {}},
                      KindCase{"LongPattern", SearchMode::Pattern, "k" + std::string(69, '?'), {}},
                      KindCase{"Groups", SearchMode::LetterGroupPattern, "457", {}},
                      KindCase{"Anagram", SearchMode::Anagram, "kot", {}},
                      KindCase{"Root", SearchMode::Root, "k", {}},
                      KindCase{"RootWithLength", SearchMode::Root, "a", {3, 5}},
                      KindCase{"Ending", SearchMode::Ending, "a", {}},
                      KindCase{"EndingOfLongLines", SearchMode::Ending, "aa", {}},
                      KindCase{"Rack", SearchMode::Rack, "kotapie", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A table that fits but says wrong classes: the words are all there, in a
// wrong order.
struct Damage {
  const char* name;
  std::uint8_t class_bits;  // every line's two bits, four times over
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedClasses : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedClasses, GiveAWrongOrderOfTheSameWords) {
  const Fixture& f = Shared();
  std::string classes = BuildCommonnessClasses(f.list, f.ranks);
  std::memset(classes.data() + kClassesAt, GetParam().class_bits, classes.size() - kClassesAt);
  WordList list;
  list.TakePrepared(f.list.Text(), f.Index(classes));
  for (const SearchMode mode : {SearchMode::Root, SearchMode::Pattern, SearchMode::Ending}) {
    SearchRequest request;
    request.mode = mode;
    request.input = mode == SearchMode::Pattern ? "????" : "a";
    request.sort = SortOrder::Common;
    request.ranks = &f.ranks;
    std::vector<std::string> scanned = Found(request, list, true);
    std::vector<std::string> indexed = Found(request, list, false);
    EXPECT_NE(indexed, scanned) << request.input;
    std::sort(scanned.begin(), scanned.end());
    std::sort(indexed.begin(), indexed.end());
    EXPECT_EQ(indexed, scanned) << request.input;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedClasses,
                         ::testing::Values(Damage{"EveryLineRanked", 0xFF},
                                           Damage{"EveryLineOther", 0x00},
                                           Damage{"EveryLineSeen", 0x55}),
                         [](const auto& row) { return std::string(row.param.name); });

// Tables whose counts do not fit their size, their list or their ranks.
struct Refusal {
  const char* name;
  std::size_t at;        // a byte of the table to change, or npos to cut it
  std::uint64_t value;   // the 64-bit value written there
  bool refused_on_open;  // else refused by the index
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RefusedClasses : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedClasses, AreLeftOutWithTheReason) {
  const Fixture& f = Shared();
  std::string classes = BuildCommonnessClasses(f.list, f.ranks);
  if (GetParam().at == std::string::npos)
    classes.resize(classes.size() - 8);
  else
    std::memcpy(classes.data() + GetParam().at, &GetParam().value, sizeof GetParam().value);
  std::string problem;
  const auto table = CommonnessClasses::Open(classes, problem);
  if (GetParam().refused_on_open) {
    EXPECT_FALSE(table);
    EXPECT_FALSE(problem.empty());
    return;
  }
  ASSERT_TRUE(table) << problem;
  auto index = f.Index({});
  ASSERT_NE(index, nullptr);
  EXPECT_FALSE(index->TakeClasses(*table, f.ranks.Bytes(), problem));
  EXPECT_FALSE(index->HasClasses());
  EXPECT_FALSE(problem.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedClasses,
    ::testing::Values(Refusal{"NotATable", 0, 0x3153534C43544C4Cu, true},
                      Refusal{"CutShort", std::string::npos, 0, true},
                      Refusal{"MoreLinesThanItHolds", kLinesAt, 1u << 20, true},
                      Refusal{"AGroupPastTheLines", kGroupLinesAt + 8 * 3, 1000, true},
                      Refusal{"AHugeGroup", kGroupLinesAt + 8 * 4, ~std::uint64_t{0}, true},
                      Refusal{"MadeForAnotherList", kListBytesAt, 7, false},
                      Refusal{"MadeWithOtherRanks", kRanksBytesAt, 12345, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CommonnessClasses, AreLeftOutForOtherRanksThanTheirOwn) {
  const Fixture& f = Shared();
  const std::string classes = BuildCommonnessClasses(f.list, f.ranks);
  WordList list;
  list.TakePrepared(f.list.Text(), f.Index(classes));
  // The same bytes elsewhere are other ranks for the index: it looks the
  // words up among them instead, and the order is still theirs.
  const std::string copy = f.ranks_file;
  WordRanks other;
  OpenPrepared(copy, other);
  SearchRequest request;
  request.mode = SearchMode::Root;
  request.input = "k";
  request.sort = SortOrder::Common;
  request.ranks = &other;
  EXPECT_EQ(Found(request, list, false), Found(request, list, true));
}

}  // namespace
}  // namespace literak
