// The window's buttons and the kinds of search they start.
#include <gtest/gtest.h>

#include <set>

#include "SearchButtons.h"
#include "SearchCommands.h"
#include "cp1250.h"
#include "recording_view.h"
#include "scramble.h"

namespace {

using literak::SearchMode;

TEST(SearchButtons, EachButtonNamesItsKind) {
  EXPECT_EQ(SearchModeOfButton("btnSzukaj"), SearchMode::Pattern);
  EXPECT_EQ(SearchModeOfButton("btnAnagram"), SearchMode::Anagram);
  EXPECT_EQ(SearchModeOfButton("btnRdzen"), SearchMode::Root);
  EXPECT_EQ(SearchModeOfButton("btnKoncowka"), SearchMode::Ending);
  EXPECT_EQ(SearchModeOfButton("btnUluzSam"), SearchMode::LetterGroupPattern);
  EXPECT_EQ(SearchModeOfButton("btnZLiter"), SearchMode::Rack);
  EXPECT_EQ(SearchModeOfButton("btnSprawdz"), SearchMode::Check);
  // A button that starts no search gives an empty optional and does not fall back to some default
  // kind.
  EXPECT_EQ(SearchModeOfButton("btnKoniec"), std::nullopt);
}

// Each row of the searches' table names a kind the engine has, and its
// button, item and shortcut are its own.
TEST(SearchCommandTable, EachRowIsItsOwnKindNamesAndShortcut) {
  std::set<std::string_view> buttons, items;
  std::set<int> digits;
  std::set<SearchMode> modes;
  for (const SearchCommand& command : SearchCommands()) {
    const auto mode = SearchModeOfButton(command.button);
    ASSERT_TRUE(mode) << command.button;
    EXPECT_TRUE(modes.insert(*mode).second) << command.button;
    EXPECT_TRUE(buttons.insert(command.button).second) << command.button;
    EXPECT_TRUE(items.insert(command.item).second) << command.item;
    EXPECT_TRUE(digits.insert(command.digit).second) << command.item;
    EXPECT_TRUE(command.digit >= 1 && command.digit <= 9) << command.item;
    EXPECT_FALSE(command.tip.empty()) << command.button;
    EXPECT_NE(command.text.find('&'), std::string_view::npos) << command.item;
  }
}

class ButtonSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text;
    for (const char* word : {"kot", "tok", "kotek"})
      text += literak::UnscrambleWord(cp1250::FromUtf8(word).bytes) + "\n";
    list_.Take(literak::StoredText::Owned(std::move(text)));
  }
  literak::WordList list_;
  literak::testing::RecordingView view_;
};

TEST_F(ButtonSearch, RunsTheKindOfTheButton) {
  RunButtonSearch("btnAnagram", "kot", {}, list_, view_, [] { return std::int64_t{0}; });
  EXPECT_EQ(view_.Results(), std::vector<std::string>{"tok"});
}

// The tiles search orders by points unless the user chose another order;
// any search sorted by points shows them.
TEST(ButtonRequest, TakesTheKindsOwnOrderUnlessOneWasChosen) {
  using literak::SortOrder;
  const auto rack = ButtonRequest(SearchMode::Rack, "kot", {});
  EXPECT_EQ(rack.sort, SortOrder::Points);
  EXPECT_TRUE(rack.points);
  // A chosen order replaces the sort alone: the tiles search still shows points when sorted by
  // length.
  const auto rack_by_length = ButtonRequest(SearchMode::Rack, "kot", {{}, SortOrder::Length});
  EXPECT_EQ(rack_by_length.sort, SortOrder::Length);
  EXPECT_TRUE(rack_by_length.points);
  // With no order chosen a root search keeps the list's order and shows no points, while the range
  // 3 to 5 passes through unchanged.
  const auto root = ButtonRequest(SearchMode::Root, "kot", {{3, 5}, std::nullopt});
  EXPECT_EQ(root.sort, SortOrder::List);
  EXPECT_FALSE(root.points);
  EXPECT_EQ(root.length, (literak::LengthRange{3, 5}));
  EXPECT_TRUE(ButtonRequest(SearchMode::Ending, "ość", {{}, SortOrder::Points}).points);
}

TEST_F(ButtonSearch, NameOfNoSharedButtonStartsNothing) {
  // "Szukaj wyrazów" has a handler of its own; it never arrives here.
  for (const char* name : {"btnSzukaj", "btnKoniec"}) {
    literak::testing::RecordingView view;
    RunButtonSearch(name, "kot", {}, list_, view, [] { return std::int64_t{0}; });
    EXPECT_EQ(view.Transcript(), "status 1: \n") << name;
  }
}

}  // namespace
