/*
 * Texts with known line breaks go into a WordList, and its contents are read back as plain strings
 * to be compared with the expected lines. One parameterised suite runs each text through each fill
 * path and reads it both by index and by visitor. The other tests cover what happens to a list
 * across a failed Take, a move, a Clear and a dictionary load, and how the key runs along a line.
 * Lines and FixtureResources supply the shared reading and the in-memory dictionaries.
 */
#include "word_list.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "dictionary.h"
#include "error.h"
#include "scramble.h"
#include "scripted_source.h"
#include "storage_error.h"

namespace literak {
namespace {

std::vector<std::string> Lines(const WordList& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.Count(); ++i) out.emplace_back(list.Line(i));
  return out;
}

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

// The three ways a text reaches the list: borrowed bytes, an owned string,
// and pages a reader thread is still filling (here a few bytes a read).
enum class FillPath { Borrowed, Owned, Arriving };

// The Borrowed path hands over the caller's bytes, so text must outlive the list that takes the
// result; the suite passes a string held by the test parameter, which does.
StoredText Fill(FillPath path, const std::string& text) {
  switch (path) {
    case FillPath::Borrowed:
      return StoredText::Borrowed(text);
    case FillPath::Owned:
      return StoredText::Owned(text);
    case FillPath::Arriving:
      break;
  }
  return testing::ReadScripted(text, {{7, 1, 64}});
}

const char* PathName(FillPath path) {
  switch (path) {
    case FillPath::Borrowed:
      return "Borrowed";
    case FillPath::Owned:
      return "Owned";
    case FillPath::Arriving:
      break;
  }
  return "Arriving";
}

class Splitting : public ::testing::TestWithParam<std::tuple<SplitCase, FillPath>> {};

TEST_P(Splitting, YieldsTheLinesOfTheRule) {
  const auto& [c, path] = GetParam();
  WordList list;
  list.Take(Fill(path, c.text));
  EXPECT_EQ(Lines(list), c.lines);
  std::vector<std::string> visited;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    // The index must equal the number of lines already visited, so numbering starts at 0 and has
    // no gaps, even across empty lines.
    EXPECT_EQ(i, visited.size());
    visited.emplace_back(line);
  });
  EXPECT_EQ(visited, c.lines);
}

// Texts longer than 16 bytes take the vector path as well as the tail loop.
const std::string kLong = "abcdefghijklmnopqrstuvwxyz";

// Texts holding a NUL are built with an explicit length, because a plain literal would stop at the
// NUL and the bytes after it would never reach the list. In CrLfAcrossBlock the CR sits at offset
// 15 and the LF at offset 16, so the pair straddles a 16-byte boundary and must still count as one
// break.
INSTANTIATE_TEST_SUITE_P(
    WordList, Splitting,
    ::testing::Combine(
        ::testing::Values(
            SplitCase{"CrLf", "AB\r\nCD", {"AB", "CD"}},
            SplitCase{"LfCrGivesEmptyLine", "AB\n\rCD", {"AB", "", "CD"}},
            SplitCase{"LoneCr", "AB\rCD", {"AB", "CD"}},
            SplitCase{"TrailingBreakGivesNoEmptyLine", "AB\r\n", {"AB"}},
            SplitCase{"CrCrLf", "AB\r\r\nCD", {"AB", "", "CD"}},
            SplitCase{"NulEndsText", std::string("AB\0CD", 5), {"AB"}},
            SplitCase{"NulAtStart", std::string("\0AB", 3), {}},
            SplitCase{"NulAfterBreak", std::string("AB\n\0CD", 6), {"AB"}},
            SplitCase{"Empty", "", {}}, SplitCase{"EmptyLinesKept", "\n\nA\n", {"", "", "A"}},
            SplitCase{"Duplicates", "A\nA\n", {"A", "A"}},
            SplitCase{
                "LongLines", kLong + "\r\n" + kLong + "\n\n" + kLong, {kLong, kLong, "", kLong}},
            SplitCase{"CrLfAcrossBlock",
                      std::string(15, 'x') + "\r\n" + "y",
                      {std::string(15, 'x'), "y"}},
            SplitCase{"NulInsideBlock", kLong + std::string("\0", 1) + kLong, {kLong}},
            // Past the first megabyte the splitter waits for more to arrive.
            SplitCase{"PastTheFirstStep",
                      std::string((1 << 20) + 70, 'k') + "\nz",
                      {std::string((1 << 20) + 70, 'k'), "z"}}),
        ::testing::Values(FillPath::Borrowed, FillPath::Owned, FillPath::Arriving)),
    [](const auto& row) {
      // Both parts go into the name, as in CrLfBorrowed, since test names within a suite must be
      // unique.
      return std::string(std::get<0>(row.param).name) + PathName(std::get<1>(row.param));
    });

// A file cut short after the first megabytes were split: the load fails
// with the reason, and the list keeps the lines it had.
TEST(WordList, ATextThatEndsShortAfterDeliveryBeganLeavesTheListAsItWas) {
  WordList list;
  list.Take(StoredText::Owned("ala\nma\n"));
  std::string text;
  while (text.size() < (3u << 20)) text += "kot\r\n";
  try {
    // The source stops at 1048576 + 3 bytes, while the text is a little over 3 MiB.
    list.Take(testing::ReadScripted(text, {{4096}, (1u << 20) + 3}));
    FAIL() << "no error";
  } catch (const StorageError& e) {
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(std::string(e.what()).rfind("scripted.dict: the file ended after 1048579 of ", 0), 0u)
        << e.what();
  }
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"ala", "ma"}));
}

TEST(WordList, MovesWithItsLines) {
  WordList list;
  // Moving such a string copies its characters to a new address, so lines that still pointed into
  // the old object would be lost.
  list.Take(StoredText::Owned("ab\ncd"));  // short enough to live inside the string
  WordList moved(std::move(list));
  EXPECT_EQ(Lines(moved), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(list.Count(), 0u);
  WordList assigned;
  assigned = std::move(moved);
  EXPECT_EQ(Lines(assigned), (std::vector<std::string>{"ab", "cd"}));
}

TEST(WordList, TakeOwnsItsTextAndClearEmpties) {
  WordList list;
  std::string text = "ala\nma\nkota";
  list.Take(StoredText::Owned(text));
  // The new contents are also 11 bytes long, so a list still reading the caller's buffer would
  // show x's here.
  text.assign("xxxxxxxxxxx");
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"ala", "ma", "kota"}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
}

TEST(Unscramble, KeyRestartsAtEveryLine) {
  const KeyBytes key = {0x01, 0x02, 0x04};
  // '@' is 0x40, so the key bytes give 0x41, 0x42 and 0x44, which are A, B and D; the seventh
  // character is back at the first key byte.
  EXPECT_EQ(UnscrambleWord("@@@@@@@", key), "ABDABDA");  // key bytes 1,2,3,1,2,3,1
  EXPECT_EQ(UnscrambleWord("@", key), "A");              // the next line starts at key byte 1
}

TEST(Unscramble, IsItsOwnInverseAndLeavesTheLineAlone) {
  const std::string line = "\x7F\x80zo\xB9";
  const std::string word = UnscrambleWord(line);
  EXPECT_EQ(word.size(), line.size());
  // Without this check, a function that changed nothing would pass the round trip below.
  EXPECT_NE(word, line);
  EXPECT_EQ(UnscrambleWord(word), line);
  EXPECT_EQ(line, "\x7F\x80zo\xB9");
}

class FixtureResources : public ResourceSource {
 public:
  std::map<std::string, std::string> data;
  // Names match without regard to ASCII case, and names of different length never match. The
  // returned view points into the map's string, so the entry must stay unchanged while the view is
  // in use.
  std::optional<std::string_view> Find(std::string_view name) const override {
    for (const auto& [key, value] : data)
      if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                     [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
        return std::string_view(value);
    return std::nullopt;
  }
};

TEST(LoadDictionary, ReplacesTheWholeListEachTime) {
  FixtureResources source;
  source.data["SLOWNIK"] = "a\nb\n";
  source.data["SCRABBLE"] = "x\r\ny\r\nz";
  WordList list;
  int cleared = 0;
  LoadDictionary(list, DictionaryKind::Standard, source, [&] {
    ++cleared;
    // The callback must find the list already empty, before the new lines go in.
    EXPECT_EQ(list.Count(), 0u);
  });
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b"}));
  LoadDictionary(list, DictionaryKind::Extended, source);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"x", "y", "z"}));
  LoadDictionary(list, DictionaryKind::Extended, source);
  // Loading the same three words again gives 3, not 6, so nothing is appended.
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(cleared, 1);
}

TEST(LoadDictionary, MissingResourceReportsItsNameAndKeepsTheList) {
  FixtureResources source;
  source.data["slownik"] = "a\nb";
  WordList list;
  LoadDictionary(list, DictionaryKind::Standard, source);
  bool called = false;
  try {
    LoadDictionary(list, DictionaryKind::Extended, source, [&] { called = true; });
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Resource scrabble not found");
  }
  // The lookup has to fail before the callback runs, otherwise a caller would drop its own state
  // for a list that is still there.
  EXPECT_FALSE(called);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace literak
