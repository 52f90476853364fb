// Every batch answer is the answer of a single search: for random inputs of
// every kind on both built-in lists and a small list of our own, the batch
// gives the words, their order and count that RunSearch gives, or the same
// refusal. The own list comes twice: as a file holds it (CR LF breaks, which
// the index does not take: always scanned) and in the stored form with its
// index built in memory, as a batch has it once the build is done.
#include "batch_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "background_index.h"
#include "cp1250.h"
#include "dictionary.h"
#include "embedded_resources.h"
#include "random_queries.h"
#include "recording_view.h"
#include "scramble.h"
#include "search_run.h"
#include "word_list.h"

namespace literak::find {
namespace {

enum class ListName { Own, OwnIndexed, Standard, Extended };

// A small list as a file holds it: CR LF breaks, an empty line, a duplicate,
// a word longer than the index keeps in columns.
std::unique_ptr<WordList> OwnList(const std::string& line_break = "\r\n") {
  std::string text;
  for (const char* word : {"kot", "kąt", "Kot", "tok", "kit", "kota", "dom", "dym", "AAB", "ABB",
                           "BAA", "", "źdźbło", "radość", "ość", "kot", "żółw", "Żółw", "?"})
    text += UnscrambleWord(cp1250::FromUtf8(word).bytes) + line_break;
  std::string long_line(70, 'a');
  long_line += "ość";
  text += UnscrambleWord(long_line) + line_break;
  auto list = std::make_unique<WordList>();
  list->Take(StoredText::Owned(std::move(text)));
  return list;
}

const WordList& List(ListName name) {
  static std::map<ListName, std::unique_ptr<WordList>> lists;
  auto& list = lists[name];
  if (!list) {
    if (name == ListName::Own) {
      list = OwnList();
    } else if (name == ListName::OwnIndexed) {
      list = OwnList("\n");
      BackgroundIndex(*list).Wait();
      EXPECT_NE(list->Index(), nullptr);
    } else {
      list = std::make_unique<WordList>();
      LoadDictionary(
          *list, name == ListName::Standard ? DictionaryKind::Standard : DictionaryKind::Extended,
          EmbeddedResources());
    }
  }
  return *list;
}

struct Answer {
  std::string refusal;  // UTF-8
  std::size_t count = 0;
  std::vector<std::string> words;  // UTF-8
  bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& a) {
  out << (a.refusal.empty() ? "" : "refused: " + a.refusal) << " count " << a.count << ":";
  for (std::size_t i = 0; i < a.words.size() && i < 10; ++i) out << " " << a.words[i];
  return out;
}

// A single search, as literak-find runs one.
Answer SingleSearch(SearchMode mode, std::string_view input, const WordList& list) {
  testing::RecordingView view;
  view.record_results = false;
  RunSearch(mode, input, list, view);
  Answer answer;
  std::istringstream transcript(view.Transcript());
  for (std::string line; std::getline(transcript, line);) {
    for (const std::string prefix : {"warning: ", "message: "})
      if (line.rfind(prefix, 0) == 0) answer.refusal = line.substr(prefix.size());
  }
  if (answer.refusal.empty()) {
    answer.words = view.Results();
    answer.count = answer.words.size();
  }
  return answer;
}

struct RandomCase {
  const char* name;
  ListName list;
  SearchMode mode;
  std::size_t queries;
};

void PrintTo(const RandomCase& row, std::ostream* out) { *out << row.name; }

class BatchOnRandomInputs : public ::testing::TestWithParam<RandomCase> {};

TEST_P(BatchOnRandomInputs, AnswersAsASingleSearchDoes) {
  const WordList& list = List(GetParam().list);
  BatchAnswerer batch(GetParam().mode, list);
  std::size_t found_something = 0;
  for (const std::string& input :
       testing::RandomQueries(list, GetParam().mode, GetParam().queries, 16)) {
    Answer answer;
    const BatchAnswer given = batch.Answer(cp1250::ToUtf8(input), [&](std::string_view word) {
      answer.words.push_back(cp1250::ToUtf8(word));
    });
    answer.refusal = given.error;
    answer.count = given.count;
    // A word check's verdicts, as the single search's view shows them.
    for (std::size_t i = 0; i < given.checked.size(); ++i)
      answer.words.push_back(cp1250::ToUtf8(given.checked[i]) +
                             (given.in_list[i] ? "\ttak" : "\tnie"));
    Answer single = SingleSearch(GetParam().mode, input, list);
    if (GetParam().mode == SearchMode::Check)
      single.count = static_cast<std::size_t>(
          std::count_if(single.words.begin(), single.words.end(),
                        [](const std::string& w) { return w.ends_with("\ttak"); }));
    ASSERT_EQ(answer, single) << "input " << cp1250::ToUtf8(input);
    // Counted only, as --count asks, the same number.
    ASSERT_EQ(batch.Answer(cp1250::ToUtf8(input), nullptr).count, single.count)
        << cp1250::ToUtf8(input);
    found_something += single.count > 0;
  }
  // Half the own list's words hold capitals or signs, which no tiles lay.
  const bool few_tile_words =
      GetParam().mode == SearchMode::Rack &&
      (GetParam().list == ListName::Own || GetParam().list == ListName::OwnIndexed);
  EXPECT_GT(found_something, GetParam().queries / (few_tile_words ? 3 : 2)) << found_something;
}

#define ROWS(list, queries, big_queries)                                                     \
  RandomCase{#list "Patterns", ListName::list, SearchMode::Pattern, queries},                \
      RandomCase{#list "Groups", ListName::list, SearchMode::LetterGroupPattern, queries},   \
      RandomCase{#list "Anagrams", ListName::list, SearchMode::Anagram, queries},            \
      RandomCase{#list "Roots", ListName::list, SearchMode::Root, big_queries},              \
      RandomCase{#list "Endings", ListName::list, SearchMode::Ending, big_queries},          \
      RandomCase{#list "Racks", ListName::list, SearchMode::Rack, big_queries}, RandomCase { \
#list "Checks", ListName::list, SearchMode::Check, big_queries                           \
  }

INSTANTIATE_TEST_SUITE_P(Rows, BatchOnRandomInputs,
                         ::testing::Values(ROWS(Own, 200, 200), ROWS(OwnIndexed, 200, 200),
                                           ROWS(Standard, 300, 80), ROWS(Extended, 60, 6)),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BatchAnswer, LinesWithoutAWindows1250FormAreRefusedSayingWhy) {
  BatchAnswerer batch(SearchMode::Pattern, List(ListName::Own));
  const auto none = [](std::string_view) { ADD_FAILURE() << "searched"; };
  EXPECT_EQ(batch.Answer("k\xC4?", none).error, "the line is not valid UTF-8 (at byte 1)");
  EXPECT_EQ(batch.Answer("k?\xE2\x82\xAC\xE2\x84\x96", none).error,
            "the line holds a character that Windows-1250 has no byte for (U+2116 at byte 5)");
}

// A batch on an own list answers from the first line, by a scan, and the
// same once the index built meanwhile is attached.
TEST(BatchAnswer, AnswersAnOwnListAlikeBeforeAndAfterItsIndexArrives) {
  const auto own = OwnList("\n");
  BatchAnswerer patterns(SearchMode::Pattern, *own);
  BatchAnswerer tiles(SearchMode::Rack, *own);
  EXPECT_EQ(patterns.Answer("k?t", nullptr).count, 4u);
  EXPECT_EQ(tiles.Answer("kot?", nullptr).count, 6u);
  BackgroundIndex(*own).Wait();
  ASSERT_NE(own->Index(), nullptr);
  EXPECT_EQ(patterns.Answer("k?t", nullptr).count, 4u);
  EXPECT_EQ(tiles.Answer("kot?", nullptr).count, 6u);
}

}  // namespace
}  // namespace literak::find
