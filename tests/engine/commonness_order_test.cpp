// Sorting by commonness: ranked words by rank, then the words seen in
// text, then the rest, ties in list order; and the search run's sorted
// delivery with a length limit.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "open_prepared.h"
#include "polish_text.h"
#include "ranks_thesaurus_preparation.h"
#include "recording_view.h"
#include "result_order.h"
#include "scramble.h"
#include "search_run.h"
#include "stored_text.h"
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
  WordRanks ranks;
  OpenPrepared(file, ranks);
  return ranks;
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
    [](const auto& row) { return std::string(row.param.name); });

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

// The search run orders by commonness as SortResults does, whichever way
// it gathers (words alone, or with points), with a length limit too.
struct RunCase {
  const char* name;
  SearchMode mode;
  const char* input;
  LengthRange length;
  bool points;
};

class CommonnessRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CommonnessRun, DeliversTheListsWordsMostCommonFirst) {
  std::string file;
  const WordRanks ranks = Ranks(file);
  const std::vector<std::string> words = {"abak", "koc", "kot",  "kura", "kury",
                                          "mam",  "nie", "pies", "Kot",  "zebra"};
  std::string text;
  for (const std::string& w : words) text += UnscrambleWord(w) + "\n";
  WordList list;
  list.Take(StoredText::Owned(std::move(text)));
  SearchRequest request;
  request.mode = GetParam().mode;
  request.input = GetParam().input;
  request.length = GetParam().length;
  request.points = GetParam().points;

  testing::RecordingView in_list_order;
  SearchWords(request, list, in_list_order);
  std::vector<ScoredWord> expected;
  // A scored result reads "word<tab>points"; the words are compared.
  const auto word_of = [](const std::string& result) {
    return W(result.substr(0, result.find('\t')));
  };
  for (const std::string& w : in_list_order.Results())
    expected.push_back({word_of(w), std::nullopt});
  SortResults(expected, SortOrder::Common, &ranks);
  ASSERT_FALSE(expected.empty());

  request.sort = SortOrder::Common;
  request.ranks = &ranks;
  testing::RecordingView by_commonness;
  SearchWords(request, list, by_commonness);
  std::vector<std::string> got;
  for (const std::string& w : by_commonness.Results()) got.push_back(word_of(w));
  EXPECT_EQ(got, Words(expected));
  EXPECT_NE(got, Words([&] {
              std::vector<ScoredWord> listed;
              for (const std::string& w : in_list_order.Results())
                listed.push_back({W(w), std::nullopt});
              return listed;
            }()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CommonnessRun,
    ::testing::Values(RunCase{"Pattern", SearchMode::Pattern, "???", {}, false},
                      RunCase{"RootWithLength", SearchMode::Root, "k", {3, 4}, false},
                      RunCase{"PatternWithPoints", SearchMode::Pattern, "????", {}, true},
                      RunCase{"RootOfMany", SearchMode::Root, "a", {}, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A view that starts a search of its own when its first word comes, as a
// window may while it handles events in a long delivery.
class SearchingView : public testing::RecordingView {
 public:
  SearchingView(const SearchRequest& inner, const WordList& list) : inner_(inner), list_(list) {}
  void AppendResult(std::string_view word) override {
    if (!searched_) {
      searched_ = true;
      SearchWords(inner_, list_, inside);
    }
    RecordingView::AppendResult(word);
  }
  testing::RecordingView inside;

 private:
  const SearchRequest& inner_;
  const WordList& list_;
  bool searched_ = false;
};

// The words held for the order are kept in storage that outlives a
// search: each search gets only its own words, in a row on one thread, one
// inside another, and on another thread.
TEST(CommonnessRunsOnOneThread, EachGetsOnlyItsOwnWords) {
  std::string file;
  const WordRanks ranks = Ranks(file);
  const std::vector<std::string> words = {"abak", "koc",  "kot", "kura",  "kury", "mam",
                                          "nie",  "pies", "Kot", "zebra", "okap", "ok"};
  std::string text;
  for (const std::string& w : words) text += UnscrambleWord(w) + "\n";
  WordList list;
  list.Take(StoredText::Owned(std::move(text)));
  const auto by_commonness = [&](SearchMode mode, const char* input) {
    SearchRequest request;
    request.mode = mode;
    request.input = input;
    request.sort = SortOrder::Common;
    request.ranks = &ranks;
    return request;
  };
  const SearchRequest all = by_commonness(SearchMode::Root, "");
  const SearchRequest four = by_commonness(SearchMode::Pattern, "????");
  const auto expected = [&](const SearchRequest& request) {
    SearchRequest in_list_order = request;
    in_list_order.sort = SortOrder::List;
    testing::RecordingView view;
    SearchWords(in_list_order, list, view);
    std::vector<ScoredWord> sorted;
    for (const std::string& w : view.Results()) sorted.push_back({w, std::nullopt});
    SortResults(sorted, SortOrder::Common, &ranks);
    return Words(sorted);
  };
  const auto found = [&](const SearchRequest& request) {
    testing::RecordingView view;
    SearchWords(request, list, view);
    return view.Results();
  };
  const std::vector<std::string> expected_all = expected(all);
  const std::vector<std::string> expected_four = expected(four);
  ASSERT_EQ(expected_all.size(), words.size());
  ASSERT_LT(expected_four.size(), expected_all.size());

  EXPECT_EQ(found(all), expected_all);
  EXPECT_EQ(found(four), expected_four);
  EXPECT_EQ(found(all), expected_all);
  SearchingView outer(four, list);
  SearchWords(all, list, outer);
  EXPECT_EQ(outer.Results(), expected_all);
  EXPECT_EQ(outer.inside.Results(), expected_four);
  EXPECT_EQ(found(four), expected_four);
  std::vector<std::string> on_other_thread;
  std::thread([&] { on_other_thread = found(all); }).join();
  EXPECT_EQ(on_other_thread, expected_all);
}

}  // namespace
}  // namespace literak
