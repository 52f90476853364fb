/*
 * Checks how ParseOptions turns a list of command-line arguments into an options value, and how it
 * refuses arguments that are wrong or do not go together. The first tests parse accepted lists and
 * compare the resulting fields, including those left at their defaults. One test walks the
 * SearchKinds table, tying the engine's kinds to the --mode names and to the Usage text. Refusals
 * are rows of BadCase run through one parameterized test, which expects a UsageError with exactly
 * the row's message. The tests share no state, so they can run in any order.
 */
#include "options.h"

#include <gtest/gtest.h>

#include "search_kinds.h"
#include "usage_error.h"

namespace literak::find {
namespace {

TEST(ParseOptions, DefaultsAreStandardPattern) {
  const auto options = ParseOptions({"k?t"});
  EXPECT_EQ(options.dict, "standard");
  EXPECT_EQ(options.mode, SearchMode::Pattern);
  EXPECT_EQ(options.input, "k?t");
  EXPECT_FALSE(options.count_only);
  EXPECT_FALSE(options.help);
}

TEST(ParseOptions, ReadsEveryOption) {
  // The "--" ends the options, so "--x" after it becomes the input; before it, an argument of that
  // form would be refused as an unknown option.
  const auto options = ParseOptions(
      {"--dict", "extended", "--mode", "groups", "--count", "--bench", "5", "--", "--x"});
  EXPECT_EQ(options.dict, "extended");
  EXPECT_EQ(options.mode, SearchMode::LetterGroupPattern);
  EXPECT_TRUE(options.count_only);
  EXPECT_EQ(options.bench_runs, 5);
  EXPECT_EQ(options.input, "--x");
  // Parsed in a call of its own because --list and --dict exclude each other, as the DictAndList
  // row below checks.
  EXPECT_EQ(ParseOptions({"--list", "moje.txt", "k?t"}).list, "moje.txt");
}

TEST(ParseOptions, BatchTakesTheModeForEveryLine) {
  const auto options = ParseOptions({"--batch", "--mode", "anagram", "--count"});
  EXPECT_TRUE(options.batch);
  EXPECT_EQ(options.mode, SearchMode::Anagram);
  // The input is tested for presence, not compared with a string: with --batch the inputs come
  // from standard input, so an INPUT argument is left unset.
  EXPECT_FALSE(options.input);
  EXPECT_STREQ(ModeName(options.mode), "anagram");
}

TEST(ParseOptions, ReadsTheWordGameOptions) {
  const auto options =
      ParseOptions({"--mode", "rack", "--points", "--sort", "points", "--length", "2-7", "kot??"});
  EXPECT_EQ(options.mode, SearchMode::Rack);
  EXPECT_TRUE(options.points);
  EXPECT_EQ(options.sort, SortOrder::Points);
  // The parentheses around the braced value are needed, because the preprocessor would otherwise
  // split the macro's arguments at the comma inside the braces.
  EXPECT_EQ(options.length, (LengthRange{2, 7}));
  EXPECT_EQ(ParseOptions({"--sort", "length", "k?t"}).sort, SortOrder::Length);
  EXPECT_EQ(ParseOptions({"--sort", "list", "k?t"}).sort, SortOrder::List);
  // A single number sets both ends of the range, so "7" gives 7 to 7, meaning exactly seven
  // letters.
  EXPECT_EQ(ParseOptions({"--length", "7", "k?t"}).length, (LengthRange{7, 7}));
  EXPECT_TRUE(ParseOptions({"k?t"}).length.IsAny());
  EXPECT_EQ(ParseOptions({"--mode", "check", "kot"}).mode, SearchMode::Check);
}

// Every kind of the engine's table has its --mode, and --help names it.
TEST(ParseOptions, EveryKindOfTheTableIsAMode) {
  // Looping over the table covers a newly added kind without a change here, and fails if the
  // parser or the help text was not extended with it.
  for (const SearchKind& kind : SearchKinds()) {
    // Meaning has options of its own and is run apart from the other kinds.
    if (kind.mode == SearchMode::Meaning)
      EXPECT_TRUE(ParseOptions({"--mode", std::string(kind.name), "x"}).meaning);
    else
      EXPECT_EQ(ParseOptions({"--mode", std::string(kind.name), "x"}).mode, kind.mode);
    // The spaces around the name make it match as a whole word after an indent: "rack" is looked
    // up as two spaces, "rack" and one space, so a longer word that merely contains it does not
    // count. The name is printed on failure to show which kind lacks its help line.
    EXPECT_NE(Usage().find("  " + std::string(kind.name) + " "), std::string::npos) << kind.name;
  }
}

// Help and version requests must parse without an INPUT and without throwing.
TEST(ParseOptions, HelpAndVersion) {
  EXPECT_TRUE(ParseOptions({"-h"}).help);
  EXPECT_TRUE(ParseOptions({"--help"}).help);
  EXPECT_TRUE(ParseOptions({"--version"}).version);
  // After "--" they are inputs like any other.
  EXPECT_EQ(ParseOptions({"--", "-h"}).input, "-h");
  // A lone "-" is no option.
  EXPECT_EQ(ParseOptions({"-"}).input, "-");
}

struct BadCase {
  // Also becomes the last part of the test's name, so it must be unique among the rows and hold
  // only characters that GoogleTest accepts there, such as letters and digits.
  const char* name;
  std::vector<std::string> args;
  // The complete expected message, so rewording an error in the parser means changing its row too.
  const char* error;
};
// Names the row in test listings instead of dumping its bytes.
void PrintTo(const BadCase& row, std::ostream* out) { *out << row.name; }

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedWithAMessage) {
  try {
    ParseOptions(GetParam().args);
    // Reached only when ParseOptions returns normally; without it, a wrongly accepted row would
    // pass unnoticed. An exception of another type is not caught below, and GoogleTest reports it
    // as a failure.
    ADD_FAILURE() << "accepted";
  } catch (const UsageError& error) {
    // Compares the characters of the two C strings; EXPECT_EQ would compare their addresses.
    EXPECT_STREQ(error.what(), GetParam().error);
  }
}

// The --bench rows include forms a lenient number parser would let through: "5x" has trailing
// text, " 2" a leading blank, "+2" a sign, and 99999999999 does not fit a 32-bit int. Messages
// quote the argument unchanged, hence the two spaces before the 2 in BenchBlank. In
// LengthNegative, "-3" is taken as the value of --length, not as an unknown option. Some
// conflicting pairs are given in either order, as in BatchWithDump and BatchWithBench, so a
// conflict must be found whichever option comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(
        BadCase{"UnknownMode", {"--mode", "fuzzy"}, "unknown mode: fuzzy"},
        BadCase{"MissingValue", {"--dict"}, "--dict needs a value"},
        BadCase{"BenchZero", {"--bench", "0"}, "--bench needs a positive number, not 0"},
        BadCase{"BenchWord", {"--bench", "5x"}, "--bench needs a positive number, not 5x"},
        BadCase{"BenchBlank", {"--bench", " 2"}, "--bench needs a positive number, not  2"},
        BadCase{"BenchPlus", {"--bench", "+2"}, "--bench needs a positive number, not +2"},
        BadCase{"BenchHuge",
                {"--bench", "99999999999"},
                "--bench needs a positive number, not 99999999999"},
        BadCase{"UnknownOption", {"--fast"}, "unknown option: --fast"},
        BadCase{"UnknownShortOption", {"-x", "k?t"}, "unknown option: -x"},
        BadCase{"RepeatedDict",
                {"--dict", "standard", "--dict", "extended"},
                "--dict may be given only once"},
        BadCase{"RepeatedMode",
                {"--mode", "root", "--mode", "root", "a"},
                "--mode may be given only once"},
        BadCase{"RepeatedFlag", {"--count", "--count", "k?t"}, "--count may be given only once"},
        BadCase{"TwoInputs", {"a", "b"}, "only one INPUT may be given"},
        BadCase{"DictAndList",
                {"--list", "a.txt", "--dict", "extended", "k?t"},
                "--dict and --list cannot both be given"},
        BadCase{"DumpWithInput", {"--dump", "a"}, "--dump takes no INPUT"},
        BadCase{"BatchWithInput",
                {"--batch", "k?t"},
                "--batch reads its inputs from standard input and takes no INPUT"},
        BadCase{"BatchWithDump",
                {"--batch", "--dump"},
                "--batch cannot be combined with --dump or --bench"},
        BadCase{"BatchWithBench",
                {"--bench", "2", "--batch"},
                "--batch cannot be combined with --dump or --bench"},
        BadCase{"UnknownOrder",
                {"--sort", "alpha", "k?t"},
                "unknown order: alpha (list, points, length or common)"},
        BadCase{
            "VulgarWithoutMeaning", {"--vulgar", "k?t"}, "--vulgar applies only to --mode meaning"},
        BadCase{
            "PointsWithMeaning",
            {"--mode", "meaning", "--points", "kot"},
            "--mode meaning orders its words by group and commonness; --points, --base and --sort "
            "do not apply"},
        BadCase{
            "BaseWithMeaning",
            {"--mode", "meaning", "--base", "kot"},
            "--mode meaning orders its words by group and commonness; --points, --base and --sort "
            "do not apply"},
        BadCase{
            "LengthMissingMax",
            {"--length", "3-", "k?t"},
            "--length needs a number of letters N or a range MIN-MAX (from 1, MIN <= MAX), not 3-"},
        BadCase{
            "LengthNegative",
            {"--length", "-3", "k?t"},
            "--length needs a number of letters N or a range MIN-MAX (from 1, MIN <= MAX), not -3"},
        BadCase{"LengthHuge",
                {"--length", "99999999999999999999999", "k?t"},
                "--length needs a number of letters N or a range MIN-MAX (from 1, MIN <= MAX), not "
                "99999999999999999999999"},
        BadCase{"SortWithDump",
                {"--dump", "--sort", "points"},
                "--sort cannot be combined with --dump, which searches nothing"},
        BadCase{"LengthWithDump",
                {"--length", "3", "--dump"},
                "--length cannot be combined with --dump, which searches nothing"},
        BadCase{"PointsForCheck",
                {"--mode", "check", "--points", "kot"},
                "--points does not apply to --mode check, which answers each word of INPUT in its "
                "order"},
        BadCase{"LengthForCheck",
                {"--mode", "check", "--length", "3", "kot"},
                "--length does not apply to --mode check, which answers each word of INPUT in its "
                "order"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak::find
