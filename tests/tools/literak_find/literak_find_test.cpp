// literak-find as a process: what it prints, where, and its exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cp1250.h"
#include "scramble.h"

namespace {

struct Result {
  int exit_code = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Runs literak-find with `args`; stderr goes to a file so that neither pipe can fill up.
Result RunFind(std::vector<std::string> args) {
  const auto err_path = std::filesystem::temp_directory_path() / ("literak-find-err-" + std::to_string(getpid()));
  int out_pipe[2];
  EXPECT_EQ(pipe(out_pipe), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out_pipe[1], 1);
    std::freopen(err_path.c_str(), "w", stderr);
    close(out_pipe[0]);
    std::vector<char*> argv{const_cast<char*>(LITERAK_FIND)};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("LC_ALL", "C.UTF-8", 1);
    execv(LITERAK_FIND, argv.data());
    _exit(127);
  }
  close(out_pipe[1]);
  Result result;
  result.out = ReadAll(out_pipe[0]);
  close(out_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(err_path);
  result.err.assign(std::istreambuf_iterator<char>(err), {});
  std::filesystem::remove(err_path);
  return result;
}

class LiterakFind : public ::testing::Test {
 protected:
  void SetUp() override {
    dict_ = std::filesystem::temp_directory_path() / ("literak-find-dict-" + std::to_string(getpid()));
    std::ofstream file(dict_, std::ios::binary);
    for (const char* word : {"kot", "kąt", "tok", "źdźbło", "radość", "dom", "kit"})
      file << literak::UnscrambleWord(cp1250::FromUtf8(word).bytes) << "\r\n";
  }
  void TearDown() override { std::filesystem::remove(dict_); }

  Result Find(std::vector<std::string> args) {
    args.insert(args.begin(), {"--dict", dict_.string()});
    return RunFind(args);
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

TEST(LiterakFindErrors, BadOptionShowsUsage) {
  const auto r = RunFind({"--mode", "fuzzy"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err.rfind("literak-find: unknown mode: fuzzy\nusage: literak-find", 0), 0u) << r.err;
}

}  // namespace
