// The search by meaning over a small thesaurus: the groups and their order,
// the pattern and length limits, the list's filter, vulgar and multi-word
// entries, a clue in an inflected form, and the refused inputs.
#include "meaning_search.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "open_prepared.h"
#include "polish_text.h"
#include "ranks_thesaurus_preparation.h"

namespace literak {
namespace {

// ISO-8859-2 and Windows-1250 agree on every letter used here.
const char* const kMeaningData =
    "ISO8859-2\n"
    "kot|1\n"
    "-|kocur|mruczek (pot.)|kot domowy (pojęcie podrzędne)|tygrys (pojęcie podrzędne)|kotka "
    "(pojęcie podrzędne)|ssak (pojęcie nadrzędne)|pies (antonim)\n"
    "kot domowy|1\n"
    "-|mruczek|kot (pojęcie nadrzędne)\n"
    "kotka|1\n"
    "-|kicia|kot (pojęcie nadrzędne)\n"
    "dureń|1\n"
    "-|głupek|cymbał|chuj (wulg.)\n";

// Each test gets a freshly prepared thesaurus and rank table, so changes to options_ do not reach
// the next test. options_.ranks points at the ranks_ member, which therefore has to stay in place
// as long as searches run.
class MeaningSearch : public ::testing::Test {
 protected:
  // OpenPrepared's own ASSERT only leaves that helper. The ASSERT_NO_FATAL_FAILURE around it makes
  // SetUp stop too, so no test body runs on an empty thesaurus or rank table.
  void SetUp() override {
    prepare::ThesaurusReport thesaurus_report;
    thesaurus_file_ = prepare::PrepareThesaurus(W(kMeaningData), thesaurus_report);
    ASSERT_NO_FATAL_FAILURE(OpenPrepared(thesaurus_file_, thesaurus_));
    prepare::RanksReport ranks_report;
    // tygrys more common than kotka; mruczek only seen; kocur unranked.
    ranks_file_ = prepare::PrepareRanks(R"(["tygrys","kotka","ssak"])", "mruczek\n", {"mruczek"},
                                        {}, ranks_report);
    ASSERT_NO_FATAL_FAILURE(OpenPrepared(ranks_file_, ranks_));
    options_.ranks = &ranks_;
  }

  // The list holds every single word but "kicia".
  static std::vector<bool> InTheList(const std::vector<std::string>& words) {
    // The answer is positional: flag i belongs to word i, so exactly one flag is pushed per word,
    // also for the refused one.
    std::vector<bool> held;
    for (const std::string& w : words) held.push_back(w != "kicia");
    return held;
  }

  // Flattens an answer to "word/group" strings, so that one comparison covers the words, their
  // groups and their order. Input and results are in Windows-1250, hence W around Polish letters
  // in the tests.
  std::vector<std::string> Find(std::string_view input) {
    MeaningQuery query;
    const auto refusal = ParseMeaningInput(input, thesaurus_, query);
    EXPECT_FALSE(refusal) << input;
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // above and the search is skipped here. known_ then keeps its earlier value.
    if (refusal) return {};
    const MeaningAnswer answer = FindMeaning(query, thesaurus_, options_, InTheList);
    // Kept beside the returned list because an empty list alone does not say whether the clue was
    // a headword.
    known_ = answer.clue_known;
    std::vector<std::string> out;
    for (const MeaningWord& w : answer.words)
      out.push_back(w.word + "/" + std::string(RelationGroupName(w.relation)));
    return out;
  }

  // The prepared bytes are members, so they live as long as the objects opened over them.
  std::string thesaurus_file_;
  std::string ranks_file_;
  Thesaurus thesaurus_;
  WordRanks ranks_;
  MeaningOptions options_;
  // Belongs to the latest Find; read it before calling Find again.
  bool known_ = false;
};

// The entry lists kocur before mruczek, but mruczek has been seen and kocur has no rank, so they
// change places. Broader words come between synonyms and narrower ones, and the antonym pies is
// left out.
TEST_F(MeaningSearch, GroupsByRelationMostCommonFirstWithoutAPattern) {
  EXPECT_EQ(Find("kot"),
            (std::vector<std::string>{"mruczek/synonimy", "kocur/synonimy", "ssak/szersze",
                                      "tygrys/" + W("węższe"), "kotka/" + W("węższe"),
                                      "kot domowy/" + W("węższe")}));
  EXPECT_TRUE(known_);
}

// Of the related words only kocur and kotka have five letters starting with k. The second pattern
// has ten marks, as many as "kot domowy" has characters, and still finds nothing: a pattern does
// not take entries with a blank.
TEST_F(MeaningSearch, APatternLimitsTheWordsAndDropsMultiWordEntries) {
  EXPECT_EQ(Find("kot k????"),
            (std::vector<std::string>{"kocur/synonimy", "kotka/" + W("węższe")}));
  EXPECT_EQ(Find("kot ??????????"), std::vector<std::string>{});
}

// Both limits are inclusive: ssak with 4 letters and tygrys with 6 stay, mruczek with 7 goes.
TEST_F(MeaningSearch, ALengthLimitDropsMultiWordEntriesToo) {
  options_.length = {4, 6};
  EXPECT_EQ(Find("kot"),
            (std::vector<std::string>{"kocur/synonimy", "ssak/szersze", "tygrys/" + W("węższe"),
                                      "kotka/" + W("węższe")}));
}

// kicia is the first synonym of kotka, but InTheList denies it, so only the broader word is left.
TEST_F(MeaningSearch, KeepsOnlyWordsOfTheList) {
  EXPECT_EQ(Find("kotka"), (std::vector<std::string>{"kot/szersze"}));
}

TEST_F(MeaningSearch, LeavesVulgarWordsOutUnlessAsked) {
  EXPECT_EQ(Find(W("dureń")),
            (std::vector<std::string>{W("głupek") + "/synonimy", W("cymbał") + "/synonimy"}));
  // With the option set, the entry marked (wulg.) joins the two others. Only the number is
  // checked, not its place in the order.
  options_.vulgar = true;
  EXPECT_EQ(Find(W("dureń")).size(), 3u);
}

// The whole input is looked up as one clue, so its second word is not taken for a pattern.
TEST_F(MeaningSearch, AMultiWordClueIsAHeadword) {
  EXPECT_EQ(Find("kot domowy"), (std::vector<std::string>{"mruczek/synonimy", "kot/szersze"}));
}

TEST_F(MeaningSearch, AnInflectedClueIsTakenToItsBaseForms) {
  // Without a base_forms callback an inflected clue is simply unknown; the same input is asked
  // again below with the callback set.
  EXPECT_EQ(Find("kotem ?????"), std::vector<std::string>{});
  EXPECT_FALSE(known_);
  // Returns an empty vector for a form it does not know, which stands for "no base form".
  options_.base_forms = [](std::string_view form) {
    return form == "kotem" ? std::vector<std::string>{"kot"} : std::vector<std::string>{};
  };
  EXPECT_EQ(Find("kotem ?????"),
            (std::vector<std::string>{"kocur/synonimy", "kotka/" + W("węższe")}));
  EXPECT_TRUE(known_);
  // A clue in capitals is the headword in lower case.
  EXPECT_EQ(Find("KOT ????"), (std::vector<std::string>{"ssak/szersze"}));
}

// Both answers are empty for different reasons: zebra is no headword, while kot is one but has no
// related word of a single letter.
TEST_F(MeaningSearch, AnUnknownClueIsToldFromNothingFitting) {
  EXPECT_EQ(Find("zebra"), std::vector<std::string>{});
  EXPECT_FALSE(known_);
  EXPECT_EQ(Find("kot ?"), std::vector<std::string>{});
  EXPECT_TRUE(known_);
}

struct RefusedCase {
  const char* name;
  const char* input;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one MeaningSearch already has.
class MeaningRefusal : public MeaningSearch, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MeaningRefusal, IsRefusedWithAPolishMessage) {
  MeaningQuery query;
  const auto refusal = ParseMeaningInput(GetParam().input, thesaurus_, query);
  // Stops the test before refusal is dereferenced on the next line.
  ASSERT_TRUE(refusal);
  EXPECT_FALSE(refusal->text.empty());
}

// "kot abc" is refused although "kot domowy" is accepted: a second part without a question mark
// passes only as part of a headword. In the last row the escape ends before t, which is no
// hexadecimal digit, so the input is three characters.
INSTANTIATE_TEST_SUITE_P(Inputs, MeaningRefusal,
                         ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Blank", "   "},
                                           RefusedCase{"Digits", "123"},
                                           RefusedCase{"DigitsWithPattern", "12 ???"},
                                           RefusedCase{"PatternWithoutMark", "kot abc"},
                                           RefusedCase{"PatternAlone", "?????"},
                                           RefusedCase{"ControlCharacter", "k\x01t"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak
