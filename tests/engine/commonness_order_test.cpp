// Sorting by commonness: ranked words by rank, then the words seen in
// text, then the rest, ties in list order; and the search run's sorted
// delivery with a length limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "polish_text.h"
#include "ranks_thesaurus_preparation.h"
#include "result_order.h"
#include "word_ranks.h"

namespace literak {
namespace {

WordRanks Ranks(std::string& file) {
  prepare::RanksReport report;
  // "mam" is common; "mamić", which shares its stem, only seen in text.
  // Every word is a base form but "mam" and "kury".
  file = prepare::PrepareRanks(R"(["nie","kot","mam","pies"])", "mamić\nkoc\nkura\nkury\n",
                               {W("mamić"), "koc", "kura", "kury"},
                               {"nie", "kot", "pies", W("mamić"), "koc", "kura"}, report);
  std::string problem;
  return *WordRanks::Open(file, problem);
}

std::vector<std::string> Words(const std::vector<ScoredWord>& scored) {
  std::vector<std::string> out;
  for (const ScoredWord& w : scored) out.push_back(w.word);
  return out;
}

struct OrderCase {
  const char* name;
  std::vector<std::string> list_order;
  std::vector<std::string> expected;
};

class CommonnessOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CommonnessOrder, SortsByTierThenRankTiesInListOrder) {
  std::string file;
  const WordRanks ranks = Ranks(file);
  std::vector<ScoredWord> scored;
  for (const std::string& w : GetParam().list_order) scored.push_back({W(w), std::nullopt});
  SortResults(scored, SortOrder::Common, &ranks);
  std::vector<std::string> expected;
  for (const std::string& w : GetParam().expected) expected.push_back(W(w));
  EXPECT_EQ(Words(scored), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommonnessOrder,
    ::testing::Values(
        OrderCase{
            "RanksBeforeTiers", {"zebra", "koc", "pies", "kot"}, {"kot", "pies", "koc", "zebra"}},
        // Words of one tier keep the list's order among themselves.
        OrderCase{
            "TiesInListOrder", {"zebra", "kura", "abak", "koc"}, {"kura", "koc", "zebra", "abak"}},
        // The form is ranked, not its stem: "mam" first, "mamić" only second-tier.
        OrderCase{"HomographRankedByForm", {"mamić", "mamie", "mam"}, {"mam", "mamić", "mamie"}},
        // A capitalised word is looked up in lower case, and comes after the
        // ranked words in lower case but before the second tier.
        OrderCase{
            "CapitalsAfterLowerCase", {"Kot", "koc", "pies", "kot"}, {"kot", "pies", "Kot", "koc"}},
        OrderCase{"CapitalsByRank", {"Pies", "Nie", "Kot"}, {"Nie", "Kot", "Pies"}},
        // A crossword's answer is a base form: in each tier they come first.
        OrderCase{"RankedBaseFormsFirst", {"mam", "pies", "nie"}, {"nie", "pies", "mam"}},
        OrderCase{"SeenBaseFormsFirst", {"kury", "zebra", "kura"}, {"kura", "kury", "zebra"}},
        OrderCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommonnessOrderWithoutRanks, KeepsListOrder) {
  std::vector<ScoredWord> scored = {{"zebra", std::nullopt}, {"kot", std::nullopt}};
  SortResults(scored, SortOrder::Common, nullptr);
  EXPECT_EQ(Words(scored), (std::vector<std::string>{"zebra", "kot"}));
}

TEST(CommonnessOrderOfStrings, SortsPlainWordsAlike) {
  std::string file;
  const WordRanks ranks = Ranks(file);
  std::vector<std::string> words = {"koc", "zebra", "nie", "kot"};
  SortByCommonness(words, ranks);
  EXPECT_EQ(words, (std::vector<std::string>{"nie", "kot", "koc", "zebra"}));
}

}  // namespace
}  // namespace literak
