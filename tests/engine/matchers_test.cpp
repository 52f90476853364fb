/*
 * Runs the matcher classes on single words, without a list or a search around them. Matches builds
 * the matcher for a mode and asks it about one word, and the table of MatchCase rows goes through
 * it twice: on the plain word with PlainKey, then on the word's stored bytes with ScrambleKey.
 * Both runs share one expected answer, so a row fails if scrambling changes the outcome. W turns
 * inputs and words into Windows-1250 first, which makes a Polish letter one byte and lets lengths
 * and positions count letters. The tests after the table build MatchRoot themselves, for long
 * inputs and for words with text behind them, and check the capital-letter mapping.
 */
#include "matchers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1250.h"
#include "polish_text.h"
#include "search_run.h"

namespace literak {
namespace {

// The key only prepares the matcher; the word is passed on as it is. The caller must therefore
// hand over a word already in the form that belongs to the key: plain for PlainKey, stored for
// ScrambleKey.
bool Matches(SearchMode mode, std::string_view input, std::string_view word, const KeyBytes& key) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point here
  // when a mode is added.
  switch (mode) {
    case SearchMode::Pattern:
      return MatchPattern(input, key).Test(word);
    case SearchMode::Anagram:
      return MatchAnagram(input, key).Test(word);
    case SearchMode::Root:
      return MatchRoot(input, key).Test(word);
    case SearchMode::Ending:
      return MatchEnding(input, key).Test(word);
    case SearchMode::LetterGroupPattern:
      return MatchLetterGroups(input, key).Test(word);
    case SearchMode::Rack:
      return MatchRack(input, key).Test(word);
    case SearchMode::Check:
      return MatchWords(input, key).Test(word);
    case SearchMode::Forms:
    case SearchMode::Base:
    case SearchMode::Meaning:
      return false;  // no matcher: answered from the word forms
  }
  // Reached only if mode holds a value outside the enumerators above; without it such a call would
  // run off the end of a function that must return a bool.
  return false;
}

struct MatchCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters that GoogleTest allows in names, which rules out blanks and hyphens.
  const char* name;
  SearchMode mode;
  std::string input;  // UTF-8
  std::string word;   // UTF-8
  bool match;
};

// Holds no state of its own; it ties the rows to the two tests below, and each row runs in both.
class Matcher : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matcher, AnswersOnPlainWords) {
  const auto& c = GetParam();
  EXPECT_EQ(Matches(c.mode, W(c.input), W(c.word), PlainKey), c.match);
}

// The scan tests stored lines with a matcher prepared with the key; it must
// answer exactly as the plain test does on the unscrambled word.
TEST_P(Matcher, AnswersTheSameOnStoredLines) {
  const auto& c = GetParam();
  // UnscrambleWord applied to a plain word gives the bytes a stored line holds. The input stays
  // plain, because the matcher gets the key and does its own preparing.
  const std::string stored = UnscrambleWord(W(c.word), ScrambleKey);
  EXPECT_EQ(Matches(c.mode, W(c.input), stored, ScrambleKey), c.match);
}

// Aliases for the table's second column. Forms, Base and Meaning have none: Matches returns false
// for them whatever the word is, so a row would prove nothing.
constexpr auto P = SearchMode::Pattern;
constexpr auto G = SearchMode::LetterGroupPattern;
constexpr auto A = SearchMode::Anagram;
constexpr auto R = SearchMode::Root;
constexpr auto E = SearchMode::Ending;
constexpr auto T = SearchMode::Rack;
constexpr auto C = SearchMode::Check;

// Neighbouring rows mark where a rule ends. An anagram needs the input's length and letters but
// not its repeats, so AAB gives ABB, yet not AAB itself. A rack counts tiles: ko? lays oko, the
// blank standing for the second o, but not kac, which lacks both a and c. In letter groups ? is an
// ordinary character, and 0 and 9 accept nothing. The EndingEveryPhase rows start the ending at
// offsets 1, 2 and 3, so the stored run meets different places in the key.
INSTANTIATE_TEST_SUITE_P(
    Rules, Matcher,
    ::testing::Values(
        // wildcard pattern
        MatchCase{"PatternKot", P, "k?t", "kot", true},
        MatchCase{"PatternKit", P, "k?t", "kit", true},
        MatchCase{"PatternLonger", P, "k?t", "kota", false},
        MatchCase{"PatternCase", P, "k?t", "Kot", false},
        MatchCase{"PatternShorter", P, "k?t", "kt", false},
        MatchCase{"PatternAccentDiffers", P, "?a", "ką", false},
        MatchCase{"PatternPolish", P, "ź?źbło", "źdźbło", true},
        MatchCase{"PatternLastFixedPosition", P, "?a?a", "xaya", true},
        MatchCase{"PatternLastFixedPositionDiffers", P, "?a?a", "xayb", false},
        MatchCase{"PatternOnlyQuestionMarks", P, "???", "\x01\xFF?", true},
        MatchCase{"OnlyWildcardsAnyWord", P, "???", "x-Ż", true},
        MatchCase{"SingleWildcard", P, "?", "ó", true},
        MatchCase{"FixedSecondAndFourth", P, "?a?a", "mama", true},
        MatchCase{"FixedSecondAndFourthMiss", P, "?a?a", "mamy", false},
        MatchCase{"MoreThanThirtyFixed", P, std::string(40, 'a') + "?", std::string(40, 'a') + "b",
                  true},
        MatchCase{"MoreThanThirtyFixedMiss", P, std::string(40, 'a') + "?",
                  std::string(39, 'a') + "bb", false},
        // letter groups
        MatchCase{"GroupsDom", G, "d5m", "dom", true},
        MatchCase{"GroupsDym", G, "d5m", "dym", false},
        MatchCase{"GroupsExactElsewhere", G, "d5m", "Dom", false},
        MatchCase{"GroupsLowerA", G, "1", "a", true}, MatchCase{"GroupsUpperA", G, "1", "A", true},
        MatchCase{"GroupsLowerOgonek", G, "1", "ą", true},
        MatchCase{"GroupsUpperOgonek", G, "1", "Ą", true},
        MatchCase{"GroupsPolishLowercase", G, "78", "śż", true},
        MatchCase{"GroupsXInNoGroup", G, "8", "x", false},
        MatchCase{"GroupsUpperXInNoGroup", G, "8", "X", false},
        MatchCase{"GroupsQuestionMarkIsLiteral", G, "?", "a", false},
        MatchCase{"GroupsQuestionMarkMatchesItself", G, "?", "?", true},
        MatchCase{"GroupsNoDigitsExact", G, "kot", "kot", true},
        MatchCase{"GroupsNoDigitsOther", G, "kot", "kit", false},
        MatchCase{"GroupsLongerWord", G, "4", "ko", false},
        MatchCase{"GroupsTrailingBlank", G, "d5m", "dom ", false},
        MatchCase{"GroupsZeroAcceptsNothing", G, "0", "a", false},
        MatchCase{"GroupsNineAcceptsNothing", G, "9", "9", false},
        // anagram
        MatchCase{"AnagramFewerRepeats", A, "AAB", "ABB", true},
        MatchCase{"AnagramOtherOrder", A, "AAB", "BAA", true},
        MatchCase{"AnagramNotItself", A, "AAB", "AAB", false},
        MatchCase{"AnagramForeignLetter", A, "AAB", "ABC", false},
        MatchCase{"AnagramShorter", A, "AAB", "AB", false},
        MatchCase{"AnagramLonger", A, "AAB", "AABB", false},
        MatchCase{"AnagramCase", A, "kot", "Tok", false},
        MatchCase{"AnagramPolish", A, "kąt", "tąk", true},
        MatchCase{"AnagramEmptyInputNone", A, "", "", false},
        // root
        MatchCase{"RootBA", R, "AB", "BA", true}, MatchCase{"RootCAB", R, "AB", "CAB", true},
        MatchCase{"RootAXB", R, "AB", "AXB", true}, MatchCase{"RootItself", R, "AB", "AB", true},
        MatchCase{"RootABBA", R, "AB", "ABBA", true}, MatchCase{"RootAC", R, "AB", "AC", false},
        MatchCase{"RootA", R, "AB", "A", false},
        MatchCase{"RootDistinctOnly", R, "AAB", "AB", true},
        MatchCase{"RootPolishAccents", R, "ż", "żaba", true},
        MatchCase{"RootAccentDiffers", R, "z", "żaba", false},
        MatchCase{"RootLateLetter", R, "ab", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxab", true},
        MatchCase{"RootEmptyInputAll", R, "", "cokolwiek", true},
        // ending
        MatchCase{"EndingRadosc", E, "ość", "radość", true},
        MatchCase{"EndingItself", E, "ość", "ość", true},
        MatchCase{"EndingOsci", E, "ość", "ości", false},
        MatchCase{"EndingShorter", E, "ość", "ść", false},
        MatchCase{"EndingEveryPhase1", E, "ab", "xab", true},
        MatchCase{"EndingEveryPhase2", E, "ab", "xxab", true},
        MatchCase{"EndingEveryPhase3", E, "ab", "xxxab", true},
        MatchCase{"EndingEmptyInputAll", E, "", "kot", true},
        // tiles
        MatchCase{"RackSameLetters", T, "kot", "tok", true},
        MatchCase{"RackFewerLetters", T, "kot", "ok", true},
        MatchCase{"RackLetterTwiceFromOneTile", T, "kot", "kok", false},
        MatchCase{"RackRepeatedTiles", T, "aa", "aa", true},
        MatchCase{"RackThreeFromTwo", T, "aa", "aaa", false},
        MatchCase{"RackBlankForMissingLetter", T, "ko?", "koc", true},
        MatchCase{"RackBlankForSecondCopy", T, "ko?", "oko", true},
        MatchCase{"RackOneBlankOneLetter", T, "ko?", "kac", false},
        MatchCase{"RackOnlyBlanks", T, "??", "źź", true},
        MatchCase{"RackLongerThanTiles", T, "??", "kot", false},
        MatchCase{"RackFoldsCapitals", T, "KĄT", "kąt", true},
        MatchCase{"RackAccentIsOtherLetter", T, "kat", "kąt", false},
        MatchCase{"RackWordWithCapital", T, "???", "Kot", false},
        MatchCase{"RackWordWithV", T, "???", "vat", false},
        MatchCase{"RackWordWithHyphen", T, "????", "a-b", false},
        MatchCase{"RackRefusedInputLaysNothing", T, "ko5", "ko", false},
        MatchCase{"RackPolishLetters", T, "żółw", "żółw", true},
        // word check
        MatchCase{"CheckOneWord", C, "kot", "kot", true},
        MatchCase{"CheckAnyOfSeveral", C, "pies  kot ", "kot", true},
        MatchCase{"CheckCaseCounts", C, "kot", "Kot", false},
        MatchCase{"CheckWholeWordOnly", C, "kot", "kotek", false},
        MatchCase{"CheckNoEmptyWord", C, "kot  pies", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The input is the 70 bytes from 0x21 to 0x66, each once. They are plain ASCII, so they need no
// conversion by W.
TEST(MatchRoot, MoreThanSixtyFourDistinctInputBytes) {
  std::string input;
  for (int b = 0x21; b < 0x21 + 70; ++b) input += static_cast<char>(b);
  // The reversed input starts with 0x66, the letter f, and the added ! is a second copy of 0x21.
  // The word is thus one byte longer than the input and still holds all its letters.
  const std::string shuffled = std::string(input.rbegin(), input.rend()) + "!";
  EXPECT_TRUE(MatchRoot(input).Test(shuffled));
  // Cutting the first byte removes the only f. The other 69 letters are still there, so the
  // matcher has to notice a single absent letter among 70.
  EXPECT_FALSE(MatchRoot(input).Test(shuffled.substr(1)));
  // Called without a key, UnscrambleWord must use the same one as the ScrambleKey given to the
  // matcher on the next line, or the two would not fit.
  const std::string stored = UnscrambleWord(shuffled);
  EXPECT_TRUE(MatchRoot(input, ScrambleKey).Test(stored));
}

// In a dictionary the bytes after a word are its break and the next lines.
// Tested in whole 16-byte blocks, a word must not borrow letters from them,
// whether it ends inside its first block, on a block's edge or in a later one.
TEST(MatchRoot, IgnoresTheTextAfterTheWordWhenReadingWholeBlocks) {
  struct Case {
    std::string word;
    bool match;
  };
  // Fourteen filler letters put the next two at offsets 14 and 15, the end of the first 16-byte
  // block, and a third at offset 16, the start of the second.
  const std::string x14(14, 'x');
  // The false rows lack one letter that the following text would supply: ktx ends inside its first
  // block, fourteen x and kt end exactly on the edge, and twenty-eight x and kt end at offset 29,
  // inside the second block.
  const std::vector<Case> cases = {
      {"ktx", false},
      {"kto", true},
      {x14 + "kt", false},
      {x14 + "k" + "o" + "t", true},
      {x14 + "ko", false},
      {x14 + "ko" + "t", true},
      {x14 + "kotx", true},
      {x14 + x14 + "kt", false},
      {"t" + x14 + "x" + "ko", true},  // letters on both sides of the block edge
  };
  // Both matchers are built once and reused for all cases, so an answer must not depend on the
  // word tested before.
  const MatchRoot plain("kot");
  const MatchRoot stored("kot", ScrambleKey);
  // Sixty bytes of k, o and t. After ktx and its line break, the first block still has room for
  // twelve of them, enough to complete the word wrongly if they were counted.
  std::string following;
  for (int i = 0; i < 20; ++i) following += "kot";
  for (const Case& c : cases) {
    // Scrambled in one piece, the following bytes hold every letter of the
    // input at every key phase the word's blocks compare them with.
    const std::string text = UnscrambleWord(c.word + "\n" + following);
    // Covers the word alone but points into text, so text must stay alive and unchanged until the
    // stored matcher has answered.
    const std::string_view line(text.data(), c.word.size());
    EXPECT_EQ(plain.Test(c.word), c.match) << c.word;
    // The second argument is the size of the whole text, not of the line: it tells the matcher
    // that bytes exist beyond the word, which is what lets it work in whole blocks here.
    EXPECT_EQ(stored.Test(line, text.size()), c.match) << c.word;
  }
}

TEST(UpperCaseCp1250, MapsPolishAndAsciiLettersOnly) {
  // The two strings list the same letters in the same order, one byte each after W, so equal
  // positions form a pair. A letter added to one must be added to the other at the same place.
  const std::string lower = W("aząćęłńóśźż");
  const std::string upper = W("AZĄĆĘŁŃÓŚŹŻ");
  for (std::size_t i = 0; i < lower.size(); ++i)
    EXPECT_EQ(UpperCaseCp1250(static_cast<std::uint8_t>(lower[i])),
              static_cast<std::uint8_t>(upper[i]));
  // Bytes that must come back unchanged: a capital, a digit, a question mark, and 165, which is
  // the capital Ą in Windows-1250.
  for (std::uint8_t b :
       {std::uint8_t{'A'}, std::uint8_t{'5'}, std::uint8_t{'?'}, std::uint8_t{165}})
    EXPECT_EQ(UpperCaseCp1250(b), b);
}

}  // namespace
}  // namespace literak
