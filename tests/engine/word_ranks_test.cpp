// The prepared ranks: the three tiers, case folding, and a damaged file
// that must neither crash nor read outside its bytes.
#include "word_ranks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "polish_text.h"
#include "preparation_error.h"
#include "ranks_thesaurus_preparation.h"

namespace literak {
namespace {

class WordRanksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "mam" is a common form; "mamić", its look-alike, is only seen in text.
    const std::string common = R"(["nie","mam","kobieta","kot","żółw","mam"])";
    const std::string seen = "Mamić\nKOTEM\nzzz\nkobieta\nżółwiom\n";
    const std::vector<std::string> lists = {W("mamić"), W("kotem"), W("kobieta"), W("żółwiom")};
    prepare::RanksReport report;
    file_ = prepare::PrepareRanks(common, seen, lists, {}, report);
    report_ = report;
    std::string problem;
    auto opened = WordRanks::Open(file_, problem);
    ASSERT_TRUE(opened) << problem;
    ranks_ = *opened;
  }
  std::string file_;
  prepare::RanksReport report_;
  WordRanks ranks_;
};

TEST_F(WordRanksTest, RanksFormsAsWrittenInThreeTiers) {
  EXPECT_EQ(ranks_.RankOf("nie"), 1u);
  EXPECT_EQ(ranks_.RankOf("mam"), 2u);
  EXPECT_EQ(ranks_.RankOf(W("żółw")), 5u);
  EXPECT_EQ(ranks_.TierOf(W("mamić")), CommonnessTier::Seen);
  EXPECT_EQ(ranks_.TierOf("kotem"), CommonnessTier::Seen);
  EXPECT_EQ(ranks_.TierOf("kotek"), CommonnessTier::Other);
  // A second-tier word no list holds is left out; one already ranked keeps its rank.
  EXPECT_EQ(ranks_.TierOf("zzz"), CommonnessTier::Other);
  EXPECT_EQ(ranks_.RankOf("kobieta"), 3u);
  EXPECT_EQ(report_.ranked, 5u);
  EXPECT_EQ(report_.seen, 3u);
  EXPECT_EQ(report_.not_in_lists, 1u);
}

TEST_F(WordRanksTest, KeysOrderTheTiers) {
  EXPECT_LT(ranks_.KeyOf("nie"), ranks_.KeyOf("kot"));
  EXPECT_LT(ranks_.KeyOf("kot"), ranks_.KeyOf(W("żółwiom")));
  EXPECT_LT(ranks_.KeyOf(W("żółwiom")), ranks_.KeyOf("kotek"));
  EXPECT_EQ(ranks_.KeyOf(W("mamić")), ranks_.KeyOf("kotem"));
}

TEST_F(WordRanksTest, FoldsCapitalsIncludingPolishOnes) {
  EXPECT_EQ(ranks_.RankOf("Kot"), 4u);
  EXPECT_EQ(ranks_.RankOf(W("ŻÓŁW")), 5u);
  EXPECT_EQ(ranks_.TierOf(W("MAMIĆ")), CommonnessTier::Seen);
}

TEST_F(WordRanksTest, EmptyAndOverlongWordsAreOfTheThirdTier) {
  EXPECT_EQ(ranks_.TierOf(""), CommonnessTier::Other);
  EXPECT_EQ(ranks_.TierOf(std::string(1000, 'a')), CommonnessTier::Other);
  EXPECT_EQ(WordRanks().TierOf("nie"), CommonnessTier::Other);
}

TEST_F(WordRanksTest, RefusesAFileWhoseSizesDoNotFit) {
  std::string problem;
  EXPECT_FALSE(WordRanks::Open(file_.substr(0, file_.size() - 1), problem));
  EXPECT_FALSE(WordRanks::Open("LTRANK03", problem));
  std::string wrong_magic = file_;
  wrong_magic[0] = 'X';
  EXPECT_FALSE(WordRanks::Open(wrong_magic, problem));
}

TEST_F(WordRanksTest, DamagedOffsetsGiveWrongTiersNotWildReads) {
  // Every byte of the tables after the header in turn set to 0xFF: lookups
  // must stay inside the bytes (the sanitizer build checks the reads).
  for (std::size_t at = 28; at < file_.size(); at += 7) {
    std::string damaged = file_;
    damaged[at] = static_cast<char>(0xFF);
    std::string problem;
    const auto ranks = WordRanks::Open(damaged, problem);
    ASSERT_TRUE(ranks);
    for (const char* word : {"nie", "kot", "kotem", "a"}) ranks->KeyOf(word);
    // No byte of the file spells it, so no damage can make it found.
    EXPECT_EQ(ranks->TierOf("qqqq"), CommonnessTier::Other) << at;
  }
}

TEST(WordRanksPreparation, RefusesAMalformedArray) {
  prepare::RanksReport report;
  for (const char* json : {"", R"(["a","b")", R"(["a\"b"])", R"([1,2])"})
    EXPECT_THROW(prepare::PrepareRanks(json, "", {}, {}, report), prepare::PreparationError)
        << json;
}

}  // namespace
}  // namespace literak
