// literak-find's order by commonness and its search by meaning, as
// processes on the built-in lists: a batch orders as a single search does,
// and the search by meaning answers, notes and refuses as it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "find_process.h"

namespace {

using literak::find::testing::Launch;
using literak::find::testing::RunFind;

// A last line without a break still counts, and a final break adds no empty entry: "a\nb\n" gives
// two lines and "" gives none. The tests rely on this when they count answers or ask for an empty
// result.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct OrderCase {
  const char* name;
  std::vector<std::string> args;
  const char* input;
};

void PrintTo(const OrderCase& row, std::ostream* out) { *out << row.name; }

class CommonOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CommonOrder, BatchOrdersAsASingleSearchAndNotAsTheList) {
  std::vector<std::string> args = GetParam().args;
  // Both runs start from this one argument list, so they differ only in how the input arrives: as
  // the last argument, or as a line of standard input.
  args.insert(args.end(), {"--sort", "common"});
  std::vector<std::string> single_args = args;
  single_args.push_back(GetParam().input);
  const auto single = RunFind(single_args);
  ASSERT_EQ(single.exit_code, 0) << single.err;
  const std::vector<std::string> words = Lines(single.out);

  std::vector<std::string> batch_args = args;
  batch_args.push_back("--batch");
  Launch launch;
  // One input line brings one JSON object, so the whole of standard output can be parsed as a
  // single document below.
  launch.input = std::string(GetParam().input) + "\n";
  const auto batch = RunFind(batch_args, launch);
  ASSERT_EQ(batch.exit_code, 0) << batch.err;
  const auto json = nlohmann::json::parse(batch.out);
  // The vectors compare element by element, so a right set of words in a wrong order fails too.
  EXPECT_EQ(json["words"].get<std::vector<std::string>>(), words);

  // The same words as in list order, in another order.
  std::vector<std::string> list_args = GetParam().args;
  list_args.push_back(GetParam().input);
  std::vector<std::string> listed = Lines(RunFind(list_args).out);
  // If --sort did nothing, the single search and the batch would still agree with each other; this
  // line is what catches that.
  EXPECT_NE(listed, words);
  // Sorting both sides takes the order out of the comparison. A word lost, added or given twice by
  // the sorted search still shows as a difference.
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> sorted = words;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(listed, sorted);
}

// A row needs an input with several answers whose order by commonness differs from the list's
// order. With one answer the two orders are the same and the EXPECT_NE above fails.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CommonOrder,
    ::testing::Values(OrderCase{"StandardPattern", {"--dict", "standard"}, "?o????a"},
                      OrderCase{"ExtendedPattern", {"--dict", "extended"}, "k??"},
                      OrderCase{"ExtendedEndingWithLength",
                                {"--dict", "extended", "--mode", "ending", "--length", "6"},
                                "ość"},
                      OrderCase{"StandardRoot", {"--dict", "standard", "--mode", "root"}, "kot"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Meaning, AnswersWithGroupsAndCountsOnStandardError) {
  const auto r = RunFind({"--dict", "standard", "--mode", "meaning", "kot ?????"});
  EXPECT_EQ(r.exit_code, 0);
  const std::vector<std::string> lines = Lines(r.out);
  // With no lines the loop below would check nothing and the test would pass on an empty answer.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    const auto tab = line.find('\t');
    // The position is used as an iterator offset just below, so a line without a tab has to end
    // the test here.
    ASSERT_NE(tab, std::string::npos) << line;
    // Five letters, as the pattern asks: UTF-8 bytes that start a character.
    const auto letters =
        std::count_if(line.begin(), line.begin() + static_cast<long>(tab),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    // Continuation bytes have the form 10xxxxxx and are not counted: ą is C4 85, where C4 counts
    // and 85 does not, so it makes one letter.
    EXPECT_EQ(letters, 5) << line;
  }
  // The count goes to standard error, which leaves standard output with nothing but answer lines;
  // the loop above would fail on a line without a tab.
  EXPECT_NE(r.err.find("Znaleziono"), std::string::npos) << r.err;
}

TEST(Meaning, AnUnknownClueIsNotedAndNotAnError) {
  const auto r = RunFind({"--dict", "standard", "--mode", "meaning", "xyzzy ?????"});
  // The input is well formed, so this is an empty result and not a refusal; the note on standard
  // error is what tells the two apart.
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("Brak tego wyrazu w słowniku synonimów"), std::string::npos) << r.err;
}

TEST(Meaning, RefusesBadInputAloneAndInlineInABatch) {
  for (const char* input : {"", "123", "kot abc"}) {
    // The "--" ends the options, so whatever follows is taken as the input, the empty string
    // included.
    const auto r = RunFind({"--dict", "standard", "--mode", "meaning", "--", input});
    EXPECT_EQ(r.exit_code, 1) << input;
    EXPECT_EQ(r.out, "") << input;
  }
  Launch launch;
  // The refused line comes first, which shows that the batch goes on to answer the line after it.
  launch.input = "123\nkot ???\n";
  const auto batch = RunFind({"--dict", "standard", "--mode", "meaning", "--batch"}, launch);
  // In a batch a refusal is reported in that line's object, so the exit code stays 0 where the
  // same input alone gives 1.
  EXPECT_EQ(batch.exit_code, 0);
  const std::vector<std::string> lines = Lines(batch.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(nlohmann::json::parse(lines[0]).contains("error"));
  EXPECT_FALSE(nlohmann::json::parse(lines[1]).contains("error"));
  // "relations" runs parallel to "words", one group for each word at the same index.
  EXPECT_EQ(nlohmann::json::parse(lines[1])["words"].size(),
            nlohmann::json::parse(lines[1])["relations"].size());
}

// The words of a single search by meaning, each with its group, and those
// of the batch's "words" and "relations": the same, in the same order.
// --vulgar reaches both: it adds words the thesaurus labels vulgar and
// changes nothing else.
TEST(Meaning, TheBatchAnswersAsASingleSearchAndBothKeepVulgarWordsWhenAsked) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // Index 0 holds the answers without --vulgar and index 1 those with it; the loop fills both, and
  // they are compared after it.
  Pairs answers[2];
  for (const bool vulgar : {false, true}) {
    std::vector<std::string> args = {"--dict", "standard", "--mode", "meaning"};
    if (vulgar) args.push_back("--vulgar");
    std::vector<std::string> single_args = args;
    single_args.push_back("pijak");
    const auto single = RunFind(single_args);
    ASSERT_EQ(single.exit_code, 0) << single.err;
    Pairs& words = answers[vulgar ? 1 : 0];
    for (const std::string& line : Lines(single.out)) {
      const auto tab = line.find('\t');
      ASSERT_NE(tab, std::string::npos) << line;
      // The line is split at its first tab, with the word before it and the group after it.
      words.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    args.push_back("--batch");
    Launch launch;
    launch.input = "pijak\n";
    const auto batch = RunFind(args, launch);
    ASSERT_EQ(batch.exit_code, 0) << batch.err;
    const auto json = nlohmann::json::parse(batch.out);
    const auto batch_words = json["words"].get<std::vector<std::string>>();
    const auto relations = json["relations"].get<std::vector<std::string>>();
    // The loop below reads both arrays by one index, so unequal lengths must stop the test first.
    ASSERT_EQ(batch_words.size(), relations.size());
    Pairs batch_pairs;
    for (std::size_t i = 0; i < batch_words.size(); ++i)
      batch_pairs.emplace_back(batch_words[i], relations[i]);
    EXPECT_EQ(batch_pairs, words) << (vulgar ? "--vulgar" : "without --vulgar");
    EXPECT_EQ(json["count"], words.size());
  }
  // Strictly more: if --vulgar changed nothing, the comparison below would hold without proving
  // anything.
  EXPECT_GT(answers[1].size(), answers[0].size());
  // Without the vulgar words, the rest in their order.
  Pairs kept;
  // Pairs are matched by word and group together. A word that --vulgar moved to another group
  // would drop out of the filtered list and make it differ from the first run.
  std::copy_if(answers[1].begin(), answers[1].end(), std::back_inserter(kept), [&](const auto& w) {
    return std::find(answers[0].begin(), answers[0].end(), w) != answers[0].end();
  });
  EXPECT_EQ(kept, answers[0]);
}

// A clue in an inflected form is taken to its base forms through the
// built-in word forms: "kotem ?????" answers as "kot ?????", alone and in
// the batch, with no note that the clue is unknown.
struct InflectedClue {
  const char* name;
  const char* dict;
  // A whole input as typed, with the pattern after the clue where the row has one.
  const char* inflected;
  const char* base;
};

class MeaningOfAnInflectedClue : public ::testing::TestWithParam<InflectedClue> {};

TEST_P(MeaningOfAnInflectedClue, AnswersAsItsBaseForm) {
  const InflectedClue& c = GetParam();
  const auto base = RunFind({"--dict", c.dict, "--mode", "meaning", c.base});
  ASSERT_EQ(base.exit_code, 0) << base.err;
  // Two empty answers would be equal, so the comparison below means something only if the base
  // form finds words.
  ASSERT_NE(base.out, "") << "the base form has related words";
  const auto inflected = RunFind({"--dict", c.dict, "--mode", "meaning", c.inflected});
  EXPECT_EQ(inflected.exit_code, 0) << inflected.err;
  EXPECT_EQ(inflected.out, base.out);
  EXPECT_EQ(inflected.err.find("Brak tego wyrazu"), std::string::npos) << inflected.err;

  Launch launch;
  // The inflected clue goes first, so lines[0] is its answer and lines[1] that of the base form.
  launch.input = std::string(c.inflected) + "\n" + c.base + "\n";
  const auto batch = RunFind({"--dict", c.dict, "--mode", "meaning", "--batch"}, launch);
  EXPECT_EQ(batch.exit_code, 0);
  const std::vector<std::string> lines = Lines(batch.out);
  ASSERT_EQ(lines.size(), 2u);
  // Only the words are compared, not the whole objects, because the two lines carry different
  // inputs.
  EXPECT_EQ(nlohmann::json::parse(lines[0])["words"], nlohmann::json::parse(lines[1])["words"]);
  EXPECT_FALSE(nlohmann::json::parse(lines[0])["words"].empty());
}

INSTANTIATE_TEST_SUITE_P(
    Clues, MeaningOfAnInflectedClue,
    ::testing::Values(InflectedClue{"InstrumentalWithAPattern", "standard", "kotem ?????",
                                    "kot ?????"},
                      InflectedClue{"PluralWithoutAPattern", "extended", "psami", "pies"},
                      InflectedClue{"GenitiveOfAFeminine", "standard", "kobiety", "kobieta"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
