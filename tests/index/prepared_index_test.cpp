// The prepared index answers every kind of search with the scan's words in
// the scan's order: on a small own list with the edges of each kind, and on
// both built-in lists, for random inputs and length limits. An index that
// does not belong to its list is refused.
#include "prepared_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "cp1250.h"
#include "dictionary.h"
#include "embedded_resources.h"
#include "prepared_index_builder.h"
#include "random_queries.h"
#include "recording_view.h"
#include "scramble.h"
#include "search_kinds.h"
#include "search_run.h"
#include "word_list.h"

namespace literak {
namespace {

// A stored list of `words` (UTF-8) with its prepared index, as a built-in
// list is loaded.
struct OwnList {
  std::string text;
  std::string index;
  WordList list;
  WordList split;  // the same lines without the index: the scan's reference
};

std::unique_ptr<OwnList> PreparedOwnList(const std::vector<std::string>& words) {
  auto own = std::make_unique<OwnList>();
  for (const auto& word : words) own->text += UnscrambleWord(cp1250::FromUtf8(word).bytes) + "\n";
  WordList plain;
  plain.Take(StoredText::Borrowed(own->text));
  own->index = BuildPreparedIndex(plain);
  std::string problem;
  auto prepared = PreparedIndex::Open(own->index, own->text, problem);
  EXPECT_NE(prepared, nullptr) << problem;
  own->list.TakePrepared(own->text, std::move(prepared));
  own->split.Take(StoredText::Borrowed(own->text));
  return own;
}

// What a search delivers, as UTF-8 lines, as the window and literak-find
// run it: from the prepared answers on a list that has them, by a scan on
// one that has not.
std::vector<std::string> WordsFound(const WordList& list, const SearchRequest& request) {
  testing::RecordingView view;
  SearchWords(request, list, view);
  return view.Results();
}

// Where two answers part, for a readable failure on a list of millions.
std::string FirstDifference(const std::vector<std::string>& got,
                            const std::vector<std::string>& scan) {
  std::size_t i = 0;
  while (i < got.size() && i < scan.size() && got[i] == scan[i]) ++i;
  if (i == got.size() && i == scan.size()) return "";
  return "at " + std::to_string(i) + " of " + std::to_string(got.size()) + " and " +
         std::to_string(scan.size()) + ": " + (i < got.size() ? got[i] : "(end)") +
         " but the scan " + (i < scan.size() ? scan[i] : "(end)");
}

// A view that only counts, as literak-find --count is.
class CountingView : public testing::RecordingView {
 public:
  bool WantsWords() const override { return false; }
};

// How many words a search counts for a view that only counts.
std::size_t Counted(const WordList& list, const SearchRequest& request) {
  CountingView view;
  return SearchWords(request, list, view).found;
}

SearchRequest Request(SearchMode mode, const std::string& input, LengthRange length = {}) {
  SearchRequest request;
  request.mode = mode;
  request.input = input;
  request.length = length;
  return request;
}

// Random inputs of every kind, a quarter of them with a length limit; the
// index of `list` must give exactly the lines of a scan of `split`, the same
// lines without it.
void ExpectSameAsScan(const WordList& list, const WordList& split, std::size_t per_kind,
                      std::uint32_t seed) {
  std::mt19937 random(seed);
  for (const SearchKind& kind : SearchKinds()) {
    const SearchMode mode = kind.mode;
    for (const std::string& input :
         testing::RandomQueries(list, mode, per_kind, seed + static_cast<std::uint32_t>(mode))) {
      LengthRange length;
      if (random() % 4 == 0) {
        length.min = random() % 10;
        length.max = length.min + random() % 6;
      }
      const SearchRequest request = Request(mode, input, length);
      const auto scan = WordsFound(split, request);
      ASSERT_EQ(FirstDifference(WordsFound(list, request), scan), "")
          << KindOf(mode).name << " " << cp1250::ToUtf8(input) << " length " << length.min << "-"
          << length.max;
      if (!KindOf(mode).verdicts) {
        ASSERT_EQ(Counted(list, request), scan.size())
            << "counted: " << KindOf(mode).name << " " << cp1250::ToUtf8(input);
      }
    }
  }
}

const std::vector<std::string> kOwnWords = {
    "kot",
    "kąt",
    "Kot",
    "tok",
    "kit",
    "kota",
    "kt",
    "dom",
    "Dom",
    "dym",
    "AAB",
    "ABB",
    "BAA",
    "AB",
    "AABB",
    "ABC",
    "",
    "?",
    "k?t",
    "kot",
    "ą",
    "Ą",
    "a",
    "A",
    "x",
    "źdźbło",
    "żółw",
    "żółwia",
    "zaraza",
    "rzeka",
    std::string(64, 'a'),
    std::string(64, 'a') + "b",
    std::string(65, 'a'),
    std::string(70, 'k'),
};

TEST(PreparedIndex, AnswersEachKindAsTheScanOnAnOwnList) {
  const auto own = PreparedOwnList(kOwnWords);
  ASSERT_EQ(own->list.Count(), kOwnWords.size());
  // Inputs at each kind's edges: no-match letters, the longest column
  // words and those past them, repeated tiles, blanks, a duplicate line.
  const std::vector<std::pair<SearchMode, std::string>> edges = {
      {SearchMode::Pattern, "k?t"},
      {SearchMode::Pattern, "???"},
      {SearchMode::Pattern, std::string(64, '?')},
      {SearchMode::Pattern, std::string(65, '?')},
      {SearchMode::Pattern, std::string(64, 'a') + "?"},
      {SearchMode::Pattern, "q?"},
      {SearchMode::Anagram, "tok"},
      {SearchMode::Anagram, "BBA"},
      {SearchMode::Anagram, std::string(65, 'a')},
      {SearchMode::Root, "a"},
      {SearchMode::Root, "ka"},
      {SearchMode::Root, "q"},
      {SearchMode::Root, "ąźż"},
      {SearchMode::Ending, "t"},
      {SearchMode::Ending, "ABB"},
      {SearchMode::Ending, "ab"},
      {SearchMode::Ending, "żółwia"},
      {SearchMode::Ending, "aaaa"},
      {SearchMode::Ending, "ABBB"},
      {SearchMode::LetterGroupPattern, "k1t"},
      {SearchMode::LetterGroupPattern, "11B"},
      {SearchMode::Rack, "otk"},
      {SearchMode::Rack, "o?"},
      {SearchMode::Rack, "??"},
      {SearchMode::Rack, "AZRAZA"},
      {SearchMode::Rack, std::string(70, '?')},
      {SearchMode::Rack, "kot!"},
      {SearchMode::Check, "kot Kot KOT kita"},
      {SearchMode::Check, std::string(65, 'a') + " " + std::string(64, 'a')},
  };
  for (const auto& [mode, utf8] : edges) {
    const std::string input = cp1250::FromUtf8(utf8).bytes;
    const auto scan = WordsFound(own->split, Request(mode, input));
    EXPECT_EQ(FirstDifference(WordsFound(own->list, Request(mode, input)), scan), "")
        << KindOf(mode).name << " " << utf8;
    if (!KindOf(mode).verdicts) {
      EXPECT_EQ(Counted(own->list, Request(mode, input)), scan.size())
          << KindOf(mode).name << " " << utf8;
    }
  }
  // The fixture does show what it is for: found words, in list order.
  EXPECT_EQ(WordsFound(own->list, Request(SearchMode::Pattern, "k?t")),
            (std::vector<std::string>{"kot", "kąt", "kit", "k?t", "kot"}));
  EXPECT_EQ(WordsFound(own->list, Request(SearchMode::Rack, "otk")),
            (std::vector<std::string>{"kot", "tok", "kt", "kot"}));
  ExpectSameAsScan(own->list, own->split, 300, 11);
}

TEST(PreparedIndex, TakesAListInPlaceWithEveryLineWhereTheSplitPutsIt) {
  const auto own = PreparedOwnList(kOwnWords);
  const WordList& split = own->split;
  ASSERT_EQ(own->list.Count(), split.Count());
  std::vector<std::string_view> walked;
  own->list.ForEachLine([&](std::size_t, std::string_view line) { walked.push_back(line); });
  for (std::size_t i = 0; i < split.Count(); ++i) {
    EXPECT_EQ(own->list.Line(i), split.Line(i)) << i;
    EXPECT_EQ(walked[i], split.Line(i)) << i;
    // In place: the very bytes of the text, not a copy.
    EXPECT_EQ(own->list.Line(i).data(),
              own->text.data() + (split.Line(i).data() - split.Text().data()));
  }
}

TEST(PreparedIndex, RefusesAListSplitOtherwiseThanBySingleLineFeeds) {
  const std::string text = UnscrambleWord("kot") + "\r\n" + UnscrambleWord("dom") + "\r\n";
  WordList list;
  list.Take(StoredText::Borrowed(text));
  EXPECT_THROW(BuildPreparedIndex(list), std::invalid_argument);
}

// A tile word's number is kept as its distance from the first of its block
// of 64: words without tiles' letters ("qqq") between two tile words may
// span up to 64 Ki numbers; more, and the list gets no index (it is
// scanned).
struct TileSpreadCase {
  const char* name;
  std::size_t between;  // words with no tile letters between two "kot"
  bool indexed;
};

void PrintTo(const TileSpreadCase& c, std::ostream* os) { *os << c.name; }

class TileSpread : public ::testing::TestWithParam<TileSpreadCase> {};

TEST_P(TileSpread, IsIndexedUpToSixtyFourKiWords) {
  std::string text = UnscrambleWord("kot") + "\n";
  const std::string none = UnscrambleWord("qqq") + "\n";
  for (std::size_t i = 0; i < GetParam().between; ++i) text += none;
  text += UnscrambleWord("kot") + "\n";
  WordList list;
  list.Take(StoredText::Borrowed(text));
  if (GetParam().indexed)
    EXPECT_NO_THROW(BuildPreparedIndex(list));
  else
    EXPECT_THROW(BuildPreparedIndex(list), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(PreparedIndex, TileSpread,
                         ::testing::Values(TileSpreadCase{"Widest", 0xFFFE, true},
                                           TileSpreadCase{"TooWide", 0xFFFF, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Each damage makes Open refuse the index; the list is then scanned.
TEST(PreparedIndex, RefusesAnIndexThatIsNotThatOfItsList) {
  const auto own = PreparedOwnList(kOwnWords);
  const auto other = PreparedOwnList({"kot", "pies"});
  std::string problem;
  ASSERT_NE(PreparedIndex::Open(own->index, own->text, problem), nullptr) << problem;

  const auto reseal = [](std::string index) {  // a header whose own checksum fits again
    prepared::Header header;
    std::memcpy(&header, index.data(), sizeof header);
    header.header_checksum = prepared::ListChecksum(
        {reinterpret_cast<const char*>(&header), offsetof(prepared::Header, header_checksum)});
    std::memcpy(index.data(), &header, sizeof header);
    return index;
  };
  const auto with = [&](auto change) {
    std::string index = own->index;
    prepared::Header header;
    std::memcpy(&header, index.data(), sizeof header);
    change(header);
    std::memcpy(index.data(), &header, sizeof header);
    return reseal(index);
  };
  struct Damage {
    const char* name;
    std::string index;
    std::string list;
  };
  std::string flipped = own->index;
  flipped[20] ^= 1;
  const std::vector<Damage> damages = {
      {"another list's index", other->index, own->text},
      {"the index of a list of another size", own->index, own->text + "x\n"},
      {"a byte of the header changed", flipped, own->text},
      {"cut short", own->index.substr(0, own->index.size() - 64), own->text},
      {"too short for a header", own->index.substr(0, 16), own->text},
      {"another version", with([](prepared::Header& h) { ++h.version; }), own->text},
      {"a section past the end",
       with([](prepared::Header& h) { h.sections[prepared::kColumns].bytes = 1u << 30; }),
       own->text},
      {"fewer lines than the list", with([](prepared::Header& h) { --h.line_count; }), own->text},
  };
  for (const Damage& damage : damages) {
    problem.clear();
    EXPECT_EQ(PreparedIndex::Open(damage.index, damage.list, problem), nullptr) << damage.name;
    EXPECT_FALSE(problem.empty()) << damage.name;
  }
  // A list of the same size with other bytes passes the cheap checks; its
  // checksum tells.
  std::string changed = own->text;
  changed[0] ^= 1;
  const auto same_size = PreparedIndex::Open(own->index, changed, problem);
  ASSERT_NE(same_size, nullptr);
  EXPECT_FALSE(same_size->ListChecksumMatches());
  EXPECT_TRUE(PreparedIndex::Open(own->index, own->text, problem)->ListChecksumMatches());
}

// The table of endings is read as it lies, unchecked: a damaged one gives
// wrong counts, but none past the list's lines.
TEST(PreparedIndex, ADamagedTableOfEndingsCountsNoMoreLinesThanTheListHas) {
  const auto own = PreparedOwnList(kOwnWords);
  prepared::Header header;
  std::memcpy(&header, own->index.data(), sizeof header);
  const prepared::SectionSpan endings = header.sections[prepared::kEndings];
  std::vector<prepared::EndingEntry> entries(endings.bytes / sizeof(prepared::EndingEntry));
  ASSERT_GE(entries.size(), 2u);
  std::memcpy(entries.data(), own->index.data() + endings.offset, endings.bytes);
  // The lines before each key counted down instead of up (a count would
  // come out below zero), or every other one far past the list's lines.
  const std::vector<std::function<std::uint32_t(std::size_t)>> damages = {
      [&](std::size_t i) { return static_cast<std::uint32_t>(entries.size() - i); },
      [](std::size_t i) { return i % 2 == 0 ? 0u : 0xFFFFFFF0u; }};
  for (const auto& before : damages) {
    std::string index = own->index;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      prepared::EndingEntry entry = entries[i];
      entry.before = before(i);
      std::memcpy(index.data() + endings.offset + i * sizeof entry, &entry, sizeof entry);
    }
    std::string problem;
    auto damaged = PreparedIndex::Open(index, own->text, problem);
    ASSERT_NE(damaged, nullptr) << problem;
    WordList list;
    list.TakePrepared(own->text, std::move(damaged));
    // "\xB9" (ą) is the last key.
    for (const char* ending : {"a", "t", "ot", "kot", "aaaa", "\xB9", "zzz"})
      EXPECT_LE(Counted(list, Request(SearchMode::Ending, ending)), own->list.Count()) << ending;
  }
}

// Offsets that the open does not walk (it stays cheap on a big list) are
// bounded where they are followed: a damaged one gives wrong lines or a
// wrong count, never a read outside the list. Under AddressSanitizer a
// stray read ends the test; without it, every line handed out must still
// lie inside the list's text.
struct OffsetDamage {
  const char* name;
  prepared::Section section;
  std::size_t element;  // which uint32 of the section
  std::uint32_t value;
};

void PrintTo(const OffsetDamage& damage, std::ostream* os) { *os << damage.name; }

class DamagedOffsets : public ::testing::TestWithParam<OffsetDamage> {};

// A view that checks every word it is handed, and keeps nothing.
class BoundsView : public testing::RecordingView {
 public:
  explicit BoundsView(std::string_view text) : text_(text) {}
  void AppendResult(std::string_view word) override { words += word.size() <= text_.size(); }
  std::size_t words = 0;

 private:
  std::string_view text_;
};

TEST_P(DamagedOffsets, GiveWrongAnswersButNeverReadOutsideTheList) {
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i)
    words.push_back((i % 3 == 0   ? "kot"
                     : i % 3 == 1 ? "źdźbło"
                                  : "ąę") +
                    std::to_string(i) + (i % 50 == 0 ? std::string(70, 'k') : ""));
  words.push_back("qxq");  // a rare letter: its lines are a list of numbers
  const auto own = PreparedOwnList(words);
  std::string index = own->index;
  prepared::Header header;
  std::memcpy(&header, index.data(), sizeof header);
  const prepared::SectionSpan span = header.sections[GetParam().section];
  ASSERT_LT(GetParam().element * 4, span.bytes) << "the section is too small for this damage";
  std::memcpy(index.data() + span.offset + GetParam().element * 4, &GetParam().value, 4);
  std::string problem;
  auto damaged = PreparedIndex::Open(index, own->text, problem);
  if (!damaged) return;  // refused: as good as it gets
  WordList list;
  list.TakePrepared(own->text, std::move(damaged));
  const char* const first = list.Text().data();
  const char* const past = first + list.Text().size();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const std::string_view line = list.Line(i);
    ASSERT_TRUE(line.data() >= first && line.data() + line.size() <= past) << "line " << i;
  }
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    ASSERT_TRUE(line.data() >= first && line.data() + line.size() <= past) << "line " << i;
  });
  for (const SearchKind& kind : SearchKinds()) {
    for (const char* input : {"kot", "k??", "ź", "o", "1", "q", "xq", "kot ąę7", "źdźbło1??"}) {
      const std::string bytes = cp1250::FromUtf8(input).bytes;
      BoundsView view(list.Text());
      const SearchOutcome outcome = SearchWords(Request(kind.mode, bytes), list, view);
      EXPECT_LE(outcome.found, list.Count() + 2) << kind.name << " " << input;
      EXPECT_LE(Counted(list, Request(kind.mode, bytes)), list.Count() + 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedOffsets,
    ::testing::Values(
        OffsetDamage{"CheckpointOneFarPastTheList", prepared::kCheckpoints, 1, 0xFFFFF0},
        OffsetDamage{"CheckpointOneAtTheListsLastByte", prepared::kCheckpoints, 1, 0},
        OffsetDamage{"CheckpointFourPastTheList", prepared::kCheckpoints, 4, 0xFFFFFFFF},
        OffsetDamage{"ALongLinesStartPastTheList", prepared::kLongStarts, 0, 0xFFFFFF00},
        OffsetDamage{"ALineNumberPastTheList", prepared::kRootPostings, 0, 0xFFFFFFF0},
        OffsetDamage{"AWideStartPastTheList", prepared::kStartBlocks, 0, 0xFFFFFF00},
        OffsetDamage{"AStartBlockNamingWideStartsThatAreNot", prepared::kStartBlocks, 1,
                     0x7FFFFFFF}),
    [](const auto& row) { return std::string(row.param.name); });

class BuiltInPreparedList : public ::testing::TestWithParam<DictionaryKind> {};

// The program links each list with the index made from it, and loads it in
// place: the same lines as a split of the same bytes.
TEST_P(BuiltInPreparedList, IsLinkedWithItsOwnIndexAndLoadedInPlace) {
  const std::string_view name = ResourceName(GetParam());
  const auto bytes = EmbeddedResources().Find(name);
  ASSERT_TRUE(bytes);
  const auto prepared = EmbeddedResources().Prepared(name);
  ASSERT_NE(prepared, nullptr);
  EXPECT_TRUE(dynamic_cast<const PreparedIndex&>(*prepared).ListChecksumMatches());
  // With the class table made beside it, for the order by commonness.
  EXPECT_TRUE(dynamic_cast<const PreparedIndex&>(*prepared).HasClasses());

  WordList list;
  LoadDictionary(list, GetParam(), EmbeddedResources());
  ASSERT_NE(list.Prepared(), nullptr);
  EXPECT_EQ(list.Text().data(), bytes->data());
  EXPECT_EQ(list.Count(),
            GetParam() == DictionaryKind::Standard ? StandardWordCount : ExtendedWordCount);
  std::size_t checked = 0;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (i % 9973 == 0 || i + 1 == list.Count()) {
      ASSERT_EQ(list.Line(i), line) << i;
      ++checked;
    }
  });
  EXPECT_GT(checked, 10u);
}

TEST_P(BuiltInPreparedList, AnswersRandomInputsOfEveryKindAsTheScan) {
  WordList list;
  LoadDictionary(list, GetParam(), EmbeddedResources());
  ASSERT_NE(list.Prepared(), nullptr);
  WordList split;
  split.Take(StoredText::Borrowed(*EmbeddedResources().Find(ResourceName(GetParam()))));
  // A scan of the extended list takes tens of milliseconds; fewer inputs
  // there.
  ExpectSameAsScan(list, split, GetParam() == DictionaryKind::Standard ? 120 : 12, 23);
}

INSTANTIATE_TEST_SUITE_P(BothLists, BuiltInPreparedList,
                         ::testing::Values(DictionaryKind::Standard, DictionaryKind::Extended),
                         [](const auto& param_info) {
                           return param_info.param == DictionaryKind::Standard ? "Standard"
                                                                               : "Extended";
                         });

}  // namespace
}  // namespace literak
