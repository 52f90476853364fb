// Own word lists turned into stored lines: encodings, line breaks, the
// Hunspell form, and the lines that cannot be kept.
#include "plain_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1250.h"
#include "scramble.h"
#include "word_list.h"

namespace literak {
namespace {

struct ListCase {
  const char* name;
  std::string file;  // the file's bytes
  PlainListSyntax syntax;
  std::vector<std::string> words;  // the plain words kept, as UTF-8
  std::size_t skipped = 0;
  std::size_t first_skipped = 0;
  bool utf8 = true;
};

void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }

class PlainList : public ::testing::TestWithParam<ListCase> {};

TEST_P(PlainList, BecomesTheStoredLinesOfItsWords) {
  const ListCase& row = GetParam();
  std::string buffer = row.file;
  const PlainListResult result = StorePlainList(buffer.data(), buffer.size(), row.syntax);
  EXPECT_EQ(result.skipped, row.skipped);
  EXPECT_EQ(result.first_skipped, row.first_skipped);
  EXPECT_EQ(result.utf8, row.utf8);
  ASSERT_LE(result.size, row.file.size());
  buffer.resize(result.size);
  WordList list;
  list.Take(StoredText::Owned(buffer));
  std::vector<std::string> words;
  list.ForEachLine([&](std::size_t, std::string_view line) { words.push_back(cp1250::ToUtf8(UnscrambleWord(line))); });
  EXPECT_EQ(words, row.words);
}

const std::string kLong = "konstantynopolitańczykowianeczka";  // past one 16-byte block

INSTANTIATE_TEST_SUITE_P(
    Files, PlainList,
    ::testing::Values(
        ListCase{"Utf8", "kot\nkąt\nźdźbło\n", PlainListSyntax::Plain, {"kot", "kąt", "źdźbło"}},
        ListCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBFkot\nżółw", PlainListSyntax::Plain, {"kot", "żółw"}},
        ListCase{"Windows1250", "kot\r\nk\xB9t\r\n\x9F" "d\x9F" "b\xB3o\r\n", PlainListSyntax::Plain,
                 {"kot", "kąt", "źdźbło"}, 0, 0, false},
        ListCase{"EveryLineBreak", "a\r\nb\rc\nd", PlainListSyntax::Plain, {"a", "b", "c", "d"}},
        ListCase{"EmptyLinesKept", "a\n\nb\n", PlainListSyntax::Plain, {"a", "", "b"}},
        ListCase{"LongAndShortLines", kLong + "\nab\n" + kLong + "ą\n", PlainListSyntax::Plain,
                 {kLong, "ab", kLong + "ą"}},
        ListCase{"OrderAndDuplicatesKept", "zebra\nal\nzebra\n", PlainListSyntax::Plain, {"zebra", "al", "zebra"}},
        ListCase{"CharacterWithoutAByteSkipped", "kot\nnaïve\ncafé\n日本\nlas\n", PlainListSyntax::Plain,
                 {"kot", "café", "las"}, 2, 2},
        ListCase{"ControlCharactersSkipped", "kot\tnoun\nlas\n\x1B[0m\n", PlainListSyntax::Plain, {"las"}, 2, 1},
        ListCase{"HunspellCountAndFlagsDropped", "3\nkot/ABC\nkąt/X\tpo:noun\nw\\/z\n", PlainListSyntax::Hunspell,
                 {"kot", "kąt", "w/z"}},
        ListCase{"HunspellLineNumbersCountTheCount", "2\nkot/A\nnaïve/B\n", PlainListSyntax::Hunspell, {"kot"}, 1, 3},
        ListCase{"Empty", "", PlainListSyntax::Plain, {}},
        ListCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", PlainListSyntax::Plain, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlainListSyntax, HunspellOnlyForDicFilesThatStartWithACount) {
  EXPECT_EQ(SyntaxOf("pl_PL.dic", "302715\nA\n"), PlainListSyntax::Hunspell);
  EXPECT_EQ(SyntaxOf("SLOWA.DIC", "\xEF\xBB\xBF" "12 \r\nkot/A"), PlainListSyntax::Hunspell);
  EXPECT_EQ(SyntaxOf("slowa.dic", "kot\nlas\n"), PlainListSyntax::Plain);
  EXPECT_EQ(SyntaxOf("liczby.txt", "12\n13\n"), PlainListSyntax::Plain);
}

TEST(PlainList, Iso8859_2WhereTheAffixFileSaysSo) {
  // ą ś ź Ą Ś Ź lie elsewhere in ISO-8859-2 than in Windows-1250.
  EXPECT_TRUE(DeclaresIso8859_2("# Polish\nSET ISO8859-2\nTRY a\n"));
  EXPECT_TRUE(DeclaresIso8859_2("SET iso-8859-2\r\n"));
  EXPECT_FALSE(DeclaresIso8859_2("SET UTF-8\n"));
  EXPECT_FALSE(DeclaresIso8859_2("TRY a\n"));
  std::string buffer = "2\n\xB1\xB6\xBC/X\n\xA1\xA6\xAC\xB3\n";
  const auto result = StorePlainList(buffer.data(), buffer.size(), PlainListSyntax::Hunspell, true);
  buffer.resize(result.size);
  WordList list;
  list.Take(StoredText::Owned(buffer));
  std::vector<std::string> words;
  list.ForEachLine([&](std::size_t, std::string_view line) { words.push_back(cp1250::ToUtf8(UnscrambleWord(line))); });
  EXPECT_EQ(words, (std::vector<std::string>{"ąśź", "ĄŚŹł"}));
}

TEST(PlainList, StoredBytesAreNeverALineEndOrTheTextEnd) {
  // Every byte that survives has a Windows-1250 character of 0x20 or above,
  // and scrambles to a byte above 0x0D.
  std::string file;
  for (int b = 0x20; b < 0x100; ++b) file += static_cast<char>(b);
  std::string buffer = file;
  const auto result = StorePlainList(buffer.data(), buffer.size(), PlainListSyntax::Plain);
  ASSERT_FALSE(result.utf8);
  ASSERT_EQ(result.size, file.size());
  for (std::size_t i = 0; i < result.size; ++i) EXPECT_GT(static_cast<unsigned char>(buffer[i]), 0x0D) << i;
  EXPECT_EQ(UnscrambleWord(std::string_view(buffer.data(), result.size)), file);
}

}  // namespace
}  // namespace literak
