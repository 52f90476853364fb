/*
 * Checks that AffixRules expands Hunspell dictionary entries into the right word forms. Small rule
 * texts written in the test cover conditions, stripping, the cross product of prefixes and
 * suffixes, the flag types and the refusal of malformed rules. An entry goes through
 * SplitDicEntry, then ParseFlags, then Expand, and the result is compared as a set. The last test
 * takes a random sample of a whole dictionary, expands it both here and with Hunspell's unmunch,
 * and expects no difference; it is skipped where the dictionary or the tool is absent.
 */
#include "affix_rules.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "preparation_error.h"

namespace literak::prepare {
namespace {

namespace fs = std::filesystem;

// A small rule set of each kind: a suffix class with conditions (a letter,
// a set, a negated set), a prefix allowed in the cross product, one that is
// not, and a suffix that is not.
constexpr std::string_view kAff =
    "SET ISO8859-2\n"
    "PFX b Y 1\n"
    "PFX b 0 nie .\n"
    "PFX p N 1\n"
    "PFX p 0 prze .\n"
    "SFX a Y 3\n"
    "SFX a 0 a [^a]\n"
    "SFX a y ami [^k]y\n"
    "SFX a 0 em t\n"
    "SFX n N 1\n"
    "SFX n a y a\n";

// The flags are parsed by the same rules that expand the word, since the rules' FLAG line decides
// how the flag text is cut up. The set drops repeated forms and their order, so the tests say
// nothing about either.
std::set<std::string> Forms(const AffixRules& rules, std::string_view entry) {
  const DicEntry split = SplitDicEntry(entry);
  const auto forms = rules.Expand(split.word, rules.ParseFlags(split.flags));
  return {forms.begin(), forms.end()};
}

// A line as it stands in a .dic file and the full set of its forms, which includes the word
// itself.
struct ExpandCase {
  const char* name;
  const char* entry;
  std::set<std::string> forms;
};

// Shows the case by its name in GoogleTest's messages.
void PrintTo(const ExpandCase& c, std::ostream* os) { *os << c.name; }

class Expansion : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(Expansion, GivesTheFormsHunspellGives) {
  const AffixRules rules = AffixRules::Parse(kAff);
  EXPECT_EQ(Forms(rules, GetParam().entry), GetParam().forms);
}

// Conditions are tested on the word before anything is stripped. "ryby/a" takes "a" as it does not
// end in "a", and "ami" replaces its "y" because "b" is not "k"; "kiky" fails that second
// condition and gives only "kikya". In "lata/nb" the suffix class has N, so "nie" joins "lata" but
// not "laty". "a/n" would lose its only letter, so the rule does not apply.
INSTANTIATE_TEST_SUITE_P(
    SmallRules, Expansion,
    ::testing::Values(
        ExpandCase{"NoFlags", "kot", {"kot"}},
        ExpandCase{"SuffixConditionOnOneLetter", "kot/a", {"kot", "kota", "kotem"}},
        ExpandCase{"NegatedSetRefuses", "kura/a", {"kura"}},
        ExpandCase{"StripAndSet", "ryby/a", {"ryby", "rybya", "rybami"}},
        ExpandCase{"NegatedSetBeforeStrip", "kiky/a", {"kiky", "kikya"}},
        ExpandCase{
            "CrossProduct", "kot/ab", {"kot", "kota", "kotem", "niekot", "niekota", "niekotem"}},
        ExpandCase{"NoCrossForThePrefix", "kot/ap", {"kot", "kota", "kotem", "przekot"}},
        ExpandCase{"NoCrossForTheSuffix", "lata/nb", {"lata", "laty", "nielata"}},
        ExpandCase{"EscapedSlash", "a\\/b/b", {"a/b", "niea/b"}},
        ExpandCase{"StripLongerThanWordRefused", "a/n", {"a"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FlagTypes, LongAndNumberFlagsNameTheirClasses) {
  // With FLAG long two characters make one flag, so "AaBb" names two classes. The entry with "Bb"
  // alone shows that a flag picks its own class and not the other.
  const AffixRules long_flags =
      AffixRules::Parse("FLAG long\nSFX Aa Y 1\nSFX Aa 0 y .\nSFX Bb Y 1\nSFX Bb 0 u .\n");
  EXPECT_EQ(Forms(long_flags, "kot/AaBb"), (std::set<std::string>{"kot", "koty", "kotu"}));
  EXPECT_EQ(Forms(long_flags, "kot/Bb"), (std::set<std::string>{"kot", "kotu"}));
  // With FLAG num the flags are numbers parted by commas, of differing lengths: "12,345" is 12 and
  // 345.
  const AffixRules numbers =
      AffixRules::Parse("FLAG num\nSFX 12 Y 1\nSFX 12 0 y .\nSFX 345 Y 1\nSFX 345 0 u .\n");
  EXPECT_EQ(Forms(numbers, "kot/12,345"), (std::set<std::string>{"kot", "koty", "kotu"}));
  EXPECT_EQ(Forms(numbers, "kot/345"), (std::set<std::string>{"kot", "kotu"}));
}

// In turn: a flag type that is refused, a class that announces two rules and has one, a count that
// is not a number, a set without its closing bracket, and a rule whose class differs from that of
// the header above it.
TEST(Parse, RefusesMalformedRules) {
  EXPECT_THROW(AffixRules::Parse("FLAG UTF-8\n"), PreparationError);
  EXPECT_THROW(AffixRules::Parse("SFX a Y 2\nSFX a 0 y .\n"), PreparationError);
  EXPECT_THROW(AffixRules::Parse("SFX a Y x\n"), PreparationError);
  EXPECT_THROW(AffixRules::Parse("SFX a Y 1\nSFX a 0 y [ab\n"), PreparationError);
  EXPECT_THROW(AffixRules::Parse("SFX a Y 1\nSFX b 0 y .\n"), PreparationError);
}

// Binary mode leaves the bytes as they are, which matters for text that is not UTF-8. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The installed hunspell-pl expanded by Hunspell's own unmunch and by the
// expander, on a random sample of its entries: the same set of forms.
TEST(AgainstUnmunch, ARandomSampleOfTheInstalledDictionaryExpandsAlike) {
  // LITERAK_HUNSPELL_DIC names another dictionary (its .aff beside it),
  // such as the one the built-in data were prepared from.
  const char* other = getenv("LITERAK_HUNSPELL_DIC");
  const fs::path dic = other != nullptr ? other : "/usr/share/hunspell/pl_PL.dic";
  const fs::path aff = fs::path(dic).replace_extension(".aff");
  // The shell returns a non-zero status when unmunch is not on the PATH, and the test is then
  // skipped, not failed.
  if (!fs::exists(dic) || !fs::exists(aff) || system("command -v unmunch >/dev/null") != 0)
    GTEST_SKIP() << "needs hunspell-pl and unmunch (hunspell-tools, in scripts/setup)";
  const AffixRules rules = AffixRules::Parse(ReadAll(aff));
  std::vector<std::string> entries;
  {
    std::istringstream lines(ReadAll(dic));
    std::string line;
    std::getline(lines, line);  // the entry count
    while (std::getline(lines, line))
      if (!line.empty()) entries.push_back(line);
  }
  // Stops when the dictionary was read badly or is a small one: a sample from it would prove
  // little.
  ASSERT_GT(entries.size(), 100000u);
  const unsigned seed = std::random_device{}();
  // A failure prints the seed, without which a random sample could not be drawn again.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::shuffle(entries.begin(), entries.end(), random);
  // LITERAK_UNMUNCH_SAMPLE asks for another number of entries.
  const char* sample_size = getenv("LITERAK_UNMUNCH_SAMPLE");
  // The entries are already shuffled, so keeping the first ones gives a random sample. The minimum
  // keeps resize from adding empty entries when the dictionary has fewer than were asked for.
  entries.resize(std::min<std::size_t>(
      entries.size(), sample_size != nullptr ? std::stoul(sample_size) : std::size_t{3000}));

  const fs::path folder = fs::temp_directory_path() / ("unmunch-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path sample = folder / "sample.dic";
  std::set<std::string> ours;
  {
    std::ofstream out(sample, std::ios::binary);
    // A .dic file starts with its entry count, here that of the sample.
    out << entries.size() << "\n";
    for (const std::string& entry : entries) {
      // unmunch gets the entry's bytes unchanged, the same bytes that are split and expanded
      // below, so both sides start from equal input.
      out << entry << "\n";
      const DicEntry split = SplitDicEntry(entry);
      for (auto& form : rules.Expand(split.word, rules.ParseFlags(split.flags)))
        ours.insert(std::move(form));
    }
  }
  // The program writes its forms to stdout, which goes to a file; its messages on stderr are
  // dropped.
  const std::string command = "unmunch " + sample.string() + " " + aff.string() +
                              " 2>/dev/null > " + (folder / "forms").string();
  ASSERT_EQ(system(command.c_str()), 0);
  std::set<std::string> theirs;
  {
    std::istringstream lines(ReadAll(folder / "forms"));
    std::string line;
    while (std::getline(lines, line))
      if (!line.empty()) theirs.insert(line);
  }
  fs::remove_all(folder);

  std::vector<std::string> only_ours, only_theirs;
  // set_difference needs both ranges sorted by the same order, which the two std::sets give.
  std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                      std::back_inserter(only_ours));
  std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(),
                      std::back_inserter(only_theirs));
  // Guards against an empty or cut output of unmunch: affixes must have given more forms than
  // there were entries.
  EXPECT_GT(theirs.size(), entries.size());
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(only_ours.empty()) << only_ours.size() << " forms only here, first "
                                 << only_ours.front();
  EXPECT_TRUE(only_theirs.empty())
      << only_theirs.size() << " forms only from unmunch, first " << only_theirs.front();
}

}  // namespace
}  // namespace literak::prepare
