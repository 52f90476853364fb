// literak-find as a process: what it prints, where, and its exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "cp1250.h"
#include "find_process.h"
#include "list_facts.h"
#include "sanitizer_build.h"
#include "scramble.h"

namespace {

using literak::testing::kSanitized;

using literak::find::testing::AboveTheImage;
using literak::find::testing::kNoNamespace;
using literak::find::testing::Launch;
using literak::find::testing::Result;
using literak::find::testing::RunFind;

// Gives each test a dictionary of seven words in the stored form and runs the program on it.
// Unless a test asks for a sort, expected outputs follow the order in which SetUp writes the
// words.
class LiterakFind : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side off each other's file. Tests
    // within one process run in turn, so they can reuse the name.
    dict_ =
        std::filesystem::temp_directory_path() / ("literak-find-dict-" + std::to_string(getpid()));
    std::ofstream file(dict_, std::ios::binary);
    // Words become Windows-1250 bytes first and are then put through UnscrambleWord, which here
    // makes the stored form: the searches below give the plain words back. Lines end in CR LF, and
    // the CR must not turn up in any output.
    for (const char* word : {"kot", "kąt", "tok", "źdźbło", "radość", "dom", "kit"})
      file << literak::UnscrambleWord(cp1250::FromUtf8(word).bytes) << "\r\n";
  }
  void TearDown() override { std::filesystem::remove(dict_); }

  Result Find(std::vector<std::string> args, const Launch& launch = {}) {
    // The option goes in front of the test's own arguments. Put at the end, it would follow a "--"
    // in them and be read as input.
    args.insert(args.begin(), {"--dict", dict_.string()});
    return RunFind(args, launch);
  }

  // Some tests append to this file or replace it before they call Find, which starts a new process
  // that loads it afresh.
  std::filesystem::path dict_;
};

TEST_F(LiterakFind, PrintsFoundWordsAsUtf8AndStatusToStderr) {
  const auto r = Find({"k?t"});
  EXPECT_EQ(r.exit_code, 0);
  // The order is that of the file, not of the alphabet. A question mark stands for one letter, so
  // ą matches it although it takes two bytes in the output.
  EXPECT_EQ(r.out, "kot\nkąt\nkit\n");
  // Only the first line is compared whole, because the time reported after it changes from run to
  // run.
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "Znaleziono 3 wyrazy");
  EXPECT_NE(r.err.find("Czas: 0.0"), std::string::npos) << r.err;
}

TEST_F(LiterakFind, EveryModeReachesItsMatcher) {
  // The input itself is left out of its anagrams: kot is in the dictionary too, but only tok is
  // printed.
  EXPECT_EQ(Find({"--mode", "anagram", "kot"}).out, "tok\n");
  EXPECT_EQ(Find({"--mode", "root", "ź"}).out, "źdźbło\n");
  EXPECT_EQ(Find({"--mode", "ending", "ość"}).out, "radość\n");
  // The digit in a groups pattern stands for a letter, here the o of dom.
  EXPECT_EQ(Find({"--mode", "groups", "d5m"}).out, "dom\n");
}

TEST_F(LiterakFind, TilesWithBlanksAndPointsHighestFirst) {
  // The rack is typed in capitals and still matches the lower-case words of the list.
  const auto r = Find({"--mode", "rack", "--points", "--sort", "points", "KOT?"});
  EXPECT_EQ(r.exit_code, 0);
  // kot and tok use the three real tiles for 5 points. In kąt and kit the blank stands in for the
  // middle letter and adds nothing, which leaves 4 for k and t. Words with equal points keep the
  // order of the list.
  EXPECT_EQ(r.out, "kot\t5\ntok\t5\nkąt\t4\nkit\t4\n");
  // Six blanks can lay any word of up to six tiles, so the length option and the sort alone shape
  // the result: longest first, and list order among words of one length.
  EXPECT_EQ(Find({"--mode", "rack", "--sort", "length", "--length", "3-6", "??????"}).out,
            "źdźbło\nradość\nkot\nkąt\ntok\ndom\nkit\n");
}

TEST_F(LiterakFind, WordCheckExitsWith3ForAWordNotInTheList) {
  const auto all = Find({"--mode", "check", "kot dom"});
  EXPECT_EQ(all.exit_code, 0);
  EXPECT_EQ(all.out, "kot\ttak\ndom\ttak\n");
  // Case matters in the word check, so Kot is not found though kot is. The double space between
  // them does not produce an empty word.
  const auto some = Find({"--mode", "check", "kot  Kot"});
  EXPECT_EQ(some.exit_code, 3);
  EXPECT_EQ(some.out, "kot\ttak\nKot\tnie\n");
  // With --count the output is the number of words found, 1 of 2, while the exit code still says
  // that one is missing.
  const auto counted = Find({"--mode", "check", "--count", "kot Kot"});
  EXPECT_EQ(counted.exit_code, 3);
  EXPECT_EQ(counted.out, "1\n");
}

TEST_F(LiterakFind, LengthKeepsWordsOfThatManyLetters) {
  // Length is counted in letters, not in bytes of output: źdźbło has 6 letters but takes 9 bytes
  // in UTF-8.
  EXPECT_EQ(Find({"--length", "6", "--mode", "root", "o"}).out, "źdźbło\nradość\n");
  // Both ends of the range belong to it, so three-letter words pass 1-3. Of the five words with an
  // o, źdźbło and radość are too long.
  EXPECT_EQ(Find({"--length", "1-3", "--mode", "root", "o"}).out, "kot\ntok\ndom\n");
}

struct RefusedCase {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  // Only the beginning of standard error: a row may stop before the usage text or before the end
  // of a long message.
  std::string err_start;
};
void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

// Takes the dictionary from LiterakFind and the row from WithParamInterface. TestWithParam would
// bring in a second ::testing::Test base beside the one LiterakFind already has.
class Refused : public LiterakFind, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, ExitsWithItsCodeAndSaysWhy) {
  const auto r = Find(GetParam().args);
  EXPECT_EQ(r.exit_code, GetParam().exit_code);
  // A refusal leaves standard output empty, so a script that reads it does not take the message
  // for words.
  EXPECT_EQ(r.out, "");
  // Searching backwards from position 0 can match only at the very start, so the result is 0 when
  // the text begins with the row's message and npos otherwise.
  EXPECT_EQ(r.err.rfind(GetParam().err_start, 0), 0u) << r.err;
}

// Exit code 1 goes with an input the search cannot take, 2 with an option that has a bad value or
// does not fit the others. Byte positions in the messages count from 0: in "k?æ" the k is byte 0,
// the question mark byte 1 and æ byte 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, Refused,
    ::testing::Values(
        RefusedCase{"RackDigit",
                    {"--mode", "rack", "ko5"},
                    1,
                    "literak-find: Znak „5” nie jest płytką. Wpisz litery polskiego zestawu, a ? "
                    "jako blank.\n"},
        RefusedCase{"RackEmpty",
                    {"--mode", "rack", ""},
                    1,
                    "literak-find: Wprowadź odpowieni tekst do pola!\n"},
        RefusedCase{"CheckEmpty",
                    {"--mode", "check", " "},
                    1,
                    "literak-find: Wprowadź odpowieni tekst do pola!\n"},
        RefusedCase{"FormsEmpty",
                    {"--mode", "forms", ""},
                    1,
                    "literak-find: Wprowadź odpowieni tekst do pola!\n"},
        RefusedCase{"FormsTwoWords",
                    {"--mode", "forms", "kot pies"},
                    1,
                    "literak-find: Formy można znaleźć tylko dla jednego wyrazu.\n"},
        RefusedCase{"FormsQuestionMark",
                    {"--mode", "forms", "k?t"},
                    1,
                    "literak-find: Znak zapytania nie może stać w wyrazie, którego formy "
                    "szukasz.\n"},
        RefusedCase{"FormsDigit",
                    {"--mode", "forms", "kot1"},
                    1,
                    "literak-find: Cyfra nie może stać w wyrazie, którego formy szukasz.\n"},
        RefusedCase{"BaseEmpty",
                    {"--mode", "base", " "},
                    1,
                    "literak-find: Wprowadź odpowieni tekst do pola!\n"},
        RefusedCase{"BaseControl",
                    {"--mode", "base", "kot\tdom"},
                    1,
                    "literak-find: Znak o kodzie 9 nie może stać w wyrazie.\n"},
        RefusedCase{"BaseWithBaseOption",
                    {"--mode", "base", "--base", "kot"},
                    2,
                    "literak-find: --base does not apply to --mode base"},
        RefusedCase{"CheckControl",
                    {"--mode", "check", "kot\tdom"},
                    1,
                    "literak-find: Znak o kodzie 9 nie może stać w wyrazie.\n"},
        // Inputs that no search can take exited 2, as if something had
        // failed, though a refused input exits 1.
        RefusedCase{"InputWithoutAWindows1250Byte",
                    {"k?æ"},
                    1,
                    "literak-find: INPUT holds a character that Windows-1250 has no byte for "
                    "(U+00E6 at byte 2)\n"},
        RefusedCase{"InputWithACombiningAccent",
                    {"ka\xCC\x81?"},
                    1,
                    "literak-find: INPUT holds a character that Windows-1250 has no byte for "
                    "(U+0301 at byte 2)\n"},
        // "koą?" in ISO 8859-2, as an old terminal sends it.
        RefusedCase{"InputThatIsNotUtf8",
                    {"ko\xB1?"},
                    1,
                    "literak-find: INPUT is not valid UTF-8 (at byte 2)\n"},
        RefusedCase{"LengthWord",
                    {"--length", "x", "k?t"},
                    2,
                    "literak-find: --length needs a number of letters N or a range MIN-MAX (from "
                    "1, MIN <= MAX), "
                    "not x\nusage: "},
        RefusedCase{
            "LengthZero", {"--length", "0", "k?t"}, 2, "literak-find: --length needs a number"},
        RefusedCase{"LengthBackwards",
                    {"--length", "5-3", "k?t"},
                    2,
                    "literak-find: --length needs a number"},
        RefusedCase{
            "PointsWithDump",
            {"--dump", "--points"},
            2,
            "literak-find: --points cannot be combined with --dump, which searches nothing\n"},
        RefusedCase{"CountWithDump",
                    {"--count", "--dump"},
                    2,
                    "literak-find: --count cannot be combined with --dump"},
        RefusedCase{"ModeWithDump",
                    {"--dump", "--mode", "root"},
                    2,
                    "literak-find: --mode cannot be combined with --dump"},
        RefusedCase{"SortForCheck",
                    {"--mode", "check", "--sort", "points", "kot"},
                    2,
                    "literak-find: --sort does not apply to --mode check"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LiterakFind, CountPrintsOnlyTheNumber) {
  const auto r = Find({"--count", "???"});
  EXPECT_EQ(r.exit_code, 0);
  // The three-letter words are kot, kąt, tok, dom and kit.
  EXPECT_EQ(r.out, "5\n");
}

TEST_F(LiterakFind, DumpPrintsEveryPlainWord) {
  EXPECT_EQ(Find({"--dump"}).out, "kot\nkąt\ntok\nźdźbło\nradość\ndom\nkit\n");
}

TEST_F(LiterakFind, BenchReportsScanTimes) {
  // The mode and its input are given as for a plain search; --bench adds how many times the scan
  // is run.
  const auto r = Find({"--bench", "3", "--mode", "root", "o"});
  EXPECT_EQ(r.exit_code, 0);
  // Five of the seven words hold an o. The measured time that follows differs in each run, so the
  // comparison stops before it.
  EXPECT_EQ(r.out.rfind("found 5; scan of 7 lines: fastest ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("(3 runs)"), std::string::npos);
}

TEST_F(LiterakFind, RefusedInputsShowTheWindowsMessages) {
  const auto pattern = Find({"kot"});
  EXPECT_EQ(pattern.exit_code, 1);
  // The whole of standard error is compared, so a refused input brings neither the usage text nor
  // a status line after the message.
  EXPECT_EQ(pattern.err, "literak-find: W polu musi być znak zapytania\n");
  EXPECT_EQ(pattern.out, "");
  const auto empty = Find({"--mode", "root", ""});
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_EQ(empty.err, "literak-find: Wprowadź odpowieni tekst do pola!\n");
}

TEST_F(LiterakFind, InputStartingWithADashAfterTheEndOfOptions) {
  // Without "--" the leading dash makes the pattern an unknown option, which exits 2 and shows the
  // usage.
  const auto option = Find({"-k?t"});
  EXPECT_EQ(option.exit_code, 2);
  EXPECT_EQ(option.err.rfind("literak-find: unknown option: -k?t\nusage: ", 0), 0u) << option.err;
  // After "--" the same kind of text is an ordinary pattern. No word begins with a dash, so the
  // count is 0, and finding nothing is still a success.
  const auto input = Find({"--count", "--", "-??"});
  EXPECT_EQ(input.exit_code, 0);
  EXPECT_EQ(input.out, "0\n");
}

TEST_F(LiterakFind, LostResultsAreAWriteError) {
  // Every way the words can fail to arrive: a full device, a closed
  // descriptor; for the words, the count and the dump alike.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"k?t"}, {"--count", "k?t"}, {"--dump"}}) {
    // /dev/full can be opened, but every write to it fails with ENOSPC. The reason in the message
    // is therefore known exactly.
    const auto full = Find(args, {.stdout_path = "/dev/full"});
    EXPECT_EQ(full.exit_code, 2) << args.back();
    EXPECT_EQ(full.err, "literak-find: write error: No space left on device\n") << args.back();
    // Here descriptor 1 is not open when the program starts. Only the start of the message is
    // checked, not the system's reason after it.
    const auto closed = Find(args, {.stdout_closed = true});
    EXPECT_EQ(closed.exit_code, 2) << args.back();
    EXPECT_EQ(closed.err.rfind("literak-find: write error: ", 0), 0u) << closed.err;
  }
}

TEST_F(LiterakFind, DictionaryWithControlCharactersIsWarnedAbout) {
  std::ofstream(dict_, std::ios::binary | std::ios::app) << "plain\tline\n";
  const auto r = Find({"--count", "???"});
  EXPECT_EQ(r.exit_code, 0);
  // The warning is the first line of standard error, and the search still runs and exits 0. The
  // text after the first break is the usual status.
  EXPECT_EQ(
      r.err.substr(0, r.err.find('\n') + 1),
      "literak-find: warning: " + dict_.string() +
          ": line 8 holds control characters; the file does not look like a stored word list\n");
  // A real stored list gets no warning.
  std::ofstream(dict_, std::ios::binary | std::ios::trunc)
      << literak::UnscrambleWord("kot") << "\n";
  EXPECT_EQ(Find({"--count", "???"}).err.find("warning"), std::string::npos);
}

TEST(LiterakFindErrors, MissingOrUnreadableDictionary) {
  // The three cases differ in their cause: no such path, a folder, and a device. Each exits 2 with
  // a message that names the path and the reason.
  const auto missing = RunFind({"--dict", "/nonexistent/slownik", "k?t"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_EQ(
      missing.err,
      "literak-find: cannot read dictionary /nonexistent/slownik: No such file or directory\n");
  const auto folder = RunFind({"--dict", "/tmp", "k?t"});
  EXPECT_EQ(folder.exit_code, 2);
  EXPECT_EQ(folder.err, "literak-find: cannot read dictionary /tmp: is a folder\n");
  const auto device = RunFind({"--dict", "/dev/null", "k?t"});
  EXPECT_EQ(device.exit_code, 2);
  EXPECT_EQ(device.err, "literak-find: cannot read dictionary /dev/null: not a regular file\n");
}

// An own list in plain text: its order, its words, the lines left out said
// once on stderr, and the same list through the batch.
TEST(LiterakFindOwnList, IsSearchedInTheOrderOfItsFile) {
  const auto path =
      std::filesystem::temp_directory_path() / ("literak-own-" + std::to_string(getpid()) + ".txt");
  std::ofstream(path, std::ios::binary)
      << "\xEF\xBB\xBFzebra\r\nkąt\r\nnaïve\r\nkot\r\n日本\r\nkit";
  const auto r = RunFind({"--list", path.string(), "k?t"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "kąt\nkot\nkit\n");
  // The warning comes once, ahead of the status of the search. It gives the number of lines left
  // out and where the first one is, not each of them.
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1),
            "literak-find: warning: " + path.string() +
                ": lines left out: 2, the first is line 3 (they hold characters that Windows-1250 "
                "has no byte "
                "for, or control characters, or are longer than 1000 characters)\n");
  // The dump holds what was loaded: no mark, no CR, and no gaps where lines were left out.
  EXPECT_EQ(RunFind({"--list", path.string(), "--dump"}).out, "zebra\nkąt\nkot\nkit\n");
  const auto batch = RunFind({"--list", path.string(), "--count", "--batch"}, {.input = "k?t\n"});
  // With --count a batch object carries the number and no "words" array.
  EXPECT_EQ(batch.out, "{\"input\":\"k?t\",\"mode\":\"pattern\",\"count\":3}\n");
  // Without --sort the tiles search answers in the order of the list, so kąt with 4 points stands
  // before kot with 5.
  EXPECT_EQ(RunFind({"--list", path.string(), "--mode", "rack", "--points", "KTO?"}).out,
            "kąt\t4\nkot\t5\nkit\t4\n");
  const auto check = RunFind({"--list", path.string(), "--mode", "check", "zebra kat"});
  EXPECT_EQ(check.exit_code, 3);
  EXPECT_EQ(check.out, "zebra\ttak\nkat\tnie\n");
  const auto checks =
      RunFind({"--list", path.string(), "--mode", "check", "--batch"}, {.input = "kot zebra\n"});
  // "found" runs parallel to "words", and "count" is the number of words found. The words of one
  // input line share one object.
  EXPECT_EQ(checks.out,
            "{\"input\":\"kot zebra\",\"mode\":\"check\",\"count\":2,\"words\":[\"kot\",\"zebra\"],"
            "\"found\":[true,true]}\n");
  const auto missing = RunFind({"--list", path.string() + ".brak", "k?t"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_EQ(missing.err, "literak-find: cannot read dictionary " + path.string() +
                             ".brak: No such file or directory\n");
  std::filesystem::remove(path);
}

// On a built-in list, the tiles search and the word check give what the
// rules give when read the slow way over the list's own dump.
TEST(LiterakFindBuiltIn, TilesAndCheckAsTheRulesSayOnTheStandardList) {
  // The dump supplies the word list for the expected answers, so they are worked out from whatever
  // the built-in list holds and need no fixed words here.
  const std::string dump = RunFind({"--dict", "standard", "--dump"}).out;
  std::vector<std::string> words;  // Windows-1250
  // This relies on the dump ending in a line break: after the last word, end + 1 equals the size
  // and the loop stops.
  for (std::size_t start = 0, end; start < dump.size(); start = end + 1) {
    end = dump.find('\n', start);
    words.push_back(cp1250::FromUtf8(dump.substr(start, end - start)).bytes);
  }
  // The letters that have a tile, in lower case. A word with any other character, such as a
  // capital, cannot be laid even with a blank.
  const std::string tiles = cp1250::FromUtf8("aąbcćdeęfghijklłmnńoóprsśtuwyzźż").bytes;
  for (const char* rack : {"kotara??", "żółw", "ą?"}) {
    const std::string bytes = cp1250::FromUtf8(rack).bytes;
    std::string expected;
    for (const std::string& word : words) {
      // A fresh copy for each word, from which tiles are taken as they are used, so one tile
      // cannot serve two letters.
      std::string left = bytes;
      bool laid = word.size() <= left.size();
      for (std::size_t i = 0; laid && i < word.size(); ++i) {
        // A real tile is looked for before a blank. The check against the tile letters comes
        // first, so a character that has no tile cannot match anything in the rack.
        std::size_t at =
            tiles.find(word[i]) == std::string::npos ? std::string::npos : left.find(word[i]);
        if (at == std::string::npos && tiles.find(word[i]) != std::string::npos)
          at = left.find('?');
        if (at == std::string::npos)
          laid = false;
        else
          left.erase(at, 1);
      }
      // Words are added in list order, which is the order the tiles search answers in when no sort
      // is asked for.
      if (laid) expected += cp1250::ToUtf8(word) + "\n";
    }
    EXPECT_EQ(RunFind({"--dict", "standard", "--mode", "rack", rack}).out, expected) << rack;
  }
  std::string input, verdicts;
  for (const char* word : {"kot", "Kot", "żółw", "xyzzy", "Kraków"}) {
    // The expected verdict comes from the dump, compared byte for byte in Windows-1250, so Kot and
    // kot are different words here as well.
    const bool in_list =
        std::find(words.begin(), words.end(), cp1250::FromUtf8(word).bytes) != words.end();
    // The trailing space this leaves at the end of the input must not count as another word.
    input += std::string(word) + " ";
    verdicts += std::string(word) + (in_list ? "\ttak\n" : "\tnie\n");
  }
  const auto check = RunFind({"--dict", "standard", "--mode", "check", input});
  EXPECT_EQ(check.out, verdicts);
  // At least one of the words, xyzzy for instance, has to be absent from the list for this exit
  // code.
  EXPECT_EQ(check.exit_code, 3);
}

// Own lists as real machines hold them. Each row was once read without a
// word of warning into wrong words, or none.
struct OwnListCase {
  const char* name;
  // The extension matters: the .dic rows are read as Hunspell dictionaries, with a count on the
  // first line and flags after a slash, the .txt rows as plain lists.
  const char* file_name;
  std::string bytes;
  std::string words;     // --dump, as UTF-8
  // One warning to a line, each ending in a break; empty means that standard error must be empty
  // as well.
  std::string warnings;  // standard error, after "literak-find: warning: PATH: "
};

void PrintTo(const OwnListCase& row, std::ostream* out) { *out << row.name; }

std::string Utf16LittleEndian(std::u16string_view text) {
  // FF FE is the byte order mark for low byte first. Each unit follows in that order, so ą,
  // U+0105, is written as 05 01.
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

class OwnListFile : public ::testing::TestWithParam<OwnListCase> {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("literak-find-own-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  // Removes the folder with whatever the row wrote into it.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_P(OwnListFile, GivesItsWordsOrSaysWhy) {
  const OwnListCase& row = GetParam();
  const std::string path = (dir_ / row.file_name).string();
  // Binary mode writes the row's bytes exactly as given, with its line breaks and invalid
  // sequences untouched.
  std::ofstream(path, std::ios::binary) << row.bytes;
  const auto r = RunFind({"--list", path, "--dump"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, row.words);
  std::string expected;
  // Each line of the row's warnings gets the program's prefix and the path, which are known only
  // at run time. A row without warnings leaves the expected text empty.
  for (std::size_t start = 0, end; (end = row.warnings.find('\n', start)) != std::string::npos;
       start = end + 1)
    expected +=
        "literak-find: warning: " + path + ": " + row.warnings.substr(start, end + 1 - start);
  // Compared whole, so a warning the row does not list fails it just as a missing one does.
  EXPECT_EQ(r.err, expected);
}

// In the first row the 4 is the count line, text from the slash on is cut, and the bytes B1, BC
// and A6 are ą, ź and Ś in ISO-8859-2. C2 81 in the control row is valid UTF-8 for U+0081, so it
// is left out as a control character and not as a broken line. The long line has 1001 letters, one
// more than the limit.
INSTANTIATE_TEST_SUITE_P(
    Rows, OwnListFile,
    ::testing::Values(
        OwnListCase{"Iso8859_2DictionaryWithoutItsAffixFile", "x.dic",
                    "4\nk\xB1t/AB\n\xBCle\n\xA6wiat/X\nkot\n", "kąt\nźle\nŚwiat\nkot\n",
                    "nothing names its encoding; read as ISO-8859-2, as its bytes suggest\n"},
        // Read as Windows-1250 whole, żółw and gęś came out as garbage.
        OwnListCase{"Utf8ButForOneLine", "x.txt", "żółw\ngęś\nk\xF3\xB3ko\n", "żółw\ngęś\n",
                    "read as UTF-8, as nothing names its encoding and most of its lines are; "
                    "lines that are not valid UTF-8 left out: 1, the first is line 3\n"},
        OwnListCase{"DictionaryWithoutItsCountLine", "x.dic", "kot/AB\nlas/C\n", "kot\nlas\n",
                    "the Hunspell dictionary has no count on its first line; that line is read as "
                    "a word\n"},
        OwnListCase{"Utf16FromNotepad", "x.txt", Utf16LittleEndian(u"kot\r\nkąt\r\nźdźbło\r\n"),
                    "kot\nkąt\nźdźbło\n", ""},
        OwnListCase{
            "DelAndC1Controls", "x.txt", "kot\nk\x7Ft\nk\xC2\x81t\nlas\n", "kot\nlas\n",
            "lines left out: 2, the first is line 2 (they hold characters that Windows-1250 has no "
            "byte for, or control characters, or are longer than 1000 characters)\n"},
        OwnListCase{
            "LineLongerThanAnyWord", "x.txt", "kot\n" + std::string(1001, 'a') + "\nlas",
            "kot\nlas\n",
            "lines left out: 1, the first is line 2 (they hold characters that Windows-1250 has no "
            "byte for, or control characters, or are longer than 1000 characters)\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The copy of pl_PL.dic alone counted 0 words with ą in them; with its
// affix file 32,961.
TEST(LiterakFindOwnList, DebiansPolishDictionaryCopiedAloneFindsWhatItFindsWithItsAffixFile) {
  const std::filesystem::path debian = "/usr/share/hunspell/pl_PL.dic";
  // The dictionary belongs to the system and may not be installed, so its absence skips the test
  // and does not fail it.
  if (!std::filesystem::exists(debian))
    GTEST_SKIP() << debian << " is missing: install Debian's hunspell-pl (scripts/setup does)";
  const auto copy = std::filesystem::temp_directory_path() /
                    ("literak-find-pl-" + std::to_string(getpid()) + ".dic");
  // Only the .dic file is copied, so no affix file lies beside it. Overwriting lets the test run
  // even if an earlier copy was left behind.
  std::filesystem::copy_file(debian, copy, std::filesystem::copy_options::overwrite_existing);
  const auto alone = RunFind({"--list", copy.string(), "--count", "--mode", "root", "ą"});
  const auto beside = RunFind({"--list", debian.string(), "--count", "--mode", "root", "ą"});
  std::filesystem::remove(copy);
  // Only the run with the affix file must be free of warnings; for the copy alone nothing is said
  // about standard error.
  EXPECT_EQ(beside.err.find("warning"), std::string::npos) << beside.err;
  // Guards the comparison below: two counts that were both 0 would be equal as well.
  EXPECT_GT(std::stoul(beside.out), 30000u);
  EXPECT_EQ(alone.out, beside.out);
}

// /proc's files say their size is 0; they were read as empty lists.
TEST(LiterakFindOwnList, AFileWhoseSizeReadsZeroIsReadToItsEnd) {
  // /proc/self is the process that opens it, here the program under test and not the test itself.
  // Its comm file holds the program's own name and a line break, so the expected word is
  // literak-find.
  const auto r = RunFind({"--list", "/proc/self/comm", "--dump"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "literak-find\n");
}

// Unscrambled as if stored, a plain list's words came out as garbage.
TEST(LiterakFindErrors, APlainListGivenAsADictionaryPointsToList) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("literak-plain-" + std::to_string(getpid()) + ".txt");
  // All three are plain lists of everyday words: with ą as UTF-8, with ą as a Windows-1250 byte,
  // and in bare ASCII with CR LF, where no accented letter gives the encoding away.
  for (const std::string& bytes :
       {std::string("kot\nkąt\nlas\n"),                        // UTF-8
        std::string("kot\nk\xB9t\nlas\npies\nzebra\nmysz\n"),  // Windows-1250
        std::string("kot\r\nlas\r\npies\r\nzebra\r\nmysz\r\ndom\r\n")}) {
    // Opening the stream truncates the file, so each round starts from its own bytes alone.
    std::ofstream(path, std::ios::binary) << bytes;
    const auto r = RunFind({"--dict", path.string(), "k?t"});
    EXPECT_EQ(r.exit_code, 2) << bytes;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "literak-find: cannot read dictionary " + path.string() +
                  ": it is a plain word list, not one in the stored form; give it with --list\n");
  }
  std::filesystem::remove(path);
  // The stored lists themselves are not taken for plain ones.
  EXPECT_EQ(RunFind({"--dict", LITERAK_EXTENDED_FILE, "--count", "k?t"}).exit_code, 0);
}

TEST(LiterakFindHelp, HelpAndVersionGoToStandardOutput) {
  for (const char* flag : {"-h", "--help"}) {
    const auto help = RunFind({flag});
    // Help that was asked for is a success on standard output, whereas the usage shown after a bad
    // option goes to standard error with exit code 2.
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind("usage: literak-find", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
  }
  const auto version = RunFind({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  // Only the major number is fixed, so a new minor version does not break the test.
  EXPECT_EQ(version.out.rfind("literak-find 1.", 0), 0u) << version.out;
  // Each list's source and count, as the preparation recorded them.
  for (const literak::ListFacts& facts : {literak::StandardListFacts, literak::ExtendedListFacts}) {
    // The line is rebuilt from the same ListFacts constants the test is compiled with, so a new
    // word list needs no change here.
    const std::string line = std::string(facts.name) + ": " + std::string(facts.source) + ", " +
                             std::to_string(facts.words) + " words\n";
    EXPECT_NE(version.out.find(line), std::string::npos) << version.out;
    EXPECT_NE(facts.source.find("20"), std::string_view::npos) << facts.source;
  }
}

// Files that are not what a dictionary should be, as a hostile system can
// offer them: each gives one line naming the file and the cause, at once.
class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder for each test process, so the fixed file names used inside it cannot meet those of
    // another process.
    dir_ = std::filesystem::temp_directory_path() /
           ("literak-find-hostile-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // A sparse file of `size` NUL bytes.
  std::string Sparse(const char* name, std::uint64_t size) {
    const std::string path = (dir_ / name).string();
    // resize_file needs a file that exists, so an empty one is made first. Growing it adds a hole
    // that reads as NUL bytes and takes next to no disk space. A file already there under that
    // name is emptied before it grows.
    std::ofstream(path).close();
    std::filesystem::resize_file(path, size);
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(HostileFiles, AFifoIsRefusedWithoutWaiting) {
  const std::string fifo = (dir_ / "f").string();
  // Nothing ever opens this FIFO for writing, so an ordinary blocking open for reading would wait
  // without end.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The alarm turns a hang into a failure after 5 seconds: the signal ends the process, and
  // RunFind reports that as exit code -1.
  const auto r = RunFind({"--dict", fifo, "??"}, {.alarm_seconds = 5});
  EXPECT_EQ(r.exit_code, 2) << "-1: it hung";
  EXPECT_EQ(r.err, "literak-find: cannot read dictionary " + fifo + ": not a regular file\n");
}

// Refused from its size alone: with 100 MB of address space, reading any of
// it would end differently.
TEST_F(HostileFiles, AFileOverTheLimitIsRefusedAtOnce) {
  // The test depends on a tight address-space limit, which an AddressSanitizer build cannot start
  // under.
  if (kSanitized) GTEST_SKIP() << "AddressSanitizer needs terabytes of address space";
  // The first size, 4294967296, is one byte over the limit named in the message; the second, 100
  // GB, is far over it.
  for (const std::uint64_t size : {std::uint64_t{1} << 32, std::uint64_t{100} << 30}) {
    const std::string big = Sparse("big", size);
    // The limit covers mapped files too, so AboveTheImage adds the sizes of the program and its
    // data library to the 100 MB meant for the process's own use.
    const auto r = RunFind({"--dict", big, "--count", "??"},
                           {.address_space = AboveTheImage(100 << 20), .alarm_seconds = 5});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.err, "literak-find: cannot read dictionary " + big + ": too large: " +
                         std::to_string(size) + " bytes, the limit is 4294967295\n");
  }
}

// The first NUL ends the text: 3 GB of them are 0 lines, found at once.
TEST_F(HostileFiles, AFileOfNulBytesHasNoLines) {
  // 3 GB is 3221225472 bytes, below the limit of 4294967295, so the size check lets the file
  // through and the NUL rule decides the result.
  const auto r = RunFind({"--dict", Sparse("zeros", std::uint64_t{3} << 30), "--count", "??"},
                         {.alarm_seconds = 5});
  EXPECT_EQ(r.exit_code, 0) << "-1: it read them all";
  EXPECT_EQ(r.out, "0\n");
}

// Short of memory, a list from a file is refused with the reason; it never
// ends the process with an uncaught exception. The built-in list needs no
// memory of its own: it is read where it lies in the data library.
TEST_F(HostileFiles, WithTooLittleAddressSpaceTheLoadFailsCleanly) {
  if (kSanitized) GTEST_SKIP() << "AddressSanitizer needs terabytes of address space";
  // The built-in list comes first as the control: the program can start and search under this
  // limit, so the failure below is due to loading the file.
  const auto r =
      RunFind({"--dict", "extended", "--count", "ko?"}, {.address_space = AboveTheImage(40 << 20)});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "18\n");
  const std::string file = (dir_ / "words").string();
  {
    // The braces matter: the stream is closed at the end of the block, so all the bytes are in the
    // file before the program opens it.
    std::ofstream out(file, std::ios::binary);
    // Three million lines of four bytes make 12 MB, far below the size limit, so a refusal here
    // can only come from memory.
    for (int i = 0; i < 3'000'000; ++i) out << "kot\n";
  }
  const auto f =
      RunFind({"--dict", file, "--count", "ko?"}, {.address_space = AboveTheImage(40 << 20)});
  EXPECT_EQ(f.exit_code, 2) << f.out;
  // The message gives the system's own reason for the failed allocation, and exit code 2 shows
  // that the program ended by itself and not by a signal.
  EXPECT_EQ(f.err, "literak-find: cannot read dictionary " + file + ": Cannot allocate memory\n");
}

// The file is cut to nothing while a long search runs over it, on a system
// without huge pages (where it used to be mapped, so the next touch raised
// SIGBUS): the search goes on over the bytes already read.
TEST_F(HostileFiles, AFileCutShortDuringASearchDoesNotEndTheProcess) {
  // The test cuts this file to nothing, so it works on a copy and leaves the list itself alone.
  const std::string copy = (dir_ / "scrabble").string();
  std::filesystem::copy_file(LITERAK_EXTENDED_FILE, copy);
  // RunFind returns only when the program has ended, so the cut has to come from a second thread.
  // The half second gives the program time to load the list and begin searching.
  std::thread cutter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::filesystem::resize_file(copy, 0);
  });
  // Forty runs of the scan stretch the search so that it is likely still going when the file is
  // cut.
  const auto r = RunFind({"--dict", copy, "--mode", "root", "--bench", "40", "a"},
                         {.without_huge_pages = true});
  // Joined before any return or skip: destroying a std::thread that has not been joined ends the
  // whole test program. It also makes sure that the cut is over before TearDown removes the
  // folder.
  cutter.join();
  // This code comes from the forked child, before literak-find starts, when it may not make its
  // own mount namespace. Nothing was tested then, so the test is skipped.
  if (r.exit_code == kNoNamespace) GTEST_SKIP() << "no private mount namespace here";
  // Cut during the search, the search ends normally; cut while the file is
  // still read (a slow build), the load fails with the reason.
  if (r.exit_code == 2) {
    // Only the start is compared, because how far the reading got before the cut varies from run
    // to run.
    EXPECT_EQ(
        r.err.rfind("literak-find: cannot read dictionary " + copy + ": the file ended after ", 0),
        0u)
        << r.err;
    return;
  }
  EXPECT_EQ(r.exit_code, 0) << "-1: killed by a signal";
  // The words found and the times are left open; the start of the line shows that the search
  // reached its report.
  EXPECT_EQ(r.out.rfind("found ", 0), 0u) << r.out;
}

TEST(LiterakFindErrors, BadOptionShowsUsage) {
  // No dictionary or input is given, and the bad mode is still what gets reported, followed by the
  // usage.
  const auto r = RunFind({"--mode", "fuzzy"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err.rfind("literak-find: unknown mode: fuzzy\nusage: literak-find", 0), 0u) << r.err;
}

}  // namespace
