/*
 * Runs searches over small lists built in memory and compares what reaches a RecordingView: the
 * whole transcript where the order of calls matters, Results() where only the matches do. Fill
 * turns readable words into stored lines, and FakeClock makes the reported time predictable. The
 * SearchRun fixture installs a global locale with a decimal comma, which the time text picks up.
 * Later tests call ScanWordList, FoundCountText and ElapsedTimeText directly to pin progress
 * points, count texts and decimal rounding.
 */
#include "search_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>

#include "cp1250.h"
#include "polish_text.h"
#include "recording_view.h"
#include "scramble.h"

namespace literak {
namespace {

using testing::RecordingView;

// A list of stored lines made from plain UTF-8 words.
void Fill(WordList& list, const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += UnscrambleWord(cp1250::FromUtf8(w).bytes) + "\r\n";
  list.Take(StoredText::Owned(std::move(text)));
}

// A clock that reads `start` first and `start + elapsed` afterwards.
MillisecondClock FakeClock(std::int64_t start, std::int64_t elapsed) {
  // The counter sits behind a shared_ptr so that copies of the clock go on with the same count. An
  // int captured by value would start again at the first reading in each copy.
  auto reads = std::make_shared<int>(0);
  return [=] { return (*reads)++ == 0 ? start : start + elapsed; };
}

// Overrides the decimal point alone; thousands stay ungrouped, as in the classic locale.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// Gives each test a fresh list and view. "Kot" is in the list to show that matching tells capitals
// from small letters.
class SearchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The locale takes ownership of the facet, so the plain new needs no delete. The previous
    // global locale is kept because TearDown must put it back; otherwise the comma would carry
    // over into later tests of the same process.
    saved_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Fill(list_, {"kot", "pies", "kit", "Kot", "kat"});
  }
  void TearDown() override { std::locale::global(saved_); }

  std::locale saved_;
  WordList list_;
  RecordingView view_;
};

TEST_F(SearchRun, PatternSearchReportsInOrder) {
  // The first progress point falls on the first line, after its match is appended, so the count
  // there is already 1. "Kot" does not fit the small k and "pies" is too long, which leaves three
  // words; 1234 ms are shown as 1,23.
  RunPatternSearch("k?t", list_, view_, FakeClock(1000, 1234));
  EXPECT_EQ(view_.Transcript(),
            "status 1: \n"
            "disable\n"
            "clear\n"
            "append kot\n"
            "events\n"
            "status 0: Znaleziono 1 wyraz\n"
            "append kit\n"
            "append kat\n"
            "status 0: Znaleziono 3 wyrazy\n"
            "status 1: Czas: 1,23 sekundy\n"
            "enable\n");
}

TEST_F(SearchRun, PatternWithoutQuestionMarkIsRefusedAfterClearingListAndCount) {
  for (const char* input : {"kot", ""}) {
    // The transcript is never emptied, so each input needs a view of its own.
    RecordingView view;
    RunPatternSearch(input, list_, view, FakeClock(0, 7));
    EXPECT_EQ(view.Transcript(),
              "status 1: \n"
              "disable\n"
              "clear\n"
              "status 0: \n"
              "message: W polu musi być znak zapytania\n"
              "enable\n")
        << input;
  }
}

TEST_F(SearchRun, SingleQuestionMarkRuns) {
  // "ó" is a single byte once Fill has converted it to CP1250, so one question mark covers it;
  // "bb" has two bytes and stays out.
  Fill(list_, {"a", "bb", "ó"});
  RunPatternSearch("?", list_, view_, FakeClock(0, 0));
  EXPECT_EQ(view_.Results(), (std::vector<std::string>{"a", "ó"}));
}

TEST_F(SearchRun, ButtonSearchWithEmptyInputOnlyWarns) {
  // Unlike a refused pattern search, this stops after clearing the time panel: the commands are
  // not disabled and the old results stay.
  RunSearch(SearchMode::Anagram, "", list_, view_, FakeClock(0, 0));
  EXPECT_EQ(view_.Transcript(),
            "status 1: \n"
            "warning: Wprowadź odpowieni tekst do pola!\n");
}

TEST_F(SearchRun, ButtonSearchRunsOnABlank) {
  // A blank counts as input and as a letter to look for, so "a b" matches and "ab" does not. The
  // count appears twice: once from the progress point on the first line, once as the final report.
  Fill(list_, {"a b", "ab"});
  RunSearch(SearchMode::Root, " ", list_, view_, FakeClock(0, 4));
  EXPECT_EQ(view_.Transcript(),
            "status 1: \n"
            "disable\n"
            "clear\n"
            "append a b\n"
            "events\n"
            "status 0: Znaleziono 1 wyraz\n"
            "status 0: Znaleziono 1 wyraz\n"
            "status 1: Czas: 0,00 sekundy\n"
            "enable\n");
}

struct KindCase {
  const char* name;
  SearchMode mode;
  const char* input;
  std::vector<std::string> found;
};
// Names the row in test listings instead of dumping its bytes.
void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }

// SearchRun is already a ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SearchKind : public SearchRun, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SearchKind, ChoosesTheMatcher) {
  Fill(list_, {"kot", "tok", "ok", "kotek", "dom", "okno", "młotek"});
  // The string made by W lives until the end of the full expression, which covers the whole run.
  RunSearch(GetParam().mode, W(GetParam().input), list_, view_, FakeClock(0, 0));
  EXPECT_EQ(view_.Results(), GetParam().found);
}

// The rows share one list, so they show how the kinds differ. Anagram leaves out the input word
// itself. Root accepts the letters in any order with others between them: "tok" finds "młotek" but
// not "okno", which has no t.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SearchKind,
    ::testing::Values(KindCase{"Pattern", SearchMode::Pattern, "?o?", {"kot", "tok", "dom"}},
                      KindCase{"Anagram", SearchMode::Anagram, "kot", {"tok"}},
                      KindCase{"Root", SearchMode::Root, "tok", {"kot", "tok", "kotek", "młotek"}},
                      KindCase{"Ending", SearchMode::Ending, "tek", {"kotek", "młotek"}},
                      KindCase{"Groups", SearchMode::LetterGroupPattern, "25m", {"dom"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SearchRun, SecondRunEmptiesTheFirstRunsResults) {
  RunSearch(SearchMode::Ending, "t", list_, view_, FakeClock(0, 0));
  // Both runs use the same view. If the second did not clear it, the four words ending in t would
  // still stand before "pies".
  RunSearch(SearchMode::Ending, "s", list_, view_, FakeClock(0, 0));
  EXPECT_EQ(view_.Results(), (std::vector<std::string>{"pies"}));
}

struct ProgressCase {
  const char* name;
  std::size_t lines;
  int events;
};

class ProgressPoints : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressPoints, FallOnEveryThousandthLine) {
  WordList list;
  // Empty lines: each is its own line.
  list.Take(StoredText::Owned(std::string(GetParam().lines, '\n')));
  // Asserted first, because the expected number of events makes sense only if the list really has
  // that many lines.
  ASSERT_EQ(list.Count(), GetParam().lines);
  RecordingView view;
  int events = 0;
  view.on_events = [&] { ++events; };
  // An empty ending fits each line, so the returned match count equals the line count. Calling
  // ScanWordList directly avoids the refusal that RunSearch gives to empty input.
  EXPECT_EQ(ScanWordList(SearchMode::Ending, "", list, view), GetParam().lines);
  EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Lines, ProgressPoints,
                         ::testing::Values(ProgressCase{"None", 0, 0}, ProgressCase{"One", 1, 1},
                                           ProgressCase{"Thousand", 1000, 1},
                                           ProgressCase{"ThousandAndOne", 1001, 2},
                                           ProgressCase{"TwoThousandAndOne", 2001, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ScanWordList, EmptyListReportsZeroWithoutProgressPoint) {
  WordList list;
  RecordingView view;
  // The final count is reported even when there was no line to scan.
  EXPECT_EQ(ScanWordList(SearchMode::Pattern, "?", list, view), 0u);
  EXPECT_EQ(view.Transcript(), "status 0: Znaleziono 0 wyrazów\n");
}

TEST(ScanWordList, CountAtLineThousandIncludesThatLine) {
  std::vector<std::string> words(1001, "x");
  // Index 1000 is the line on which the second progress point falls. Its status must already say
  // 1, so the line has to be matched before the count is shown.
  words[1000] = "y";
  WordList list;
  Fill(list, words);
  RecordingView view;
  // Keeps "append y" out of the transcript, leaving only events and counts to compare.
  view.record_results = false;
  ScanWordList(SearchMode::Pattern, "y", list, view);
  EXPECT_EQ(view.Transcript(),
            "events\n"
            "status 0: Znaleziono 0 wyrazów\n"
            "events\n"
            "status 0: Znaleziono 1 wyraz\n"
            "status 0: Znaleziono 1 wyraz\n");
}

struct CountCase {
  // 64 bits wide, because the rows go beyond what a signed 32-bit integer can hold.
  std::uint64_t count;
  const char* text;
};

class FoundCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(FoundCount, UsesThePolishNounForm) {
  // FoundCountText answers in CP1250, so its text is converted before it meets the UTF-8 literal.
  EXPECT_EQ(cp1250::ToUtf8(FoundCountText(GetParam().count)), GetParam().text);
}

// Rows are named after their count, so a count may appear only once: GoogleTest requires unique
// names within a suite.
INSTANTIATE_TEST_SUITE_P(
    Counts, FoundCount,
    ::testing::Values(CountCase{0, "Znaleziono 0 wyrazów"}, CountCase{1, "Znaleziono 1 wyraz"},
                      CountCase{2, "Znaleziono 2 wyrazy"}, CountCase{3, "Znaleziono 3 wyrazy"},
                      CountCase{4, "Znaleziono 4 wyrazy"}, CountCase{5, "Znaleziono 5 wyrazów"},
                      CountCase{12, "Znaleziono 12 wyrazów"},
                      CountCase{21, "Znaleziono 21 wyrazów"},
                      CountCase{22, "Znaleziono 22 wyrazów"},
                      CountCase{24, "Znaleziono 24 wyrazów"},
                      CountCase{102, "Znaleziono 102 wyrazów"},
                      // Past a 32-bit signed count: every line of the longest
                      // list (kMaxTextBytes lines of one byte) can match.
                      CountCase{2147483648, "Znaleziono 2147483648 wyrazów"},
                      CountCase{kMaxTextBytes, "Znaleziono 4294967295 wyrazów"}),
    [](const auto& row) { return std::to_string(row.param.count); });

TEST(ElapsedTime, TwoDecimalsWithTheGivenSeparator) {
  // The separator is an argument here, so these checks do not depend on the global locale. Whole
  // minutes are not split off: 61000 ms stay 61 seconds.
  EXPECT_EQ(ElapsedTimeText(4, ','), "Czas: 0,00 sekundy");
  EXPECT_EQ(ElapsedTimeText(1234, ','), "Czas: 1,23 sekundy");
  EXPECT_EQ(ElapsedTimeText(1270, ','), "Czas: 1,27 sekundy");
  EXPECT_EQ(ElapsedTimeText(61000, '.'), "Czas: 61.00 sekundy");
}

struct RoundingCase {
  const char* name;
  std::int64_t milliseconds;
  const char* text;
};

// Shows the input of a failing row in milliseconds, since its name tells only the rule.
void PrintTo(const RoundingCase& row, std::ostream* out) { *out << row.milliseconds << " ms"; }

class ElapsedTimeRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(ElapsedTimeRounding, RoundsHalfUpInDecimal) {
  // The half has to be judged on the decimal value. 75 ms is 0.075 s, which a double stores
  // slightly too low, so rounding the double to two places would give 0,07 instead of 0,08.
  EXPECT_EQ(ElapsedTimeText(GetParam().milliseconds, ','), GetParam().text);
}

// Rounding goes in two steps, first to eight significant digits and then to two decimals. 99999995
// ms is 99999.995 s, just eight digits, so only the second step changes it. 999999995 ms has nine
// digits and already becomes 1000000.0 in the first. Of the negative rows, -15 ms gives -0,02,
// while -4 ms rounds to zero and loses its sign.
INSTANTIATE_TEST_SUITE_P(
    ElapsedTime, ElapsedTimeRounding,
    ::testing::Values(
        RoundingCase{"HalfOfAHundredthRoundsUp", 15, "Czas: 0,02 sekundy"},
        RoundingCase{"HalfUpWhereBinaryRoundsDown", 75, "Czas: 0,08 sekundy"},
        RoundingCase{"LessThanHalfRoundsDown", 4, "Czas: 0,00 sekundy"},
        RoundingCase{"Half", 5, "Czas: 0,01 sekundy"},
        RoundingCase{"Zero", 0, "Czas: 0,00 sekundy"},
        RoundingCase{"SecondsDown", 1234, "Czas: 1,23 sekundy"},
        RoundingCase{"SecondsUp", 1235, "Czas: 1,24 sekundy"},
        RoundingCase{"CarryIntoTheSeconds", 9995, "Czas: 10,00 sekundy"},
        RoundingCase{"EightDigitsKeepTheThousandths", 99999995, "Czas: 100000,00 sekundy"},
        // 1234567.449 s has ten digits: rounded to eight first (1234567.4),
        // it no longer reaches the half of its second decimal.
        RoundingCase{"EightSignificantDigitsFirst", 1234567449, "Czas: 1234567,40 sekundy"},
        RoundingCase{"EightSignificantDigitsCarry", 999999995, "Czas: 1000000,00 sekundy"},
        RoundingCase{"Largest", INT64_MAX, "Czas: 9223372000000000,00 sekundy"},
        RoundingCase{"NegativeRoundsAwayFromZero", -15, "Czas: -0,02 sekundy"},
        RoundingCase{"NegativeBelowHalfHasNoSign", -4, "Czas: 0,00 sekundy"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak
