// The search entry point gives exactly what the scan gives: the same words,
// in the same order, and the same count, for hand-picked inputs at the
// matchers' edges on an own list whose index was built in memory, and for
// thousands of random ones of every kind, with length limits, orders and
// points, on the built-in lists and that own list. It names the path.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "background_index.h"
#include "cp1250.h"
#include "dictionary.h"
#include "embedded_resources.h"
#include "random_queries.h"
#include "recording_view.h"
#include "scramble.h"
#include "search_kinds.h"
#include "search_run.h"
#include "word_list.h"
#include "word_ranks.h"

namespace literak {
namespace {

// The built-in ranks, by which the built-in lists' class tables were made.
const WordRanks& BuiltInRanks() {
  std::string problem;
  const WordRanks* ranks = EmbeddedRanks(&problem);
  EXPECT_TRUE(ranks) << problem;
  static const WordRanks none;
  return ranks ? *ranks : none;
}

const std::string kLong64(64, 'a');
const std::string kLong65 = std::string(64, 'a') + "b";
const std::string kLong65Same(65, 'a');

// An own list of these words in the stored form, its index (with its class
// table by the built-in ranks) built in memory and attached as the window
// does it.
std::unique_ptr<WordList> FixtureList() {
  const std::vector<std::string> words = {
      "kot",   "kąt",   "Kot",       "tok", "kit",  "kota", "kt", "dom", "Dom", "dym",
      "AAB",   "ABB",   "BAA",       "AB",  "AABB", "ABC",  "",   "?",   "k?t", "kot",
      kLong64, kLong65, kLong65Same, "ą",   "Ą",    "a",    "A",  "x",   "X",   "źdźbło"};
  std::string text;
  for (const auto& word : words) text += UnscrambleWord(cp1250::FromUtf8(word).bytes) + "\n";
  auto list = std::make_unique<WordList>();
  list->Take(StoredText::Owned(std::move(text)));
  BackgroundIndex(*list, &BuiltInRanks()).Wait();
  EXPECT_NE(list->Index(), nullptr);
  return list;
}

struct Answer {
  std::vector<std::string> words;  // UTF-8
  std::size_t count = 0;
};

// A view that only counts, as literak-find --count is.
class OnlyCountingView : public testing::RecordingView {
 public:
  bool WantsWords() const override { return false; }
};

SearchRequest RequestOf(SearchMode mode, std::string_view input) {
  SearchRequest request;
  request.mode = mode;
  request.input = input;
  return request;
}

// Through the entry point; the path must be the index's.
Answer FromEntryPoint(const WordList& list, const SearchRequest& request) {
  testing::RecordingView view;
  view.record_results = false;
  Answer answer;
  const SearchOutcome outcome = SearchWords(request, list, view);
  answer.count = outcome.found;
  answer.words = view.Results();
  if (!request.input.empty()) {
    EXPECT_EQ(PathName(outcome.path), "prepared index") << cp1250::ToUtf8(request.input);
  }
  OnlyCountingView counting;
  EXPECT_EQ(SearchWords(request, list, counting).found, answer.count)
      << "counted: " << cp1250::ToUtf8(request.input);
  return answer;
}

Answer FromScan(const WordList& list, const SearchRequest& request) {
  testing::RecordingView view;
  view.record_results = false;
  Answer answer;
  answer.count = ScanWordList(request, list, view);
  answer.words = view.Results();
  return answer;
}

struct EdgeCase {
  const char* name;
  SearchMode mode;
  std::string input;  // UTF-8
  std::vector<std::string> expected;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class IndexAtTheMatchersEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(IndexAtTheMatchersEdges, FindsWhatTheScanFinds) {
  const auto list = FixtureList();
  const std::string input = cp1250::FromUtf8(GetParam().input).bytes;
  const SearchRequest request = RequestOf(GetParam().mode, input);
  const Answer scan = FromScan(*list, request);
  ASSERT_EQ(scan.words, GetParam().expected) << "the fixture no longer shows this edge";
  const Answer indexed = FromEntryPoint(*list, request);
  EXPECT_EQ(indexed.words, scan.words);
  EXPECT_EQ(indexed.count, scan.count);
}

using V = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Rows, IndexAtTheMatchersEdges,
    ::testing::Values(
        EdgeCase{"PatternKeepsListOrderAndDuplicates", SearchMode::Pattern, "k?t",
                 V{"kot", "kąt", "kit", "k?t", "kot"}},
        EdgeCase{"PatternWithoutQuestionMark", SearchMode::Pattern, "kot", V{"kot", "kot"}},
        EdgeCase{"PatternOfOneWildcard", SearchMode::Pattern, "?",
                 V{"?", "ą", "Ą", "a", "A", "x", "X"}},
        EdgeCase{"PatternAtTheLongestColumnWord", SearchMode::Pattern, std::string(63, '?') + "a",
                 V{kLong64}},
        EdgeCase{"PatternPastTheLongestColumnWord", SearchMode::Pattern, std::string(64, '?') + "?",
                 V{kLong65, kLong65Same}},
        EdgeCase{"PatternOfALengthNoWordHas", SearchMode::Pattern, "???????", V{}},
        EdgeCase{"GroupsUpperCaseTheWordsLetter", SearchMode::LetterGroupPattern, "d5m", V{"dom"}},
        EdgeCase{"GroupsHoldBothCasesAndAccents", SearchMode::LetterGroupPattern, "1",
                 V{"ą", "Ą", "a", "A"}},
        EdgeCase{"GroupsLeaveOutQ_V_X", SearchMode::LetterGroupPattern, "8", V{}},
        EdgeCase{"GroupsDigitsZeroAndNineAcceptNothing", SearchMode::LetterGroupPattern, "k0t",
                 V{}},
        EdgeCase{"GroupsTakeQuestionMarkLiterally", SearchMode::LetterGroupPattern, "k?t",
                 V{"k?t"}},
        EdgeCase{"GroupsOfAnEmptyInputFindEmptyLines", SearchMode::LetterGroupPattern, "", V{""}},
        EdgeCase{"GroupsWithLettersOnlyFindTheSameWord", SearchMode::LetterGroupPattern, "Dom",
                 V{"Dom"}},
        EdgeCase{"AnagramComparesSetsNotCounts", SearchMode::Anagram, "AAB", V{"ABB", "BAA"}},
        EdgeCase{"AnagramComparesCase", SearchMode::Anagram, "kot", V{"tok"}},
        EdgeCase{"AnagramOfAnEmptyInputFindsNothing", SearchMode::Anagram, "", V{}},
        EdgeCase{"AnagramOfALongWord", SearchMode::Anagram, "b" + std::string(64, 'a'),
                 V{kLong65}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EntryPoint, AnEmptyListFindsNothingByAScan) {
  const WordList list;
  testing::RecordingView view;
  const SearchOutcome outcome = SearchWords(RequestOf(SearchMode::Pattern, "?"), list, view);
  EXPECT_EQ(outcome.found, 0u);
  EXPECT_EQ(PathName(outcome.path), "scan");
}

// The list's index is asked only where it is; an own list without one is
// scanned, and the same list with it attached is answered from it.
TEST(EntryPoint, ScansAnOwnListUntilItsIndexIsAttached) {
  std::string text;
  for (const char* word : {"kot", "tok", "kąt"})
    text += UnscrambleWord(cp1250::FromUtf8(word).bytes) + "\n";
  WordList list;
  list.Take(StoredText::Owned(text));
  testing::RecordingView before;
  EXPECT_EQ(SearchWords(RequestOf(SearchMode::Pattern, "k?t"), list, before).path,
            SearchPath::Scan);
  BackgroundIndex(list).Wait();
  testing::RecordingView after;
  EXPECT_EQ(SearchWords(RequestOf(SearchMode::Pattern, "k?t"), list, after).path,
            SearchPath::Index);
  EXPECT_EQ(after.Results(), before.Results());
  // A replaced list forgets the old index.
  list.Take(StoredText::Owned(text));
  EXPECT_EQ(list.Index(), nullptr);
}

// A build stopped before it ends attaches nothing and leaves the list as
// it was: the window stops it when the list is replaced.
TEST(EntryPoint, AStoppedBuildAttachesNothing) {
  WordList list;
  LoadDictionary(list, DictionaryKind::Standard, EmbeddedResources());
  std::string copy(list.Text());
  WordList own;
  own.Take(StoredText::Owned(std::move(copy)));
  { const BackgroundIndex stopped(own); }
  // Either it ended first or it stopped: the list still answers as the scan.
  testing::RecordingView view;
  const auto outcome = SearchWords(RequestOf(SearchMode::Pattern, "k?t"), own, view);
  testing::RecordingView scan;
  ScanWordList(RequestOf(SearchMode::Pattern, "k?t"), own, scan);
  EXPECT_EQ(view.Results(), scan.Results());
  EXPECT_EQ(outcome.found, scan.Results().size());
}

// --- Random inputs on whole lists ---------------------------------------------

enum class ListName { Fixture, Standard, Extended };

struct RandomCase {
  const char* name;
  ListName list;
  SearchMode mode;
  std::size_t queries;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

// Each list is loaded (and an own one indexed) once for all rows.
const WordList& IndexedList(ListName name) {
  static std::map<ListName, std::unique_ptr<WordList>> lists;
  std::unique_ptr<WordList>& entry = lists[name];
  if (!entry) {
    if (name == ListName::Fixture) {
      entry = FixtureList();
    } else {
      entry = std::make_unique<WordList>();
      LoadDictionary(
          *entry, name == ListName::Standard ? DictionaryKind::Standard : DictionaryKind::Extended,
          EmbeddedResources());
    }
  }
  return *entry;
}

class IndexOnRandomInputs : public ::testing::TestWithParam<RandomCase> {};

TEST_P(IndexOnRandomInputs, GivesTheScansWordsOrderAndCount) {
  const WordList& list = IndexedList(GetParam().list);
  ASSERT_NE(list.Index(), nullptr);
  std::mt19937 random(16 + static_cast<std::uint32_t>(GetParam().mode));
  std::size_t found_something = 0;
  for (const std::string& input :
       testing::RandomQueries(list, GetParam().mode, GetParam().queries, 16)) {
    SearchRequest request = RequestOf(GetParam().mode, input);
    // A third with a length limit, a third sorted, some with points.
    if (random() % 3 == 0) {
      request.length.min = random() % 9;
      request.length.max = request.length.min + random() % 6;
    }
    // Every order; by commonness the index reads the classes its list
    // carries, the scan looks each word up.
    request.sort = static_cast<SortOrder>(random() % 4);
    if (request.sort == SortOrder::Common) request.ranks = &BuiltInRanks();
    request.points = random() % 2 == 0;
    const Answer scan = FromScan(list, request);
    const Answer indexed = FromEntryPoint(list, request);
    ASSERT_EQ(indexed.count, scan.count) << "input " << cp1250::ToUtf8(input);
    ASSERT_EQ(indexed.words, scan.words) << "input " << cp1250::ToUtf8(input);
    found_something += scan.count > 0;
  }
  // Inputs that all found nothing would prove little (a length limit
  // leaves some with nothing).
  EXPECT_GT(found_something, GetParam().queries / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IndexOnRandomInputs,
    ::testing::Values(
        RandomCase{"FixturePatterns", ListName::Fixture, SearchMode::Pattern, 300},
        RandomCase{"FixtureGroups", ListName::Fixture, SearchMode::LetterGroupPattern, 300},
        RandomCase{"FixtureAnagrams", ListName::Fixture, SearchMode::Anagram, 300},
        RandomCase{"StandardPatterns", ListName::Standard, SearchMode::Pattern, 600},
        RandomCase{"StandardGroups", ListName::Standard, SearchMode::LetterGroupPattern, 600},
        RandomCase{"StandardAnagrams", ListName::Standard, SearchMode::Anagram, 600},
        RandomCase{"ExtendedPatterns", ListName::Extended, SearchMode::Pattern, 150},
        RandomCase{"ExtendedGroups", ListName::Extended, SearchMode::LetterGroupPattern, 150},
        RandomCase{"ExtendedAnagrams", ListName::Extended, SearchMode::Anagram, 150},
        RandomCase{"FixtureRoots", ListName::Fixture, SearchMode::Root, 300},
        RandomCase{"FixtureEndings", ListName::Fixture, SearchMode::Ending, 300},
        RandomCase{"FixtureRacks", ListName::Fixture, SearchMode::Rack, 300},
        RandomCase{"FixtureChecks", ListName::Fixture, SearchMode::Check, 300},
        RandomCase{"StandardRoots", ListName::Standard, SearchMode::Root, 200},
        RandomCase{"StandardEndings", ListName::Standard, SearchMode::Ending, 200},
        RandomCase{"StandardRacks", ListName::Standard, SearchMode::Rack, 200},
        RandomCase{"StandardChecks", ListName::Standard, SearchMode::Check, 200},
        RandomCase{"ExtendedRoots", ListName::Extended, SearchMode::Root, 12},
        RandomCase{"ExtendedEndings", ListName::Extended, SearchMode::Ending, 12},
        RandomCase{"ExtendedRacks", ListName::Extended, SearchMode::Rack, 30},
        RandomCase{"ExtendedChecks", ListName::Extended, SearchMode::Check, 30}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak
