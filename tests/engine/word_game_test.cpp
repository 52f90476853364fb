// The word-game searches (tiles with blanks, the word check), points, the
// length filter and the orders, against a plain reference written from the
// rules as a player states them: a hand table, then random requests on a
// small list. Every request runs twice, scanned and through the entry point
// on a list with its index attached, and both must give the reference's
// answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "background_index.h"
#include "cp1250.h"
#include "polish_text.h"
#include "recording_view.h"
#include "scramble.h"
#include "search_kinds.h"
#include "search_run.h"
#include "tiles.h"

namespace literak {
namespace {

using testing::RecordingView;

// Each word is scrambled on its own, from its first byte, and the line breaks are added plain. No
// index is built, so a search on this list has to scan.
void Fill(WordList& list, const std::vector<std::string>& plain_words) {
  std::string text;
  for (const auto& w : plain_words) text += UnscrambleWord(w) + "\r\n";
  list.Take(StoredText::Owned(std::move(text)));
}

// The same words in the stored form (single LFs), with their index built
// and attached, as an own list gets it in the window.
void FillIndexed(WordList& list, const std::vector<std::string>& plain_words) {
  std::string text;
  for (const auto& w : plain_words) text += UnscrambleWord(w) + "\n";
  list.Take(StoredText::Owned(std::move(text)));
  // Wait blocks until the index is finished, so the list is not searched while still without one.
  // The temporary lives to the end of this statement.
  BackgroundIndex(list).Wait();
  ASSERT_NE(list.Index(), nullptr);
}

// --- The reference -----------------------------------------------------------

const std::string kTileAlphabet = W("aąbcćdeęfghijklłmnńoóprsśtuwyzźż");
// Runs parallel to kTileAlphabet: a capital's position here is its small letter's position there,
// and ReferenceRack folds by that index. The two must keep the same letters in the same order; q,
// v and x are in neither.
const std::string kCapitals = W("AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ");

// The values as the game's rules list them.
const std::map<char, int>& Values() {
  // Filled on the first call and shared afterwards. The keys are Windows-1250 bytes, so a letter
  // is looked up with the char taken straight from a word.
  static const auto values = [] {
    std::map<char, int> v;
    const std::pair<int, const char*> rows[] = {{1, "a e i n o r s w z"},
                                                {2, "c d k l m p t y"},
                                                {3, "b g h j ł u"},
                                                {5, "ą ę f ó ś ż"},
                                                {6, "ć"},
                                                {7, "ń"},
                                                {9, "ź"}};
    // W turns a row into single bytes first; the blanks only separate the letters and get no
    // value.
    for (const auto& [points, letters] : rows)
      for (const char c : W(letters))
        if (c != ' ') v[c] = points;
    return v;
  }();
  return values;
}

// One request in a form that both the reference and the engine can be given. With the default
// length no word is filtered out by its size.
struct Request {
  SearchMode mode = SearchMode::Rack;
  std::string input;  // UTF-8
  LengthRange length;
  SortOrder sort = SortOrder::List;
  bool points = false;
};

// The tiles of `input`: letter counts (capitals folded) and blanks; false
// for an input with anything else.
bool ReferenceRack(const std::string& input, std::map<char, int>& tiles, std::size_t& blanks) {
  // Adds to what the caller passes in, so both counters must start empty. On false they hold only
  // the part before the offending character and must not be used as a rack.
  for (const char c : input) {
    if (c == '?') {
      ++blanks;
    } else if (kTileAlphabet.find(c) != std::string::npos) {
      ++tiles[c];
    } else if (kCapitals.find(c) != std::string::npos) {
      // For K the position in kCapitals leads to k in kTileAlphabet, so KOT and kot give the same
      // counts.
      ++tiles[kTileAlphabet[kCapitals.find(c)]];
    } else {
      return false;
    }
  }
  return true;
}

std::map<char, int> Counts(const std::string& word) {
  std::map<char, int> counts;
  for (const char c : word) ++counts[c];
  return counts;
}

// Capitals, v and hyphens make it false. An empty word makes it true, as there is nothing to
// object to, so the rack rule has to exclude empty words itself.
bool AllTiles(const std::string& word) {
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return kTileAlphabet.find(c) != std::string::npos; });
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank closes the last word, and the check for an empty word below swallows runs of
  // blanks: "psy kot " gives two words.
  for (const char c : text + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The answer as lines: "word", "word<TAB>points" or "word<TAB>tak|nie", UTF-8.
std::vector<std::string> Reference(const std::vector<std::string>& list, const Request& r) {
  // All work is done in Windows-1250, where size() counts letters; only the finished lines go back
  // to UTF-8.
  const std::string input = W(r.input);
  std::vector<std::string> out;
  // A check answers for the input's words, not the list's, so it returns before length, order and
  // points are looked at. A word typed twice gets two lines.
  if (r.mode == SearchMode::Check) {
    for (const std::string& word : Split(input))
      out.push_back(cp1250::ToUtf8(word) +
                    (std::find(list.begin(), list.end(), word) != list.end() ? "\ttak" : "\tnie"));
    return out;
  }
  std::map<char, int> tiles;
  std::size_t blanks = 0;
  // The mode is tested first, so the input of another kind is not read as tiles and the counters
  // stay empty.
  const bool rack = r.mode == SearchMode::Rack && ReferenceRack(input, tiles, blanks);
  struct Found {
    std::size_t index;
    std::string word;
    int points;  // -1: none
  };
  std::vector<Found> found;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& word = list[i];
    // Both ends of the range are inclusive, and the filter comes before the kind's own rule, so it
    // applies to racks, endings and patterns alike.
    if (word.size() < r.length.min || word.size() > r.length.max) continue;
    bool match = false;
    if (r.mode == SearchMode::Rack) {
      // Adds up the copies of each letter that the rack does not have; each one costs a blank. For
      // oko on "ko?" the k is covered and o needs 2 but has 1, so one is missing and the single
      // blank pays for it. Looking up a letter the rack lacks inserts a zero, which changes no
      // result.
      std::size_t missing = 0;
      for (const auto& [c, n] : Counts(word))
        missing += static_cast<std::size_t>(std::max(0, n - tiles[c]));
      // For a refused rack the first operand is false, so no word matches and the answer is empty.
      match = rack && !word.empty() && AllTiles(word) && missing <= blanks;
    } else if (r.mode == SearchMode::Ending) {
      // The size must be compared first: for a word shorter than the ending the unsigned
      // subtraction would wrap and substr would throw.
      match = word.size() >= input.size() && word.substr(word.size() - input.size()) == input;
    } else if (r.mode == SearchMode::Pattern) {
      match = word.size() == input.size();
      // The loop ends at the first position that differs, because match is part of its condition.
      // The equal sizes checked above keep input[k] within bounds.
      for (std::size_t k = 0; match && k < word.size(); ++k)
        match = input[k] == '?' || input[k] == word[k];
    }
    if (!match) continue;
    // A word with a letter that is no tile keeps -1. That sorts below any real total and is
    // printed as "-".
    int points = -1;
    if (AllTiles(word)) {
      // AllTiles has just ensured that each letter has a value, so at() cannot throw here. On a
      // rack only real tiles score: koc from "ko?" is 2 + 1 = 3, its c being the blank, while a
      // pattern search gives it the full 5.
      points = 0;
      for (const auto& [c, n] : Counts(word))
        points += (r.mode == SearchMode::Rack ? std::min(n, tiles[c]) : n) * Values().at(c);
    }
    // The points are kept even when the request does not show them, since the order may still
    // depend on them.
    found.push_back({i, word, points});
  }
  // Sorted with list order as the explicit last key.
  std::sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    // More points and longer words come first. The final comparison by index is needed because
    // std::sort does not keep equal elements in their order.
    if (r.sort == SortOrder::Points && a.points != b.points) return a.points > b.points;
    if (r.sort == SortOrder::Length && a.word.size() != b.word.size())
      return a.word.size() > b.word.size();
    return a.index < b.index;
  });
  for (const Found& f : found)
    out.push_back(
        cp1250::ToUtf8(f.word) +
        (r.points ? "\t" + (f.points < 0 ? std::string("-") : std::to_string(f.points)) : ""));
  return out;
}

// --- The engine, both ways ---------------------------------------------------

SearchRequest ToRequest(const Request& r, const std::string& input) {
  // The input is passed separately, already in Windows-1250; the callers hold it in a variable of
  // their own until the search has ended.
  SearchRequest request;
  request.mode = r.mode;
  request.input = input;
  request.length = r.length;
  request.sort = r.sort;
  request.points = r.points;
  return request;
}

std::vector<std::string> Scanned(const WordList& list, const Request& r) {
  const std::string input = W(r.input);
  RecordingView view;
  const auto outcome = RunSearch(ToRequest(r, input), list, view);
  // Checks the path as well as the answer, so the test also fails if a list meant to be scanned is
  // answered in another way.
  EXPECT_TRUE(outcome && outcome->path == SearchPath::Scan) << r.input;
  return view.Results();
}

std::vector<std::string> Indexed(const WordList& indexed, const Request& r) {
  const std::string input = W(r.input);
  RecordingView view;
  const auto outcome = RunSearch(ToRequest(r, input), indexed, view);
  // Without this check a quiet fall back to scanning would make the two comparisons test the same
  // code twice.
  EXPECT_TRUE(outcome && outcome->path == SearchPath::Index) << r.input;
  return view.Results();
}

// --- The hand table ----------------------------------------------------------

const std::vector<std::string>& HandList() {
  // Expected answers follow this order, so moving a word changes many rows. Beside tile words it
  // holds entries a rack must pass over: Kot, vat, a-b and an empty line.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> w;
    for (const char* word : {"kot", "tok", "ok", "Kot", "koc", "oka", "aa", "aaa", "vat", "kota",
                             "kto", "a-b", "", "oko", "żółw", "to"})
      w.push_back(W(word));
    return w;
  }();
  return words;
}

struct HandCase {
  const char* name;
  Request request;
  // Lines in the form RecordingView gives its results: the word, then a tab with points or the
  // verdict where the search shows them.
  std::vector<std::string> expected;  // UTF-8
};

class HandTable : public ::testing::TestWithParam<HandCase> {};

// Holds the reference to the hand-written answers too, before the engine is compared. The random
// test further down has only the reference to go by, so it relies on this.
TEST_P(HandTable, ScanAndIndexAnswerAsExpected) {
  const HandCase& c = GetParam();
  WordList list;
  Fill(list, HandList());
  WordList indexed;
  FillIndexed(indexed, HandList());
  EXPECT_EQ(Reference(HandList(), c.request), c.expected) << "the reference itself";
  EXPECT_EQ(Scanned(list, c.request), c.expected) << "scanned";
  EXPECT_EQ(Indexed(indexed, c.request), c.expected) << "indexed";
}

// Takes the length third, before the order and the points, unlike Rack, which takes it last.
Request Ask(SearchMode mode, std::string input, LengthRange length = {},
            SortOrder sort = SortOrder::List, bool points = false) {
  return {mode, std::move(input), length, sort, points};
}

// The length stands last because few rack rows limit it; mind the different order when turning a
// row from Rack to Ask.
Request Rack(std::string input, SortOrder sort = SortOrder::List, bool points = false,
             LengthRange length = {}) {
  return {SearchMode::Rack, std::move(input), length, sort, points};
}

// The rows can be worked out by hand. From the tiles kota, kota scores 2 + 1 + 2 + 1 = 6, then
// kot, tok and kto tie at 5 and stay in list order, oka has 4, and ok and to have 3. With "ko?"
// the word to scores only 1, for its o, as the blank is laid as t. The ending "a" limited to 2 to
// 3 letters drops kota, which has 4. In the last row żółw is reported although the range asks for
// exactly 3 letters.
INSTANTIATE_TEST_SUITE_P(
    Rules, HandTable,
    ::testing::Values(
        HandCase{"EachTileOnce", Rack("kot"), {"kot", "tok", "ok", "kto", "to"}},
        HandCase{"BlankStandsForAnyLetter",
                 Rack("ko?"),
                 {"kot", "tok", "ok", "koc", "oka", "kto", "oko", "to"}},
        HandCase{"RepeatedLettersNeedTilesEach", Rack("aa"), {"aa"}},
        HandCase{"CapitalTilesFolded", Rack("KOT"), {"kot", "tok", "ok", "kto", "to"}},
        HandCase{"OnlyBlanksLayEveryTileWord",
                 Rack("???"),
                 {"kot", "tok", "ok", "koc", "oka", "aa", "aaa", "kto", "oko", "to"}},
        HandCase{"PolishLetters", Rack("WŁÓŻ"), {"żółw"}},
        // Letters were counted in 16 bits: 65,536 tiles of one wrapped to 0.
        HandCase{"MoreTilesOfALetterThan16BitsCount", Rack(std::string(65536, 'a')), {"aa", "aaa"}},
        HandCase{"MoreTilesOfALetterThan16BitsCountBesideOthers",
                 Rack("kot" + std::string(65536, 'a')),
                 {"kot", "tok", "ok", "oka", "aa", "aaa", "kota", "kto", "to"}},
        HandCase{"PointsOnlyForRealTiles",
                 Rack("ko?", SortOrder::List, true),
                 {"kot\t3", "tok\t3", "ok\t3", "koc\t3", "oka\t3", "kto\t3", "oko\t3", "to\t1"}},
        HandCase{"SortPointsTiesInListOrder",
                 Rack("kota", SortOrder::Points, true),
                 {"kota\t6", "kot\t5", "tok\t5", "kto\t5", "oka\t4", "ok\t3", "to\t3"}},
        HandCase{"SortLengthTiesInListOrder",
                 Rack("kota", SortOrder::Length),
                 {"kota", "kot", "tok", "oka", "kto", "ok", "to"}},
        HandCase{"LengthExactly",
                 Rack("kota", SortOrder::List, false, {3, 3}),
                 {"kot", "tok", "oka", "kto"}},
        HandCase{"LengthRangeOnEnding", Ask(SearchMode::Ending, "a", {2, 3}), {"oka", "aa", "aaa"}},
        HandCase{"PointsOfOtherKindsSumLetters",
                 Ask(SearchMode::Pattern, "?ot", {}, SortOrder::List, true),
                 {"kot\t5", "Kot\t-"}},
        HandCase{"WordsWithoutPointsSortLast",
                 Ask(SearchMode::Pattern, "???", {}, SortOrder::Points, true),
                 {"kot\t5", "tok\t5", "koc\t5", "kto\t5", "oka\t4", "oko\t4", "aaa\t3", "Kot\t-",
                  "vat\t-", "a-b\t-"}},
        HandCase{"CheckInInputOrderCaseAndAll",
                 Ask(SearchMode::Check, "kot Kot  psy kot "),
                 {"kot\ttak", "Kot\ttak", "psy\tnie", "kot\ttak"}},
        HandCase{"CheckIgnoresLengthAndOrder",
                 Ask(SearchMode::Check, "żółw ok vat", {3, 3}, SortOrder::Length),
                 {"żółw\ttak", "ok\ttak", "vat\ttak"}}),
    [](const auto& row) { return std::string(row.param.name); });

// --- Random requests on a small list -----------------------------------------

TEST(WordGameRandom, ScanAndIndexEqualTheReference) {
  // The fixed seed makes a run repeatable with the same standard library; how the distributions
  // use the generator may differ between libraries.
  std::mt19937 random(19);
  // a, k and o stand here twice and so are drawn more often, which favours words with repeated
  // letters. A, K, v and - put in words that a rack cannot lay and that have no points.
  const std::string alphabet = W("aakkootźżAKv-");
  // The string must not be empty, as size() - 1 would wrap to a huge upper bound.
  const auto pick = [&](const std::string& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  // Gives 0 to n - 1, so n must be at least 1; callers add 1 where they need a length.
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  std::vector<std::string> words;
  for (int i = 0; i < 400; ++i) {
    std::string word;
    // The length is drawn once, in the loop's first part, and counted down: 1 to 6 letters.
    for (std::size_t n = 1 + below(6); n > 0; --n) word += pick(alphabet);
    words.push_back(word);
  }
  WordList list;
  Fill(list, words);
  WordList indexed;
  FillIndexed(indexed, words);
  // Holds only letters that are tiles, two of them also as capitals, and three marks in twelve, so
  // about one tile in four is a blank. Neither v nor - is included, so these racks are not
  // refused.
  const std::string rack_bytes = W("aakotźżAK???");
  for (int i = 0; i < 600; ++i) {
    Request r;
    const std::size_t kind = below(4);
    // Kinds 0 and 1 both mean a rack, so about half the requests are racks and a quarter each are
    // endings and checks.
    r.mode = kind < 2 ? SearchMode::Rack : kind == 2 ? SearchMode::Ending : SearchMode::Check;
    std::string input;
    if (r.mode == SearchMode::Rack) {
      for (std::size_t n = 1 + below(8); n > 0; --n) input += pick(rack_bytes);
    } else if (r.mode == SearchMode::Ending) {
      for (std::size_t n = 1 + below(2); n > 0; --n) input += pick(alphabet);
    } else {
      // One to four words, each either drawn from the list, and so surely found, or "ko", which
      // may or may not be in it. The blank after each one separates them.
      for (std::size_t n = 1 + below(4); n > 0; --n)
        input += (below(2) ? words[below(words.size())] : "ko") + " ";
    }
    // Request holds UTF-8, and both the reference and the engine's side convert it back with W.
    r.input = cp1250::ToUtf8(input);
    if (below(2)) {
      // Two draws put in order give a valid range; equal draws ask for one exact length. The other
      // half of the requests keep the default range.
      const std::size_t a = 1 + below(6), b = 1 + below(6);
      r.length = {std::min(a, b), std::max(a, b)};
    }
    // Relies on the sort orders being numbered from 0 to 2.
    r.sort = static_cast<SortOrder>(below(3));
    r.points = below(2) == 1;
    const auto expected = Reference(words, r);
    // ASSERT stops at the first difference; one fault would otherwise be reported for hundreds of
    // requests.
    ASSERT_EQ(Scanned(list, r), expected) << "scanned " << r.input;
    ASSERT_EQ(Indexed(indexed, r), expected) << "indexed " << r.input;
  }
}

// --- The run around them -----------------------------------------------------

// Answered from the index, a tiles search has one progress point, after
// its first word (a long answer one every 4096 words): the words, the
// final count and the time.
TEST(WordGameRun, TilesSearchReportsInOrder) {
  WordList list;
  FillIndexed(list, HandList());
  RecordingView view;
  SearchRequest request;
  request.mode = SearchMode::Rack;
  request.input = "aa";
  // The clock passed in stands still at 0, so the time line reads 0.00 however long the search
  // takes and the transcript can be compared as text.
  RunSearch(request, list, view, [] { return std::int64_t{0}; });
  EXPECT_EQ(view.Transcript(),
            "status 1: \n"
            "disable\n"
            "clear\n"
            "append aa\n"
            "events\n"
            "status 0: Znaleziono 1 wyraz\n"
            "status 0: Znaleziono 1 wyraz\n"
            "status 1: Czas: 0.00 sekundy\n"
            "enable\n");
}

// Unlike the tiles search, a check lets events through and shows its count before the first
// verdict. The count is of words found, 1 of the 2 asked about, while both get a verdict line.
TEST(WordGameRun, CheckCountsTheWordsInTheList) {
  WordList list;
  FillIndexed(list, HandList());
  RecordingView view;
  SearchRequest request;
  request.mode = SearchMode::Check;
  request.input = "kot psy";
  RunSearch(request, list, view, [] { return std::int64_t{0}; });
  EXPECT_EQ(view.Transcript(),
            "status 1: \n"
            "disable\n"
            "clear\n"
            "events\n"
            "status 0: Znaleziono 1 wyraz\n"
            "verdict kot\ttak\n"
            "verdict psy\tnie\n"
            "status 0: Znaleziono 1 wyraz\n"
            "status 1: Czas: 0.00 sekundy\n"
            "enable\n");
}

// A refused tiles input changes nothing but the time panel, as a refused
// anagram does.
TEST(WordGameRun, RefusedRackWarnsBeforeAnything) {
  WordList list;
  Fill(list, HandList());
  RecordingView view;
  SearchRequest request;
  request.mode = SearchMode::Rack;
  // ó is a tile and passes, so the warning has to name x, the third letter. The transcript has no
  // "disable" and no "clear": earlier results stay on view.
  const std::string input = W("kóx");
  request.input = input;
  RunSearch(request, list, view);
  EXPECT_EQ(view.Transcript(),
            "status 1: \n"
            "warning: Znak „x” nie jest płytką. Wpisz litery polskiego zestawu, a ? jako blank.\n");
}

struct RefusalCase {
  const char* name;
  SearchMode mode;
  std::string input;    // UTF-8
  std::string refusal;  // UTF-8; empty: accepted
  // Compared only when a refusal is expected; in the accepted rows it has no effect.
  bool plain_message;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SaysWhyInTheWindowsWords) {
  const RefusalCase& c = GetParam();
  // Asks for the refusal alone, without a list or a view, so these rows test the wording and not
  // the run.
  const auto refusal = RefusalOf(c.mode, W(c.input));
  if (c.refusal.empty()) {
    // The streamed text is evaluated only if the expectation fails, that is when refusal does hold
    // a value, so the dereference is not reached on an empty one.
    EXPECT_FALSE(refusal.has_value()) << cp1250::ToUtf8(refusal->text);
  } else {
    // Must be an ASSERT, because the lines below dereference refusal.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(cp1250::ToUtf8(refusal->text), c.refusal);
    EXPECT_EQ(refusal->plain_message, c.plain_message);
  }
}

// Compared character for character with the engine's message, so a change of wording there has to
// be repeated here.
constexpr std::string_view kEmpty = "Wprowadź odpowieni tekst do pola!";
constexpr std::string_view kPatternInCheck =
    "Sprawdzane wyrazy nie mogą zawierać znaku ? ani cyfr. Wzór z ? (np. k?t) wpisz w „Szukaj "
    "wyrazów” (Ctrl+1), wzór z cyframi w „Ułóż sam” (Ctrl+5).";
// A std::string, so that a literal can be put before it with +; the string_view constants above
// have to be converted in the rows instead.
const std::string kNotATile = " nie jest płytką. Wpisz litery polskiego zestawu, a ? jako blank.";

// A character that cannot be shown is named by its code, so a tab reads "Znak o kodzie 9", and a
// blank is called "Spacja". For "kvx" the first offender, v, is named and not x. A check takes
// other printable characters but refuses question marks and digits, pointing to the searches that
// understand them. An input of blanks alone counts as empty for a check, while for a root one
// blank is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, Refusals,
    ::testing::Values(
        RefusalCase{"PatternWithoutQuestionMark", SearchMode::Pattern, "kot",
                    "W polu musi być znak zapytania", true},
        RefusalCase{"PatternEmpty", SearchMode::Pattern, "", "W polu musi być znak zapytania",
                    true},
        RefusalCase{"PatternAccepted", SearchMode::Pattern, "?", "", false},
        RefusalCase{"AnagramEmpty", SearchMode::Anagram, "", std::string(kEmpty), false},
        RefusalCase{"RootBlankAccepted", SearchMode::Root, " ", "", false},
        RefusalCase{"EndingEmpty", SearchMode::Ending, "", std::string(kEmpty), false},
        RefusalCase{"GroupsEmpty", SearchMode::LetterGroupPattern, "", std::string(kEmpty), false},
        RefusalCase{"RackEmpty", SearchMode::Rack, "", std::string(kEmpty), false},
        RefusalCase{"RackDigit", SearchMode::Rack, "ko5", "Znak „5”" + kNotATile, false},
        RefusalCase{"RackQ", SearchMode::Rack, "kQ", "Znak „Q”" + kNotATile, false},
        RefusalCase{"RackSpace", SearchMode::Rack, "ko t", "Spacja" + kNotATile, false},
        RefusalCase{"RackControl", SearchMode::Rack, "ko\tt", "Znak o kodzie 9" + kNotATile, false},
        RefusalCase{"RackFirstOffenderNamed", SearchMode::Rack, "kvx", "Znak „v”" + kNotATile,
                    false},
        RefusalCase{"RackOnlyBlanks", SearchMode::Rack, "??", "", false},
        RefusalCase{"RackCapitals", SearchMode::Rack, "ŻÓŁW", "", false},
        RefusalCase{"CheckEmpty", SearchMode::Check, "", std::string(kEmpty), false},
        RefusalCase{"CheckOnlySpaces", SearchMode::Check, "   ", std::string(kEmpty), false},
        RefusalCase{"CheckControl", SearchMode::Check, "kot\tpies",
                    "Znak o kodzie 9 nie może stać w wyrazie.", false},
        RefusalCase{"CheckAnyPrintable", SearchMode::Check, "Kraków pięcio-latek x!", "", false},
        RefusalCase{"CheckQuestionMark", SearchMode::Check, "kot?", std::string(kPatternInCheck),
                    false},
        RefusalCase{"CheckDigit", SearchMode::Check, "5-latek", std::string(kPatternInCheck),
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TileValues, AsTheGameCountsThem) {
  // Goes through the codes both ways: the letter of a code must lead back to that code, and its
  // value must equal the one in the hand-written table.
  for (int code = 0; code < kTileLetters; ++code) {
    const char letter = static_cast<char>(kTileLetterBytes[static_cast<std::size_t>(code)]);
    EXPECT_EQ(TileCode(static_cast<std::uint8_t>(letter)), code);
    EXPECT_EQ(TileValue(code), Values().at(letter)) << cp1250::ToUtf8(std::string(1, letter));
  }
  // Together with the loop above this keeps the reference table from holding letters the loop does
  // not reach.
  EXPECT_EQ(Values().size(), 32u);
  EXPECT_EQ(WordPoints(W("źdźbło")), 9 + 2 + 9 + 3 + 3 + 1);
  // One character that is no tile, here a capital or v, leaves the whole word without points
  // instead of counting the rest.
  EXPECT_EQ(WordPoints(W("Kot")), std::nullopt);
  EXPECT_EQ(WordPoints(W("vat")), std::nullopt);
}

// The order of the names is part of the check, as row i must carry names[i].
TEST(SearchKindTable, OneRowPerKindFoundByItsName) {
  const std::vector<std::string> names = {"pattern", "anagram", "root",  "ending", "groups",
                                          "rack",    "check",   "forms", "base",   "meaning"};
  // Must hold before the loop, which indexes both tables with the same i.
  ASSERT_EQ(SearchKinds().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const SearchKind& kind = SearchKinds()[i];
    EXPECT_EQ(kind.name, names[i]);
    // Compares addresses: both lookups have to return the row in the table itself, not a copy with
    // equal contents.
    EXPECT_EQ(KindNamed(names[i]), &kind);
    EXPECT_EQ(&KindOf(kind.mode), &kind);
  }
  // "tiles" is not the name of a kind, the tiles search being called "rack"; an unknown name gives
  // a null pointer.
  EXPECT_EQ(KindNamed("tiles"), nullptr);
}

// The index's word check finds every line, whatever its neighbours (an
// empty line, a line too long for the columns), and nothing else.
TEST(WordCheckFromIndex, FindsExactLinesOnly) {
  WordList list;
  // kot stands in the list twice, with an empty line and Kot between, but is asked for once, so
  // found is 4 and not 5. The words ko and kota check that neither a shorter nor a longer
  // neighbour of kot passes for it.
  FillIndexed(list, {W("kot"), "", W("Kot"), W("kot"), W("żółw"), std::string(70, 'a')});
  const std::string input = W("kot Kot żółw ") + std::string(70, 'a') + W(" ko kota");
  RecordingView view;
  SearchRequest request;
  request.mode = SearchMode::Check;
  request.input = input;
  // Calls the entry point that returns a SearchOutcome directly, so its path and count are read
  // without first checking that there is one.
  const SearchOutcome outcome = SearchWords(request, list, view);
  EXPECT_EQ(outcome.path, SearchPath::Index);
  EXPECT_EQ(outcome.found, 4u);
  EXPECT_EQ(view.Results(),
            (std::vector<std::string>{"kot\ttak", "Kot\ttak", "żółw\ttak",
                                      std::string(70, 'a') + "\ttak", "ko\tnie", "kota\tnie"}));
}

}  // namespace
}  // namespace literak
