/*
 * Checks the built-in word lists from lookup to search: Find() gives the linked bytes by name,
 * LoadDictionary() puts them into a WordList, and ScanWordList() finds words there. Below that,
 * LoadLinked() either borrows the bytes where they lie or reads a copy from the program's file.
 * Comparing data() pointers tells the two apart, since the text is the same both ways. Small words
 * linked into this test program, a shortened copy of its file and a string on the heap bring out
 * each way.
 */
#include "embedded_resources.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cp1250.h"
#include "dictionary.h"
#include "loading.h"
#include "program_file.h"
#include "recording_view.h"
#include "search_run.h"
#include "word_list.h"

namespace literak {
namespace {

struct KindCase {
  const char* name;
  DictionaryKind kind;
  std::size_t expected_count;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class BuiltInDictionary : public ::testing::TestWithParam<KindCase> {};

TEST_P(BuiltInDictionary, LoadsEveryWordThePreparationWrote) {
  WordList list;
  LoadDictionary(list, GetParam().kind, EmbeddedResources());
  EXPECT_EQ(list.Count(), GetParam().expected_count);
}

TEST_P(BuiltInDictionary, HoldsExactlyTheLinkedBytes) {
  const auto bytes = EmbeddedResources().Find(ResourceName(GetParam().kind));
  ASSERT_TRUE(bytes.has_value());
  WordList list;
  LoadDictionary(list, GetParam().kind, EmbeddedResources());
  // Must hold before the lines are read: with no lines, Count() - 1 would wrap round to a huge
  // index.
  ASSERT_GT(list.Count(), 0u);
  // Borrowed or read into memory of its own, the text is the same.
  ASSERT_EQ(list.Text().size(), bytes->size());
  EXPECT_TRUE(list.Text() == *bytes);
  // Lines are views into the list's text, not copies, which the pointer sums below rely on.
  EXPECT_EQ(list.Line(0).data(), list.Text().data());
  // For the text "kat\nkot\n" of 8 bytes the last line starts at 4 and is 3 long; 4 + 3 + 1 for
  // its LF gives 8, the end of the text.
  const std::string_view last = list.Line(list.Count() - 1);
  // Every line, the last one too, ends with LF.
  EXPECT_EQ(last.data() + last.size() + 1, list.Text().data() + list.Text().size());
}

// The lists lie in the data library that every program of the package
// maps, not in the program's own file: a load borrows them where they are.
TEST_P(BuiltInDictionary, LiesInTheDataLibraryAndIsBorrowed) {
  const auto bytes = EmbeddedResources().Find(ResourceName(GetParam().kind));
  ASSERT_TRUE(bytes.has_value());
  Dl_info info{};
  // dladdr() returns 0 when the address belongs to no loaded object. Only the file name is
  // compared below, as the folder depends on where the library was loaded from.
  ASSERT_NE(dladdr(bytes->data(), &info), 0);
  ASSERT_NE(info.dli_fname, nullptr);
  EXPECT_EQ(std::filesystem::path(info.dli_fname).filename(), "libliterak-data.so");
  EXPECT_FALSE(OffsetInProgramFile(*bytes).has_value());
  // Even with huge pages asked for, the bytes are borrowed, because they have no offset in the
  // program's file to read from.
  StoredText borrowed = LoadLinked(*bytes, LoadChoice{/*huge_pages=*/true});
  EXPECT_EQ(borrowed.data(), bytes->data());
  EXPECT_EQ(borrowed.Finish(), bytes->size());
}

INSTANTIATE_TEST_SUITE_P(
    EmbeddedResources, BuiltInDictionary,
    ::testing::Values(KindCase{"Standard", DictionaryKind::Standard, StandardWordCount},
                      KindCase{"Extended", DictionaryKind::Extended, ExtendedWordCount}),
    [](const auto& row) { return std::string(row.param.name); });

// Bytes linked into the program itself (the lists were, before they moved
// into the data library) are read from the program's file where the choice
// says so, and borrowed when that file cannot be read.
constexpr char kLinkedWords[] = "kat\nkot\nkit\nkod\nkoc\nkok\nkos\nkop\n";
// Must match the words above: 8 words of 3 letters and an LF, 32 bytes.
constexpr std::size_t kLinkedLines = 8;

// sizeof counts the closing NUL too, so 33 - 1 leaves the 32 bytes of the words.
std::string_view LinkedWords() { return {kLinkedWords, sizeof kLinkedWords - 1}; }

TEST(ExecutableCopy, ReadingFromTheProgramFileGivesTheLinkedBytes) {
  // Without an offset LoadLinked() would borrow, and the test would not reach the reading at all.
  ASSERT_TRUE(OffsetInProgramFile(LinkedWords()).has_value());
  StoredText copy = LoadLinked(LinkedWords(), LoadChoice{/*huge_pages=*/true});
  ASSERT_EQ(copy.Finish(), LinkedWords().size());
  // A different address shows that the text was read into other memory.
  EXPECT_NE(copy.data(), LinkedWords().data());
  EXPECT_TRUE(std::string_view(copy.data(), LinkedWords().size()) == LinkedWords());
}

// Without /proc, or with the program's file gone or cut short, linked bytes
// still load: borrowed where they are linked.
TEST(ExecutableCopy, LoadsFromTheLinkedBytesWhenTheProgramFileCannotBeRead) {
  // The third argument names the file to read in place of the running program's own.
  StoredText borrowed = LoadLinked(LinkedWords(), LoadChoice{true}, "/nonexistent/program");
  EXPECT_EQ(borrowed.data(), LinkedWords().data());

  // A copy of the program's file that ends halfway through the words.
  const auto offset = OffsetInProgramFile(LinkedWords());
  ASSERT_TRUE(offset.has_value());
  // The process id keeps test programs that run at the same time from sharing the file.
  const std::string cut =
      ::testing::TempDir() + "literak-cut-program-" + std::to_string(::getpid());
  {
    // The output stream is a temporary, closed at the end of its statement, so the whole copy is
    // written before it is cut.
    std::ifstream program("/proc/self/exe", std::ios::binary);
    std::ofstream(cut, std::ios::binary) << program.rdbuf();
  }
  // Keeps 16 of the 32 bytes: the file opens and the first four words are there, but the read
  // comes up short.
  std::filesystem::resize_file(cut, *offset + LinkedWords().size() / 2);
  WordList list;
  list.Take(LoadLinked(LinkedWords(), LoadChoice{true}, cut));
  std::filesystem::remove(cut);
  // All 8 lines, not the 4 left in the file, show that a partly read copy is dropped for the
  // linked bytes.
  EXPECT_EQ(list.Count(), kLinkedLines);
  EXPECT_TRUE(list.Text() == LinkedWords());
}

TEST(ExecutableCopy, BytesThatAreNotPartOfTheProgramFileAreBorrowed) {
  // 100 characters are too many for the string's own small buffer, so they lie on the heap. The
  // string must outlive the text that borrows from it.
  const std::string on_the_heap(100, 'x');
  StoredText text = LoadLinked(on_the_heap, LoadChoice{true});
  EXPECT_EQ(text.data(), on_the_heap.data());
  EXPECT_EQ(text.Finish(), on_the_heap.size());
}

struct SearchCase {
  const char* name;
  DictionaryKind kind;
  SearchMode mode;
  const char* input;  // UTF-8
  // Compared as a whole, so the order in which the words are found counts as well.
  std::vector<std::string> found;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class KnownWords : public ::testing::TestWithParam<SearchCase> {};

TEST_P(KnownWords, AreFoundByTheEngine) {
  const SearchCase& c = GetParam();
  WordList list;
  LoadDictionary(list, c.kind, EmbeddedResources());
  testing::RecordingView view;
  view.record_results = false;
  const auto input = cp1250::FromUtf8(c.input);
  // Stops a case whose input has a character outside CP1250, which would otherwise look like a
  // word the search missed.
  ASSERT_FALSE(input.first_unmappable.has_value());
  const std::size_t count = ScanWordList(c.mode, input.bytes, list, view);
  EXPECT_EQ(view.Results(), c.found);
  EXPECT_EQ(count, c.found.size());
}

// In a pattern "?" takes one letter, here the "d" of "źdźbło". The same query "żółwiami" runs on
// both lists, so its empty result on the standard one comes from the list and not from the search.
INSTANTIATE_TEST_SUITE_P(
    EmbeddedResources, KnownWords,
    ::testing::Values(
        SearchCase{
            "StandardPattern", DictionaryKind::Standard, SearchMode::Pattern, "ź?źbło", {"źdźbło"}},
        SearchCase{
            "ExtendedPattern", DictionaryKind::Extended, SearchMode::Pattern, "ź?źbło", {"źdźbło"}},
        SearchCase{"StandardEnding",
                   DictionaryKind::Standard,
                   SearchMode::Ending,
                   "rząszcz",
                   {"chrząszcz", "Chrząszcz"}},
        SearchCase{"ExtendedEnding",
                   DictionaryKind::Extended,
                   SearchMode::Ending,
                   "rząszcz",
                   {"chrząszcz", "Chrząszcz"}},
        SearchCase{"StandardHoldsBaseForm",
                   DictionaryKind::Standard,
                   SearchMode::Pattern,
                   "żółw",
                   {"żółw"}},
        SearchCase{"StandardLacksInflectedForm",
                   DictionaryKind::Standard,
                   SearchMode::Pattern,
                   "żółwiami",
                   {}},
        SearchCase{"ExtendedHoldsInflectedForm",
                   DictionaryKind::Extended,
                   SearchMode::Pattern,
                   "żółwiami",
                   {"żółwiami"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct NameCase {
  const char* name;
  std::string_view asked;
  std::optional<DictionaryKind> kind;  // nothing: no such resource
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ResourceNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResourceNames, MatchWithoutRegardToCase) {
  const NameCase& c = GetParam();
  const auto found = EmbeddedResources().Find(c.asked);
  // Returns early because the lines below read *c.kind, which must not be done on an empty
  // optional.
  if (!c.kind) {
    EXPECT_FALSE(found.has_value());
    return;
  }
  ASSERT_TRUE(found.has_value());
  const auto expected = EmbeddedResources().Find(ResourceName(*c.kind));
  ASSERT_TRUE(expected.has_value());
  // Equal addresses mean that both spellings lead to the same stored bytes, not merely to equal
  // ones.
  EXPECT_EQ(found->data(), expected->data());
  EXPECT_EQ(found->size(), expected->size());
}

// Only letter case may differ: a beginning ("slow"), a longer name ("scrabbles") and the empty
// name find nothing. The escape \xB3 ends before "o", which is no hex digit, and that byte must
// not pass for an "l".
INSTANTIATE_TEST_SUITE_P(
    EmbeddedResources, ResourceNames,
    ::testing::Values(NameCase{"StandardLower", "slownik", DictionaryKind::Standard},
                      NameCase{"StandardUpper", "SLOWNIK", DictionaryKind::Standard},
                      NameCase{"StandardMixed", "Slownik", DictionaryKind::Standard},
                      NameCase{"ExtendedLower", "scrabble", DictionaryKind::Extended},
                      NameCase{"ExtendedUpper", "SCRABBLE", DictionaryKind::Extended},
                      NameCase{"Unknown", "slowa", std::nullopt},
                      NameCase{"Empty", "", std::nullopt}, NameCase{"Prefix", "slow", std::nullopt},
                      NameCase{"Longer", "scrabbles", std::nullopt},
                      NameCase{"PolishLetter", "s\xB3ownik", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak
