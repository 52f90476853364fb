/*
 * Looks up words in the two built-in lists through SortedLineFinder. Each line's word has to come
 * back at its own index, and words outside the extended list have to give no result. Lines are
 * stored scrambled, so a word passes through UnscrambleWord before the search.
 */
#include "sorted_line_finder.h"

#include <gtest/gtest.h>

#include <string>

#include "cp1250.h"
#include "embedded_resources.h"
#include "scramble.h"
#include "word_list.h"

namespace literak {
namespace {

class EveryLine : public ::testing::TestWithParam<DictionaryKind> {};

// The search relies on the primary key following the lists' collation;
// a word it sorts differently from the collator would be missed.
TEST_P(EveryLine, IsFoundAtItsOwnLine) {
  WordList list;
  LoadDictionary(list, GetParam(), EmbeddedResources());
  const SortedLineFinder finder(list);
  std::size_t missed = 0;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const std::string word = UnscrambleWord(list.Line(i));
    const auto found = finder.Find(word);
    // An empty result never equals an index, so a word not found and one found at another line
    // both count as missed.
    if (found == i) continue;
    if (++missed <= 20) ADD_FAILURE() << "line " << i << " \"" << cp1250::ToUtf8(word) << "\"";
  }
  EXPECT_EQ(missed, 0u);
}

INSTANTIATE_TEST_SUITE_P(BuiltInLists, EveryLine,
                         ::testing::Values(DictionaryKind::Standard, DictionaryKind::Extended),
                         [](const auto& row) {
                           return row.param == DictionaryKind::Standard ? "Standard" : "Extended";
                         });

TEST(SortedLineFinder, FindsNothingForWordsTheListLacks) {
  WordList list;
  LoadDictionary(list, DictionaryKind::Extended, EmbeddedResources());
  const SortedLineFinder finder(list);
  for (const char* word : {"", "kotx", "KOTEM", "xxxxxxxx", "\xBF\xBF\xBF", "aaaaaaaaaaaa", "0"})
    EXPECT_FALSE(finder.Find(word).has_value()) << word;
  // Without a word that is found, a finder that always gives nothing would pass.
  EXPECT_TRUE(finder.Find("kotem").has_value());
}

}  // namespace
}  // namespace literak
