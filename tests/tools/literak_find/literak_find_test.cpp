// literak-find as a process: what it prints, where, and its exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cp1250.h"
#include "find_process.h"
#include "scramble.h"

namespace {

using literak::find::testing::Result;
using literak::find::testing::RunFind;
using literak::find::testing::Stdout;

class LiterakFind : public ::testing::Test {
 protected:
  void SetUp() override {
    dict_ = std::filesystem::temp_directory_path() / ("literak-find-dict-" + std::to_string(getpid()));
    std::ofstream file(dict_, std::ios::binary);
    for (const char* word : {"kot", "kąt", "tok", "źdźbło", "radość", "dom", "kit"})
      file << literak::UnscrambleWord(cp1250::FromUtf8(word).bytes) << "\r\n";
  }
  void TearDown() override { std::filesystem::remove(dict_); }

  Result Find(std::vector<std::string> args, Stdout stdout_to = {}) {
    args.insert(args.begin(), {"--dict", dict_.string()});
    return RunFind(args, stdout_to);
  }

  std::filesystem::path dict_;
};

TEST_F(LiterakFind, PrintsFoundWordsAsUtf8AndStatusToStderr) {
  const auto r = Find({"k?t"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "kot\nkąt\nkit\n");
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "Znaleziono 3 wyrazy");
  EXPECT_NE(r.err.find("Czas: 0.0"), std::string::npos) << r.err;
}

TEST_F(LiterakFind, EveryModeReachesItsMatcher) {
  EXPECT_EQ(Find({"--mode", "anagram", "kot"}).out, "tok\n");
  EXPECT_EQ(Find({"--mode", "root", "ź"}).out, "źdźbło\n");
  EXPECT_EQ(Find({"--mode", "ending", "ość"}).out, "radość\n");
  EXPECT_EQ(Find({"--mode", "groups", "d5m"}).out, "dom\n");
}

TEST_F(LiterakFind, CountPrintsOnlyTheNumber) {
  const auto r = Find({"--count", "???"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "5\n");
}

TEST_F(LiterakFind, DumpPrintsEveryPlainWord) {
  EXPECT_EQ(Find({"--dump"}).out, "kot\nkąt\ntok\nźdźbło\nradość\ndom\nkit\n");
}

TEST_F(LiterakFind, BenchReportsScanTimes) {
  const auto r = Find({"--bench", "3", "--mode", "root", "o"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out.rfind("found 5; scan of 7 lines: fastest ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("(3 runs)"), std::string::npos);
}

TEST_F(LiterakFind, RefusedInputsShowTheWindowsMessages) {
  const auto pattern = Find({"kot"});
  EXPECT_EQ(pattern.exit_code, 1);
  EXPECT_EQ(pattern.err, "W polu musi być znak zapytania\n");
  EXPECT_EQ(pattern.out, "");
  const auto empty = Find({"--mode", "root", ""});
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_EQ(empty.err, "Wprowadź odpowieni tekst do pola!\n");
}

TEST_F(LiterakFind, InputWithoutAWindows1250ByteIsAnError) {
  const auto r = Find({"k?æ"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "literak-find: INPUT holds a character that Windows-1250 has no byte for (U+00E6 at byte 2)\n");
}

TEST_F(LiterakFind, InputThatIsNotUtf8IsAnErrorSayingSo) {
  const auto r = Find({"ko\xB1?"});  // "koą?" in ISO 8859-2, as an old terminal sends it
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "literak-find: INPUT is not valid UTF-8 (at byte 2)\n");
}

TEST_F(LiterakFind, InputStartingWithADashAfterTheEndOfOptions) {
  const auto option = Find({"-k?t"});
  EXPECT_EQ(option.exit_code, 2);
  EXPECT_EQ(option.err.rfind("literak-find: unknown option: -k?t\nusage: ", 0), 0u) << option.err;
  const auto input = Find({"--count", "--", "-??"});
  EXPECT_EQ(input.exit_code, 0);
  EXPECT_EQ(input.out, "0\n");
}

TEST_F(LiterakFind, LostResultsAreAWriteError) {
  // Every way the words can fail to arrive: a full device, a closed
  // descriptor; for the words, the count and the dump alike.
  for (const auto& args : std::vector<std::vector<std::string>>{{"k?t"}, {"--count", "k?t"}, {"--dump"}}) {
    const auto full = Find(args, Stdout{"/dev/full"});
    EXPECT_EQ(full.exit_code, 2) << args.back();
    EXPECT_EQ(full.err, "literak-find: write error: No space left on device\n") << args.back();
    const auto closed = Find(args, Stdout{nullptr, true});
    EXPECT_EQ(closed.exit_code, 2) << args.back();
    EXPECT_EQ(closed.err.rfind("literak-find: write error: ", 0), 0u) << closed.err;
  }
}

TEST_F(LiterakFind, DictionaryWithControlCharactersIsWarnedAbout) {
  std::ofstream(dict_, std::ios::binary | std::ios::app) << "plain\tline\n";
  const auto r = Find({"--count", "???"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1),
            "literak-find: warning: " + dict_.string() +
                ": line 8 holds control characters; the file does not look like a stored word list\n");
  // A real stored list gets no warning.
  std::ofstream(dict_, std::ios::binary | std::ios::trunc) << literak::UnscrambleWord("kot") << "\n";
  EXPECT_EQ(Find({"--count", "???"}).err.find("warning"), std::string::npos);
}

TEST(LiterakFindErrors, MissingOrUnreadableDictionary) {
  const auto missing = RunFind({"--dict", "/nonexistent/slownik", "k?t"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_EQ(missing.err, "literak-find: cannot read dictionary /nonexistent/slownik: No such file or directory\n");
  const auto folder = RunFind({"--dict", "/tmp", "k?t"});
  EXPECT_EQ(folder.exit_code, 2);
  EXPECT_EQ(folder.err, "literak-find: cannot read dictionary /tmp: is a folder\n");
  const auto device = RunFind({"--dict", "/dev/null", "k?t"});
  EXPECT_EQ(device.exit_code, 2);
  EXPECT_EQ(device.err, "literak-find: cannot read dictionary /dev/null: not a regular file\n");
}

TEST(LiterakFindHelp, HelpAndVersionGoToStandardOutput) {
  for (const char* flag : {"-h", "--help"}) {
    const auto help = RunFind({flag});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind("usage: literak-find", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
  }
  const auto version = RunFind({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out.rfind("literak-find 1.", 0), 0u) << version.out;
}

TEST(LiterakFindErrors, BadOptionShowsUsage) {
  const auto r = RunFind({"--mode", "fuzzy"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err.rfind("literak-find: unknown mode: fuzzy\nusage: literak-find", 0), 0u) << r.err;
}

}  // namespace
