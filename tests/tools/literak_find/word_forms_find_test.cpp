// literak-find's forms and base searches and --base, on the built-in lists
// and an own list, single and in a batch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "find_process.h"

namespace {

using literak::find::testing::RunFind;

// One run of literak-find: its arguments, the exit code and the exact text expected on stdout. The
// text is compared whole, so the order of the words and the final line break count too.
struct FormsCase {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  std::string out;
};
// GoogleTest finds this overload by the argument's type and shows the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const FormsCase& row, std::ostream* out) { *out << row.name; }

class WordFormsSearch : public ::testing::TestWithParam<FormsCase> {};

TEST_P(WordFormsSearch, PrintsWhatTheGrammarGives) {
  // Stderr is not compared; it is shown when the exit code differs, as it is likely to tell why.
  const auto r = RunFind(GetParam().args);
  EXPECT_EQ(r.exit_code, GetParam().exit_code) << r.err;
  EXPECT_EQ(r.out, GetParam().out);
}

// The lambda at the end turns each `name` into a part of the test's name, so names must be unique
// and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BuiltInLists, WordFormsSearch,
    ::testing::Values(
        // Any form gives the base's forms, the base first, then list order.
        FormsCase{"NounFromAnyForm",
                  {"--dict", "extended", "--mode", "forms", "kotem"},
                  0,
                  "kot\nkocie\nkota\nkotach\nkotami\nkotem\nkotom\nkotowi\nkotów\nkotu\nkoty\n"},
        FormsCase{"CapitalisedName",
                  {"--dict", "extended", "--mode", "forms", "Krakowie"},
                  0,
                  "Kraków\nKrakowa\nKrakowem\nKrakowie\nKrakowowi\n"},
        FormsCase{"StandardListHoldsFewerForms",
                  {"--dict", "standard", "--mode", "forms", "Krakowie"},
                  0,
                  "Kraków\n"},
        FormsCase{"NoBaseFindsNothing", {"--dict", "extended", "--mode", "forms", "xyzzy"}, 0, ""},
        // Every base, in the lists' order; "-" and exit 3 for none.
        FormsCase{"BasesOfEachWord",
                  {"--dict", "standard", "--mode", "base", "mam szła Krakowa nieładnego"},
                  0,
                  "mam\tmama,mamić,mieć\nszła\tiść\nKrakowa\tKraków\nnieładnego\tładny\n"},
        FormsCase{"IrregularForms",
                  {"--mode", "base", "ludźmi dziećmi oczy uszu bracia lepszy gorszy większy"},
                  0,
                  // "lepszy" and "większy" are entries of their own too,
                  // "gorszy" also a form of "gorszyć".
                  "ludźmi\tczłowiek\ndziećmi\tdziecko\noczy\toko\nuszu\tucho\n"
                  "bracia\tbrat\nlepszy\tdobry,lepszy\ngorszy\tgorszy,gorszyć,zły\n"
                  "większy\tduży,wielki,większy\n"},
        FormsCase{
            "AWordWithoutBase", {"--mode", "base", "kot xyzzy"}, 3, "kot\tkot,kota\nxyzzy\t-\n"},
        FormsCase{"BaseOptionOnAPattern",
                  {"--dict", "extended", "--base", "--points", "k?t"},
                  0,
                  "kat\t5\tkat,kata\nkąt\t9\tkąt\nket\t5\tket,keta\nkit\t5\tkit,kita\n"
                  "kot\t5\tkot,kota\nkpt\t6\tkpt\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WordFormsBatch, AnswersFormsBasesAndRefusalsInline) {
  // In a batch each input line gives one JSON line. With --count the object holds the number
  // without the words, and the refused "k?t" puts its message in its own object: the line before
  // it is still answered and the exit code stays 0.
  const auto forms = RunFind({"--dict", "extended", "--mode", "forms", "--batch", "--count"},
                             {.input = "Krakowa\nk?t\n"});
  EXPECT_EQ(forms.exit_code, 0);
  EXPECT_EQ(forms.out,
            "{\"input\":\"Krakowa\",\"mode\":\"forms\",\"count\":5}\n"
            "{\"input\":\"k?t\",\"mode\":\"forms\",\"error\":\"Znak zapytania nie może stać w "
            "wyrazie, którego formy szukasz.\"}\n");
  // The whole input line is one base search. `words`, `found` and `base` run in parallel, and
  // `count` is 1 for two words because it counts those with a base; "xyzzy" keeps its place with
  // false and an empty list.
  const auto bases = RunFind({"--mode", "base", "--batch"}, {.input = "szła xyzzy\n"});
  EXPECT_EQ(bases.out,
            "{\"input\":\"szła xyzzy\",\"mode\":\"base\",\"count\":1,\"words\":[\"szła\","
            "\"xyzzy\"],\"found\":[true,false],\"base\":[[\"iść\"],[]]}\n");
  // In a pattern search `base` has one list for each word found, in the order of `words`, so both
  // "kąta" and "kąty" carry their own "kąt".
  const auto with_base = RunFind({"--dict", "extended", "--base", "--batch"}, {.input = "kąt?\n"});
  EXPECT_EQ(with_base.out,
            "{\"input\":\"kąt?\",\"mode\":\"pattern\",\"count\":2,\"words\":[\"kąta\",\"kąty\"],"
            "\"base\":[[\"kąt\"],[\"kąt\"]]}\n");
}

// An own list keeps the forms it holds, found through the built-in relation.
TEST(WordFormsOwnList, KeepsTheFormsItHolds) {
  // The process id in the name keeps test processes that run at the same time from sharing the
  // file.
  const auto path =
      std::filesystem::temp_directory_path() / ("literak-forms-" + std::to_string(getpid()));
  {
    // The inner block closes the stream, so the lines are on disk before the program reads them.
    // They are out of alphabetical order on purpose of the check below: after the base "kot" come
    // "kotami" and "kota", as in the file.
    std::ofstream file(path);
    file << "pies\nkotami\nkot\nkota\n";
  }
  // "kotem" is not in the own list, yet it leads to the base "kot" and to the forms the list does
  // hold.
  const auto forms = RunFind({"--list", path.string(), "--mode", "forms", "kotem"});
  // Neither word asked about is in the list, but the bases "kot" and "pies" are.
  const auto bases = RunFind({"--list", path.string(), "--mode", "base", "kotem psa"});
  std::filesystem::remove(path);
  EXPECT_EQ(forms.exit_code, 0);
  EXPECT_EQ(forms.out, "kot\nkotami\nkota\n");
  EXPECT_EQ(bases.out, "kotem\tkot\npsa\tpies\n");
}

}  // namespace
