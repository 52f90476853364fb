// The word-list text, byte for byte: the form shared by the clipboard and
// the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportText.h"
#include "cp1250.h"

namespace {

struct TextCase {
  const char* name;
  std::vector<std::string> words;  // UTF-8
  std::string bytes;
  std::string utf8 = {};  // the Linux form
};

class WordListText : public ::testing::TestWithParam<TextCase> {};

TEST_P(WordListText, IsEachWordFollowedByItsLineEnd) {
  TResultList list;
  for (const std::string& word : GetParam().words) list.Append(cp1250::FromUtf8(word).bytes);
  EXPECT_EQ(literak::WordListText(list), GetParam().bytes);
  EXPECT_EQ(literak::WordListText(list, false, literak::TextForm::Windows1250CrLf),
            GetParam().bytes);
  EXPECT_EQ(literak::WordListText(list, false, literak::TextForm::Utf8Lf), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Export, WordListText,
    ::testing::Values(
        TextCase{"TwoWords", {"kot", "pies"}, std::string("kot\r\npies\r\n", 11), "kot\npies\n"},
        TextCase{"Empty", {}, "", ""},
        TextCase{"PolishLettersAsWindows1250",
                 {"źdźbło", "ąę"},
                 "\x9F"
                 "d"
                 "\x9F"
                 "b"
                 "\xB3"
                 "o\r\n"
                 "\xB9\xEA\r\n",
                 "źdźbło\nąę\n"},
        TextCase{"EmptyWordKeepsItsLine", {"a", "", "b"}, "a\r\n\r\nb\r\n", "a\n\nb\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Notes (points, verdicts) leave only when asked for, after a tab; a list
// whose notes began part way keeps its first words bare.
TEST(WordListTextNotes, GoAlongOnlyWhenAskedFor) {
  TResultList list;
  list.Append("kot");
  list.Append("tok", "5");
  list.Append("ko", "3");
  EXPECT_EQ(literak::WordListText(list), "kot\r\ntok\r\nko\r\n");
  EXPECT_EQ(literak::WordListText(list, true), "kot\r\ntok\t5\r\nko\t3\r\n");
  EXPECT_EQ(literak::ExportedWord(list, 1, true, ' '), "tok 5");
  EXPECT_EQ(literak::WordListText(list, true, literak::TextForm::Utf8Lf), "kot\ntok\t5\nko\t3\n");
  list.Clear();
  list.Append("kot");
  EXPECT_FALSE(list.HasNotes()) << "a cleared list starts without notes";
  EXPECT_EQ(literak::WordListText(list, true), "kot\r\n");
  list.Clear();
  list.Append("kot", "tak");
  list.Append("xyzzy", "nie");
  EXPECT_EQ(literak::WordListText(list, true), "kot\ttak\r\nxyzzy\tnie\r\n")
      << "a note on the first word";
}

// A search by meaning's groups are shown beside the words and never leave
// with them, whatever is asked; a later search's points do again.
TEST(WordListTextNotes, ShownOnlyNotesNeverLeave) {
  TResultList list;
  list.Append("kotka", "synonimy", TResultList::NoteUse::ShownOnly);
  list.Append("tygrys", "szersze", TResultList::NoteUse::ShownOnly);
  EXPECT_TRUE(list.HasNotes());
  EXPECT_EQ(list.Note(1), "szersze") << "kept for the list to show";
  EXPECT_EQ(literak::WordListText(list, true), "kotka\r\ntygrys\r\n");
  EXPECT_EQ(literak::WordListText(list, true, literak::TextForm::Utf8Lf), "kotka\ntygrys\n");
  EXPECT_EQ(literak::ExportedWord(list, 0, true, ' '), "kotka") << "as printed";
  list.Clear();
  list.Append("kot", "3");
  EXPECT_EQ(literak::WordListText(list, true), "kot\t3\r\n");
}

}  // namespace
