// literak-find --batch as a process: the JSON line it writes for each input
// line, how it reads lines, and how it ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cp1250.h"
#include "find_process.h"
#include "sanitizer_build.h"
#include "scramble.h"

namespace {

using literak::find::testing::AboveTheImage;
using literak::find::testing::Launch;
using literak::find::testing::Result;
using literak::find::testing::RunFind;

// A stored list of a few words, two of which JSON must escape.
class BatchDictionary {
 public:
  // The words go out as Windows-1250 bytes through UnscrambleWord, the form the --dict option is
  // given here. Binary mode and the explicit CR LF fix the file's bytes; the stream closes at the
  // end of the constructor, so the list is complete before a process opens it.
  BatchDictionary() {
    std::ofstream file(path_, std::ios::binary);
    // The answers below depend on this list and its order: k?t must give kot, kąt, kit as they
    // stand here, not sorted. A new word can change the counts of many rows; another three-letter
    // word with an o would break LengthFilter, for one.
    for (const char* word : {"kot", "kąt", "tok", "źdźbło", "radość", "dom", "kit", "a\"b", "a\\b"})
      file << literak::UnscrambleWord(cp1250::FromUtf8(word).bytes) << "\r\n";
  }
  ~BatchDictionary() { std::filesystem::remove(path_); }
  const std::string& path() const { return path_; }

 private:
  // The process id keeps test programs running side by side off each other's file. Two objects in
  // one process would share the path, and the first destroyed would delete the other's list, so
  // each test holds one at a time.
  std::string path_ =
      (std::filesystem::temp_directory_path() / ("literak-batch-dict-" + std::to_string(getpid())))
          .string();
};

// Puts the list and --batch ahead of the row's own arguments. `input` replaces whatever
// launch.input held, so a test that feeds standard input from a path calls RunFind itself.
Result Batch(const BatchDictionary& dict, std::vector<std::string> args, const std::string& input,
             Launch launch = {}) {
  args.insert(args.begin(), {"--dict", dict.path(), "--batch"});
  launch.input = input;
  return RunFind(args, launch);
}

// One run of the program: `expected` is the whole of standard output, with the line break that
// ends each answer.
struct LineCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string expected;
};

// GoogleTest finds this overload by the type's namespace and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class BatchLines : public ::testing::TestWithParam<LineCase> {};

// A refused line is an answer too: the refusal goes into the JSON, so the exit code stays 0 and
// standard error stays empty for rows with errors as well.
TEST_P(BatchLines, AnswerEachLineWithOneJsonLine) {
  const BatchDictionary dict;
  const auto r = Batch(dict, GetParam().args, GetParam().input);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, GetParam().expected);
  EXPECT_EQ(r.err, "");
}

// A raw literal takes \n as two characters, so the line break is an ordinary literal joined on
// behind it.
const std::string kKot = R"({"input":"k?t","mode":"pattern","count":3,"words":["kot","kąt","kit"]})"
                         "\n";
const std::string kDom = R"({"input":"d?m","mode":"pattern","count":1,"words":["dom"]})"
                         "\n";
// Starts just after the input's value, so that a row puts its own {"input":"..." in front. It
// closes the object and the line.
const std::string kNoQuestionMark = R"(,"mode":"pattern","error":"W polu musi być znak zapytania"})"
                                    "\n";

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores. Points show how a blank counts: k?t as a pattern gives kąt 9 points, while the rack
// kot? lays its ą with the blank and gets 4, the k and the t alone. For the length filter, źdźbło
// and radość hold an o too, but six letters keep them out. A byte that is not UTF-8 is echoed as
// U+FFFD, which keeps the output valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Rows, BatchLines,
    ::testing::Values(
        LineCase{"InInputOrderGoingOnAfterARefusal",
                 {},
                 "k?t\nkot\nd?m\n",
                 kKot + R"({"input":"kot")" + kNoQuestionMark + kDom},
        LineCase{"EmptyLineIsAnInputLikeAnyOther",
                 {},
                 "\n\n",
                 R"({"input":"")" + kNoQuestionMark + R"({"input":"")" + kNoQuestionMark},
        LineCase{"EmptyLineInAButtonMode",
                 {"--mode", "root"},
                 "\n",
                 R"({"input":"","mode":"root","error":"Wprowadź odpowieni tekst do pola!"})"
                 "\n"},
        LineCase{"LastLineWithoutBreak", {}, "k?t\nd?m", kKot + kDom},
        LineCase{"CrLfBreaks", {}, "k?t\r\nd?m\r\n", kKot + kDom},
        // A CR alone merged the lines into one input.
        LineCase{"CrBreaks", {}, "k?t\rd?m\r", kKot + kDom},
        LineCase{"EveryBreakMixed", {}, "k?t\r\nd?m\rk?t\nd?m", kKot + kDom + kKot + kDom},
        LineCase{"CrCrLfHasAnEmptyLineBetween",
                 {},
                 "k?t\r\r\nd?m",
                 kKot + R"({"input":"")" + kNoQuestionMark + kDom},
        LineCase{"NoInputNoAnswer", {}, "", ""},
        // The first line was refused for its U+FEFF.
        LineCase{
            "ByteOrderMarkBeforeTheFirstLineDropped", {}, "\xEF\xBB\xBFk?t\nd?m\n", kKot + kDom},
        LineCase{"ByteOrderMarkAloneIsNoLine", {}, "\xEF\xBB\xBF", ""},
        LineCase{
            "ByteOrderMarkLaterIsTheLinesOwn",
            {"--count"},
            "d?m\n\xEF\xBB\xBFk?t\n",
            R"({"input":"d?m","mode":"pattern","count":1})"
            "\n"
            R"({"input":")"
            "\xEF\xBB\xBF"
            R"j(k?t","mode":"pattern","error":"the line holds a character that Windows-1250 has no byte for (U+FEFF at byte 0)"})j"
            "\n"},
        LineCase{"NothingFound",
                 {},
                 "??????????\n",
                 R"({"input":"??????????","mode":"pattern","count":0,"words":[]})"
                 "\n"},
        LineCase{"CountLeavesOutTheWords",
                 {"--count"},
                 "k?t\nkot\n",
                 R"({"input":"k?t","mode":"pattern","count":3})"
                 "\n"
                 R"({"input":"kot")" +
                     kNoQuestionMark},
        LineCase{
            "LineThatIsNotUtf8",
            {},
            "ko\xB1?\nk?t\n",
            R"j({"input":"ko�?","mode":"pattern","error":"the line is not valid UTF-8 (at byte 2)"})j"
            "\n" +
                kKot},
        LineCase{
            "CharacterWithoutAWindows1250Byte",
            {},
            "k?æ\n",
            R"j({"input":"k?æ","mode":"pattern","error":"the line holds a character that Windows-1250 has no byte for (U+00E6 at byte 2)"})j"
            "\n"},
        LineCase{"WordsAndInputsEscapedAsJson",
                 {},
                 "a?b\n\"?\t\n",
                 R"({"input":"a?b","mode":"pattern","count":2,"words":["a\"b","a\\b"]})"
                 "\n"
                 R"({"input":"\"?\t","mode":"pattern","count":0,"words":[]})"
                 "\n"},
        LineCase{"Anagram",
                 {"--mode", "anagram"},
                 "kot\n",
                 R"({"input":"kot","mode":"anagram","count":1,"words":["tok"]})"
                 "\n"},
        LineCase{"Root",
                 {"--mode", "root"},
                 "ź\n",
                 R"({"input":"ź","mode":"root","count":1,"words":["źdźbło"]})"
                 "\n"},
        LineCase{"Ending",
                 {"--mode", "ending"},
                 "ość\n",
                 R"({"input":"ość","mode":"ending","count":1,"words":["radość"]})"
                 "\n"},
        LineCase{"Groups",
                 {"--mode", "groups"},
                 "d5m\n",
                 R"({"input":"d5m","mode":"groups","count":1,"words":["dom"]})"
                 "\n"},
        LineCase{
            "TilesWithPointsByPoints",
            {"--mode", "rack", "--points", "--sort", "points"},
            "kot?\n",
            R"({"input":"kot?","mode":"rack","count":4,"words":["kot","tok","kąt","kit"],"points":[5,5,4,4]})"
            "\n"},
        LineCase{
            "TilesRefusedInline",
            {"--mode", "rack"},
            "ko t\nKOT\n",
            R"({"input":"ko t","mode":"rack","error":"Spacja nie jest płytką. Wpisz litery polskiego zestawu, a ? jako blank."})"
            "\n"
            R"({"input":"KOT","mode":"rack","count":2,"words":["kot","tok"]})"
            "\n"},
        LineCase{
            "CheckGivesWordsAndVerdicts",
            {"--mode", "check"},
            "kot KOT Dom\n",
            R"({"input":"kot KOT Dom","mode":"check","count":2,"words":["kot","kot","Dom"],"found":[true,true,false]})"
            "\n"},
        LineCase{"CheckCountOnly",
                 {"--mode", "check", "--count"},
                 "kot xyz\n",
                 R"({"input":"kot xyz","mode":"check","count":1})"
                 "\n"},
        LineCase{"LengthFilter",
                 {"--mode", "root", "--length", "3"},
                 "o\n",
                 R"({"input":"o","mode":"root","count":3,"words":["kot","tok","dom"]})"
                 "\n"},
        LineCase{"LengthOutsideAPatternsLength",
                 {"--length", "4-9"},
                 "k?t\n",
                 R"({"input":"k?t","mode":"pattern","count":0,"words":[]})"
                 "\n"},
        LineCase{
            "PointsNullOutsideTheTileSet",
            {"--points"},
            "a?b\nk?t\n",
            R"({"input":"a?b","mode":"pattern","count":2,"words":["a\"b","a\\b"],"points":[null,null]})"
            "\n"
            R"({"input":"k?t","mode":"pattern","count":3,"words":["kot","kąt","kit"],"points":[5,9,5]})"
            "\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Batch, LostAnswersAreAWriteError) {
  const BatchDictionary dict;
  // Every write to /dev/full fails with ENOSPC, so the search itself succeeds and only the
  // delivery of its answer is lost.
  const auto full = Batch(dict, {}, "k?t\n", {.stdout_path = "/dev/full"});
  EXPECT_EQ(full.exit_code, 2);
  EXPECT_EQ(full.err, "literak-find: write error: No space left on device\n");
  const auto closed = Batch(dict, {"--count"}, "k?t\n", {.stdout_closed = true});
  EXPECT_EQ(closed.exit_code, 2);
  // Only the start is compared, which leaves the system's reason open; rfind with position 0 tests
  // for a prefix.
  EXPECT_EQ(closed.err.rfind("literak-find: write error: ", 0), 0u) << closed.err;
  // A built-in list's answers are written by a thread of their own.
  const auto built_in = RunFind({"--dict", "standard", "--batch"},
                                {.input = "k?t\nd?m\n", .stdout_path = "/dev/full"});
  EXPECT_EQ(built_in.exit_code, 2);
  EXPECT_EQ(built_in.err, "literak-find: write error: No space left on device\n");
}

// An answer of a few hundred kilobytes, found on the batch's threads, is the
// single search's answer, for every mode.
TEST(Batch, LongAnswersAreTheSingleSearchsWords) {
  // The input goes in by standard input for the batch and as an argument for the single search;
  // both must give the same words in the same order.
  struct Query {
    std::string mode, input;
    std::size_t at_least;  // words the standard list has for it
  };
  for (const auto& [mode, input, at_least] : std::vector<Query>{{"pattern", "???????", 10000},
                                                                {"ending", "anie", 10000},
                                                                {"groups", "314578", 5},
                                                                {"anagram", "kalinka", 5}}) {
    const auto batch =
        RunFind({"--dict", "standard", "--mode", mode, "--batch"}, {.input = input + "\n"});
    ASSERT_EQ(batch.exit_code, 0) << batch.err;
    // One line break in all means one answer, and none inside it, so the parser below gets a
    // single JSON document.
    ASSERT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 1) << mode;
    const auto answer = nlohmann::json::parse(batch.out);
    const auto single = RunFind({"--dict", "standard", "--mode", mode, input});
    std::vector<std::string> words;
    // The single search prints a word a line. A last piece without a line break would not be taken
    // as a word, and the comparison would then fail.
    for (std::size_t start = 0, end; (end = single.out.find('\n', start)) != std::string::npos;
         start = end + 1)
      words.push_back(single.out.substr(start, end - start));
    // Without a lower bound, two empty answers would agree and the test would pass having compared
    // nothing.
    EXPECT_GE(words.size(), at_least) << mode;
    EXPECT_EQ(answer["count"], words.size()) << mode;
    EXPECT_EQ(answer["words"].get<std::vector<std::string>>(), words) << mode;
  }
}

// A 50 MB line took 21 s and 746 MB. A line over 64 KiB is answered with
// an error, read through without being held, and the batch goes on; the
// input echoed is the line's start, cut before a character split in two.
TEST(Batch, ALineOver64KiBIsAnErrorAndMemoryStaysBounded) {
  // The sanitizers reserve terabytes of address space for their shadow: a
  // 200 MB limit stops the program before it starts.
  if (literak::testing::kSanitized)
    GTEST_SKIP() << "an address-space limit and the sanitizers do not mix";
  const BatchDictionary dict;
  const auto path =
      std::filesystem::temp_directory_path() / ("literak-batch-long-" + std::to_string(getpid()));
  {
    std::ofstream input(path, std::ios::binary);
    // The ą is two bytes, at 65535 and 65536, so the limit of 65536 bytes falls between them and
    // the echo must stop after the last a. The full line is 65537 + 52428800 = 52494337 bytes, the
    // length the error must name although the line was not held.
    input << std::string(65535, 'a') << "ą" << std::string(50 << 20, 'b') << "\nk?t\n";
    // Exactly 65536 bytes is still within the limit: this line is searched and finds nothing. It
    // also ends in a lone CR right before the end of the input.
    input << std::string(65536, '?') << "\r";
  }
  const auto r = RunFind({"--dict", dict.path(), "--batch", "--count"},
                         {.stdin_path = path.c_str(), .address_space = AboveTheImage(200 << 20)});
  std::filesystem::remove(path);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The first quote closes the echoed input, which is put in front of this piece.
  const std::string error = R"(","mode":"pattern","error":"the line is longer than 65536 bytes ()";
  // Three answers in input order: the refusal, the ordinary search after it, and the line at the
  // limit.
  EXPECT_EQ(r.out, R"({"input":")" + std::string(65535, 'a') + error +
                       std::to_string(65537 + (50 << 20)) + " bytes); it was not searched\"}\n" +
                       R"({"input":"k?t","mode":"pattern","count":3})" + "\n" + R"({"input":")" +
                       std::string(65536, '?') + R"(","mode":"pattern","count":0})" + "\n");
}

// Letters were counted in 16 bits: a line of 65,536 tiles of one letter,
// within the line limit, wrapped to none and laid nothing.
TEST(Batch, ARackLineWithMoreTilesOfALetterThan16BitsCount) {
  const auto path =
      std::filesystem::temp_directory_path() / ("literak-batch-rack-" + std::to_string(getpid()));
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program reads it. Unlike the --dict list, this one is written as plain words.
  std::ofstream(path, std::ios::binary) << "kot\naa\na\n";
  const std::string rack(65536, 'a');
  const auto r = RunFind({"--list", path.string(), "--batch", "--mode", "rack", "--count"},
                         {.input = rack + "\n"});
  std::filesystem::remove(path);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The rack lays aa and a, but has no tiles for kot, hence 2.
  EXPECT_EQ(r.out, R"({"input":")" + rack + R"(","mode":"rack","count":2})" + "\n");
}

// Short of address space, a worker thread failed to start and the ones
// started were left joinable: "terminate called without an active
// exception", for limits of 2 to 18 MB above the image. The batch answers
// with fewer workers, or says why it cannot and exits 2.
TEST(Batch, ThreadsThatCannotStartNeverEndTheProcess) {
  if (literak::testing::kSanitized)
    GTEST_SKIP() << "an address-space limit and the sanitizers do not mix";
  const std::string kat =
      R"({"input":"k?t","mode":"pattern","count":5,"words":["kat","kąt","ket","kit","kot"]})"
      "\n";
  // Twenty-one runs, from no room at all to 40 MB in steps of 2 MB, so that the shortage strikes
  // at different points of the start.
  for (rlim_t extra = 0; extra <= (40 << 20); extra += 2 << 20) {
    SCOPED_TRACE("limit " + std::to_string(extra >> 20) + " MB above the image");
    const auto r = RunFind({"--dict", "standard", "--batch"},
                           {.input = "k?t\n", .address_space = AboveTheImage(extra)});
    ASSERT_NE(r.exit_code, -1) << r.err;
    // Which limit is enough is left open. What counts is that there is no third outcome: a
    // complete and correct answer, or exit code 2 with a message of the program's own.
    if (r.exit_code == 0) {
      EXPECT_EQ(r.out, kat);
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(r.exit_code, 2);
      EXPECT_EQ(r.err.rfind("literak-find: ", 0), 0u) << r.err;
    }
  }
}

TEST(Batch, UnreadableInputIsAnError) {
  const BatchDictionary dict;
  // A directory can be opened for reading, but read on it fails with EISDIR, so the error comes
  // from reading and not from opening.
  const auto r = RunFind({"--dict", dict.path(), "--batch"}, {.stdin_path = "/tmp"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "literak-find: cannot read standard input: Is a directory\n");
}

// Reads one line from `fd`, waiting at most a few seconds for it.
std::string ReadLineWithin(int fd) {
  std::string line;
  char c;
  // Reading a byte at a time leaves whatever follows the line break in the pipe for the next call.
  while (line.empty() || line.back() != '\n') {
    pollfd ready{fd, POLLIN, 0};
    // The ten seconds start anew for each byte. On a timeout, an error or the end of the stream
    // the line comes back without its break, so the caller's comparison fails instead of the test
    // hanging.
    if (poll(&ready, 1, 10000) != 1 || read(fd, &c, 1) != 1) break;
    line += c;
  }
  return line;
}

// A program that fills a grid writes a pattern and waits for its answer
// before it writes the next: each answer must come while the input is open,
// from an own list (answered on one thread) and from a built-in one
// (answered on several).
TEST(Batch, AnswersThroughAPipeBeforeTheNextLine) {
  const BatchDictionary own;
  const std::vector<std::string> dictionaries = {own.path(), "standard"};
  for (const std::string& dict : dictionaries) {
    SCOPED_TRACE(dict);
    const std::string kot = RunFind({"--dict", dict, "--batch"}, {.input = "k?t\n"}).out;
    const std::string dom = RunFind({"--dict", dict, "--batch"}, {.input = "d?m\n"}).out;
    // Were the two answers alike, a first answer sent twice would pass for the second.
    ASSERT_NE(kot, dom);
    int to_child[2], from_child[2];
    ASSERT_EQ(pipe(to_child), 0);
    ASSERT_EQ(pipe(from_child), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(to_child[0], 0);
      dup2(from_child[1], 1);
      // The child must close its own copy of to_child[1] above all: while it is open, standard
      // input never ends and the batch would wait for ever. The copies made on 0 and 1 stay.
      for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) close(fd);
      std::string dict_path = dict;
      char batch[] = "--batch", dict_flag[] = "--dict";
      char* argv[] = {const_cast<char*>(LITERAK_FIND), dict_flag, dict_path.data(), batch, nullptr};
      execv(LITERAK_FIND, argv);
      // Reached only when execv fails. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test program.
      _exit(127);
    }
    close(to_child[0]);
    // With the parent's copy of the write end gone, a child that dies ends the stream at once, and
    // ReadLineWithin returns without waiting out its time.
    close(from_child[1]);
    // The write end stays open until both answers are read, so an answer held back until the end
    // of the input would fail here.
    ASSERT_EQ(write(to_child[1], "k?t\n", 4), 4);
    EXPECT_EQ(ReadLineWithin(from_child[0]), kot);
    ASSERT_EQ(write(to_child[1], "d?m\n", 4), 4);
    EXPECT_EQ(ReadLineWithin(from_child[0]), dom);
    // This is the end of input that lets the batch finish; it has to come before waitpid, which
    // would otherwise never return.
    close(to_child[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(from_child[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

}  // namespace
