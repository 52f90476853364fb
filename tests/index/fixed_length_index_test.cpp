// The index gives exactly what the scan gives: the same words, in the same
// order, and the same count, for hand-picked inputs at the matchers' edges
// and for thousands of random ones on the built-in lists.
#include "fixed_length_index.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cp1250.h"
#include "dictionary.h"
#include "embedded_resources.h"
#include "random_queries.h"
#include "recording_view.h"
#include "scramble.h"
#include "search_run.h"
#include "word_list.h"

namespace literak {
namespace {

// Words of 64 and 65 bytes sit on either side of a length edge. The two 65-byte words agree in
// their first 64 bytes and differ only in the last, so a comparison that stopped at 64 would
// confuse them.
const std::string kLong64(64, 'a');
const std::string kLong65 = std::string(64, 'a') + "b";
const std::string kLong65Same(65, 'a');

// A stored list of these words, lines broken by CR LF as in a file.
std::unique_ptr<WordList> FixtureList() {
  // The order matters: the expected results below are written in list order. "kot" stands here
  // twice to show that duplicates are kept, and "?" and "k?t" hold a real question mark. A new
  // word can change several rows; another three-letter word k.t, for example, would join the
  // results of "k?t".
  const std::vector<std::string> words = {
      "kot",   "kąt",   "Kot",       "tok", "kit",  "kota", "kt", "dom", "Dom", "dym",
      "AAB",   "ABB",   "BAA",       "AB",  "AABB", "ABC",  "",   "?",   "k?t", "kot",
      kLong64, kLong65, kLong65Same, "ą",   "Ą",    "a",    "A",  "x",   "X",   "źdźbło"};
  std::string text;
  // Unscrambling is its own inverse, so the same call scrambles the words here. They are turned
  // into Windows-1250 first, which makes "kąt" three bytes long and lets one wildcard stand for
  // "ą". The empty word leaves a bare CR LF, which loads as an empty line.
  for (const auto& word : words) text += UnscrambleWord(cp1250::FromUtf8(word).bytes) + "\r\n";
  auto list = std::make_unique<WordList>();
  // The text is a local string, so the list has to own it; a borrowed view would dangle once this
  // function returns.
  list->Take(StoredText::Owned(std::move(text)));
  return list;
}

// The count is what the search returned, not the size of `words`, so a search that counts
// differently from what it delivers is caught.
struct Answer {
  std::vector<std::string> words;  // UTF-8
  std::size_t count = 0;
};

// `input` is in Windows-1250 here and in FromScan; only the words found are converted to UTF-8,
// for comparison and readable failures.
Answer FromIndex(const FixedLengthIndex& index, SearchMode mode, std::string_view input) {
  Answer answer;
  answer.count = index.Search(
      mode, input, [&](std::string_view word) { answer.words.push_back(cp1250::ToUtf8(word)); });
  return answer;
}

Answer FromScan(const WordList& list, SearchMode mode, std::string_view input) {
  testing::RecordingView view;
  view.record_results = false;
  Answer answer;
  answer.count = ScanWordList(mode, input, list, view);
  answer.words = view.Results();
  return answer;
}

// `name` becomes part of the test's name, so it must be unique within the suite and hold only
// ASCII letters, digits and underscores. `expected` is in list order.
struct EdgeCase {
  const char* name;
  SearchMode mode;
  std::string input;  // UTF-8
  std::vector<std::string> expected;
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class IndexAtTheMatchersEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(IndexAtTheMatchersEdges, FindsWhatTheScanFinds) {
  const auto list = FixtureList();
  const FixedLengthIndex index(*list);
  const std::string input = cp1250::FromUtf8(GetParam().input).bytes;
  const Answer scan = FromScan(*list, GetParam().mode, input);
  // The scan is held to the handwritten words before it serves as the reference; otherwise a scan
  // and an index that were wrong in the same way would pass.
  ASSERT_EQ(scan.words, GetParam().expected) << "the fixture no longer shows this edge";
  const Answer indexed = FromIndex(index, GetParam().mode, input);
  EXPECT_EQ(indexed.words, scan.words);
  EXPECT_EQ(indexed.count, scan.count);
}

using V = std::vector<std::string>;
// An anagram must have the same length and the same set of letters, and the input itself is not
// returned: "AAB" finds "ABB" and "BAA", but not "AABB" (four letters) or "ABC" (another set). In
// the long case the input's set is {a, b}, so the word of 65 a's stays out. With groups only
// digits stand for several letters: "d5m" finds "dom", while "Dom" fails on its literal first
// letter and "dym" on the digit.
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

TEST(FixedLengthIndex, ServesTheFixedLengthSearchesOnly) {
  EXPECT_TRUE(FixedLengthIndex::Serves(SearchMode::Pattern));
  EXPECT_TRUE(FixedLengthIndex::Serves(SearchMode::LetterGroupPattern));
  EXPECT_TRUE(FixedLengthIndex::Serves(SearchMode::Anagram));
  EXPECT_FALSE(FixedLengthIndex::Serves(SearchMode::Root));
  EXPECT_FALSE(FixedLengthIndex::Serves(SearchMode::Ending));
  const auto list = FixtureList();
  const FixedLengthIndex index(*list);
  // A mode that is not served throws instead of returning 0, which a caller could mistake for "no
  // such word".
  EXPECT_THROW(index.Search(SearchMode::Root, "k", [](std::string_view) {}), std::invalid_argument);
}

TEST(FixedLengthIndex, AnEmptyListFindsNothing) {
  const WordList list;
  const FixedLengthIndex index(list);
  EXPECT_EQ(FromIndex(index, SearchMode::Pattern, "?").count, 0u);
  // On the fixture the empty input finds the one empty line; a list without lines must give 0, so
  // the two are not the same case.
  EXPECT_EQ(FromIndex(index, SearchMode::LetterGroupPattern, "").count, 0u);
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

// Each list is loaded and indexed once for all rows.
struct Indexed {
  // Members are destroyed in reverse order, so the index goes before the list it was built from.
  std::unique_ptr<WordList> list;
  std::unique_ptr<FixedLengthIndex> index;
};

const Indexed& IndexedList(ListName name) {
  static std::map<ListName, Indexed> lists;
  // A first request creates an entry with a null list, which triggers the loading below. Later
  // insertions into a std::map leave references to its entries valid, so the returned reference
  // can be held.
  Indexed& entry = lists[name];
  if (!entry.list) {
    if (name == ListName::Fixture) {
      entry.list = FixtureList();
    } else {
      entry.list = std::make_unique<WordList>();
      LoadDictionary(
          *entry.list,
          name == ListName::Standard ? DictionaryKind::Standard : DictionaryKind::Extended,
          EmbeddedResources());
    }
    entry.index = std::make_unique<FixedLengthIndex>(*entry.list);
  }
  return entry;
}

class IndexOnRandomInputs : public ::testing::TestWithParam<RandomCase> {};

TEST_P(IndexOnRandomInputs, GivesTheScansWordsOrderAndCount) {
  const auto& [list, index] = IndexedList(GetParam().list);
  std::size_t found_something = 0;
  // The queries are already in Windows-1250 and go to both searches unconverted.
  for (const std::string& input :
       testing::RandomQueries(*list, GetParam().mode, GetParam().queries, 16)) {
    const Answer scan = FromScan(*list, GetParam().mode, input);
    const Answer indexed = FromIndex(*index, GetParam().mode, input);
    // The first input that differs ends the row, and the message names it.
    ASSERT_EQ(indexed.count, scan.count) << "input " << cp1250::ToUtf8(input);
    ASSERT_EQ(indexed.words, scan.words) << "input " << cp1250::ToUtf8(input);
    found_something += scan.count > 0;
  }
  // Inputs that all found nothing would prove little.
  EXPECT_GT(found_something, GetParam().queries / 2);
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
        RandomCase{"ExtendedAnagrams", ListName::Extended, SearchMode::Anagram, 150}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak
