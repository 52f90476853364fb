// Reading a word-list file: what is refused, and how, before anything is
// read; what a file that changes under the program does.
#include "loading.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "sanitizer_build.h"
#include "scramble.h"

namespace literak {
namespace {

using literak::testing::kSanitized;

// Runs `f` in a child process that an alarm ends after a few seconds, so
// that a call that blocks fails the test instead of hanging it. The child's
// exit code is what `f` returns; a signal gives -1.
int InChild(const std::function<int()>& f, rlim_t address_space = RLIM_INFINITY) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(5);
    if (address_space != RLIM_INFINITY) {
      const rlimit limit{address_space, address_space};
      setrlimit(RLIMIT_AS, &limit);
    }
    _exit(f());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The address space this process holds now, from /proc/self/statm.
rlim_t AddressSpaceNow() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// The message ReadWordListFile gives for `path`, or "" when it reads it.
std::string RefusalOf(const std::string& path) {
  try {
    ReadWordListFile(path).Finish();
    return "";
  } catch (const StorageError& e) {
    return e.what();
  }
}

class WordListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::path(::testing::TempDir()) / ("loading-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(WordListFile, AFifoIsRefusedWithoutWaitingForAWriter) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int code =
      InChild([&] { return RefusalOf(fifo) == fifo + ": not a regular file" ? 0 : 1; });
  EXPECT_EQ(code, 0) << "1: another message, -1: blocked or crashed";
}

TEST_F(WordListFile, ASocketADeviceAndAFolderAreRefused) {
  const std::string socket_path = Path("socket");
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(RefusalOf(socket_path), socket_path + ": No such device or address");
  close(s);
  EXPECT_EQ(RefusalOf("/dev/null"), "/dev/null: not a regular file");
  EXPECT_EQ(RefusalOf(dir_.string()), dir_.string() + ": is a folder");
  EXPECT_EQ(RefusalOf(Path("missing")), Path("missing") + ": No such file or directory");
}

// A file over the limit is refused from its size alone: with 64 MB of
// address space to spare, reading any of it would fail differently.
TEST_F(WordListFile, AFileOverTheLimitIsRefusedBeforeAnyOfItIsRead) {
  if (kSanitized) GTEST_SKIP() << "AddressSanitizer needs terabytes of address space";
  const std::string big = Path("big");
  std::ofstream(big).close();
  std::filesystem::resize_file(big, kMaxTextBytes + 1);
  const int code = InChild(
      [&] {
        return RefusalOf(big) == big + ": too large: 4294967296 bytes, the limit is 4294967295" ? 0
                                                                                                : 1;
      },
      AddressSpaceNow() + (64 << 20));
  EXPECT_EQ(code, 0);
}

// NUL bytes end the text: a file of 3 GB of them is 0 bytes of text, found
// in the first step, whatever the rest holds.
TEST_F(WordListFile, ReadingStopsAtTheFirstNul) {
  if (kSanitized) GTEST_SKIP() << "AddressSanitizer needs terabytes of address space";
  const std::string zeros = Path("zeros");
  std::ofstream(zeros).close();
  std::filesystem::resize_file(zeros, std::uint64_t{3} << 30);
  const int code = InChild([&] { return ReadWordListFile(zeros).Finish() == 0 ? 0 : 1; },
                           AddressSpaceNow() + (std::uint64_t{4} << 30));
  EXPECT_EQ(code, 0);
}

// The file is read, not mapped: cut to nothing after the load, it leaves
// the text as it was, where a mapping would raise SIGBUS at the next touch.
TEST_F(WordListFile, AFileCutShortAfterLoadingLeavesTheTextWhole) {
  for (const bool huge_pages : {false, true}) {
    const std::string path = Path("shrinking");
    const std::string bytes(3 << 20, 'a');
    std::ofstream(path, std::ios::binary) << bytes;
    StoredText text = ReadWordListFile(path, LoadChoice{huge_pages});
    ASSERT_EQ(text.Finish(), bytes.size());
    std::filesystem::resize_file(path, 0);
    EXPECT_TRUE(std::string_view(text.data(), bytes.size()) == bytes) << huge_pages;
  }
}

TEST_F(WordListFile, AnEmptyFileIsAnEmptyText) {
  std::ofstream(Path("empty")).close();
  EXPECT_EQ(ReadWordListFile(Path("empty")).Finish(), 0u);
}

}  // namespace
}  // namespace literak

// An own list through the loader: read whole (a NUL is one more character
// that no word holds), its syntax told by its name, converted where it lies,
// for both kinds of memory.
namespace literak {
namespace {

std::vector<std::string> PlainWords(StoredText& text) {
  const std::size_t length = text.Finish();
  std::vector<std::string> words;
  std::string_view rest(text.data(), length);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    words.push_back(UnscrambleWord(rest.substr(0, end)));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return words;
}

TEST_F(WordListFile, AnOwnListIsReadWholeAndConvertedWhereItLies) {
  std::string many;  // 2 MB of lines, past the first read step
  for (int i = 0; i < 200000; ++i) many += "abcdefghi\n";
  for (const bool huge_pages : {false, true}) {
    const std::string path = Path("slowa.dic");
    const std::string file = std::string("3\r\nkot/A\r\nk\0t\r\nlas/B\r\n", 22) + many;
    std::ofstream(path, std::ios::binary) << file;
    PlainWordList list = ReadPlainWordListFile(path, LoadChoice{huge_pages});
    const std::vector<std::string> words = PlainWords(list.text);
    ASSERT_EQ(words.size(), 200002u);
    EXPECT_EQ(words[0], "kot");
    EXPECT_EQ(words[1], "las");
    EXPECT_EQ(words[2], "abcdefghi");
    EXPECT_EQ(words.back(), "abcdefghi");
    EXPECT_EQ(list.report.skipped, 1u);
    EXPECT_EQ(list.report.first_skipped, 3u);
  }
}

TEST_F(WordListFile, AHunspellDictionaryIsReadInTheEncodingItsAffixFileNames) {
  const std::string dic = Path("pl_PL.dic");
  std::ofstream(dic, std::ios::binary) << "2\nk\xB1t/AB\nk\xB6\xE6/C\n";
  std::ofstream(Path("pl_PL.aff"), std::ios::binary) << "SET ISO8859-2\n";
  PlainWordList list = ReadPlainWordListFile(dic);
  EXPECT_EQ(PlainWords(list.text), (std::vector<std::string>{"k\xB9t", "k\x9C\xE6"}));  // kąt, kść
}

// Without its affix file (missing, or naming an encoding that cannot be
// read) Debian's ISO-8859-2 dictionary came out as Windows-1250: ą ś ź as
// ± ¶ Ľ. The bytes tell, and the guess is reported.
struct AffixCase {
  const char* name;
  const char* affix;  // nullptr: no affix file
  bool guessed;
};

void PrintTo(const AffixCase& row, std::ostream* out) { *out << row.name; }

const std::string kLongAffix = "# " + std::string(5000, '#') + "\nSET ISO8859-2\n";

class HunspellBesideItsAffixFile : public WordListFile,
                                   public ::testing::WithParamInterface<AffixCase> {};

TEST_P(HunspellBesideItsAffixFile, ReadsAnIso8859_2DictionaryRight) {
  const std::string dic = Path("pl_PL.dic");
  std::ofstream(dic, std::ios::binary) << "4\nk\xB1t/AB\n\xB6\xE6/C\n\xBCle\n\xA6wiat/X\n";
  if (GetParam().affix) std::ofstream(Path("pl_PL.aff"), std::ios::binary) << GetParam().affix;
  PlainWordList list = ReadPlainWordListFile(dic);
  EXPECT_EQ(PlainWords(list.text),
            (std::vector<std::string>{"k\xB9t", "\x9C\xE6", "\x9Fle", "\x8Cwiat"}));
  EXPECT_EQ(list.report.encoding, codec::TextEncoding::Iso8859_2);
  EXPECT_EQ(list.report.encoding_guessed, GetParam().guessed);
}

INSTANTIATE_TEST_SUITE_P(
    Affixes, HunspellBesideItsAffixFile,
    ::testing::Values(AffixCase{"Named", "SET ISO8859-2\n", false},
                      AffixCase{"NamedPastTheFirstFourKilobytes", kLongAffix.c_str(), false},
                      AffixCase{"Missing", nullptr, true}, AffixCase{"Koi8R", "SET KOI8-R\n", true},
                      AffixCase{"Latin1", "SET ISO8859-1\n", true}, AffixCase{"Empty", "", true}),
    [](const auto& row) { return std::string(row.param.name); });

// After a byte-order mark, with a tab, CR LF breaks, 300 KB in.
TEST_F(WordListFile, TheSetLineIsFoundAnywhereInTheAffixFile) {
  const std::string dic = Path("pl.dic");
  std::ofstream(dic, std::ios::binary) << "1\n\xB1\n";
  std::ofstream(Path("pl.aff"), std::ios::binary)
      << "\xEF\xBB\xBF# " << std::string(300000, '#') << "\r\nSET\tISO8859-2\r\n";
  PlainWordList list = ReadPlainWordListFile(dic);
  EXPECT_EQ(PlainWords(list.text), std::vector<std::string>{"\xB9"});
  EXPECT_FALSE(list.report.encoding_guessed);
}

// Debian's own, where the system has it: copied alone, it gives the same
// words as beside its affix file.
TEST_F(WordListFile, DebiansPolishDictionaryAloneGivesTheWordsItGivesWithItsAffixFile) {
  const std::filesystem::path debian = "/usr/share/hunspell/pl_PL.dic";
  if (!std::filesystem::exists(debian))
    GTEST_SKIP() << debian << " is missing: install Debian's hunspell-pl (scripts/setup does)";
  const std::string alone = Path("pl_PL.dic");
  std::filesystem::copy_file(debian, alone);
  PlainWordList with_affix = ReadPlainWordListFile(debian.string());
  PlainWordList without = ReadPlainWordListFile(alone);
  const std::vector<std::string> words = PlainWords(with_affix.text);
  EXPECT_GT(words.size(), 300000u);
  EXPECT_TRUE(PlainWords(without.text) == words);
  EXPECT_FALSE(with_affix.report.encoding_guessed);
  EXPECT_TRUE(without.report.encoding_guessed);
}

// Files in /proc say their size is 0: they were read as empty.
TEST_F(WordListFile, AFileWhoseSizeReadsZeroIsReadToItsEnd) {
  const std::string comm = "/proc/self/comm";
  std::ifstream in(comm);
  std::string name;
  std::getline(in, name);
  ASSERT_FALSE(name.empty());
  PlainWordList list = ReadPlainWordListFile(comm);
  EXPECT_EQ(PlainWords(list.text), std::vector<std::string>{name});
  StoredText stored = ReadWordListFile(comm);
  EXPECT_EQ(std::string_view(stored.data(), stored.Finish()), name + "\n");
}

TEST_F(WordListFile, Utf32IsRefusedAsAnEncodingThatCannotBeRead) {
  const std::string path = Path("utf32.txt");
  std::ofstream(path, std::ios::binary) << std::string("\xFF\xFE\0\0k\0\0\0", 8);
  try {
    ReadPlainWordListFile(path);
    FAIL() << "read";
  } catch (const StorageError& e) {
    EXPECT_EQ(e.problem(), StorageProblem::UnreadableEncoding);
    EXPECT_EQ(std::string(e.what()),
              path + ": UTF-32 text, an encoding that cannot be read (save it as UTF-8)");
  }
}

TEST_F(WordListFile, AnEmptyOwnListHasNoWordsAndAFolderIsRefused) {
  const std::string empty = Path("pusta.txt");
  std::ofstream(empty).close();
  PlainWordList list = ReadPlainWordListFile(empty);
  EXPECT_EQ(list.text.Finish(), 0u);
  EXPECT_EQ(list.report.skipped, 0u);
  EXPECT_THROW(ReadPlainWordListFile(dir_.string()), StorageError);
}

}  // namespace
}  // namespace literak
