// The word list reads no byte outside the text it was given. The built-in
// dictionaries end exactly where their data end, with no break after the
// last line and nothing readable behind it, so a look one byte too far is a
// crash there, not a harmless read of a terminator. These tests place the
// text against an unreadable page to make every build see such a read.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "scramble.h"
#include "word_list.h"

namespace literak {
namespace {

// Text that ends right before a page that may not be read.
class GuardedText {
 public:
  explicit GuardedText(std::string_view text) {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* p = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::runtime_error("mmap failed");
    base_ = static_cast<char*>(p);
    mprotect(base_ + page_, page_, PROT_NONE);
    char* start = base_ + page_ - text.size();
    std::memcpy(start, text.data(), text.size());
    view_ = std::string_view(start, text.size());
  }
  ~GuardedText() { munmap(base_, 2 * page_); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  std::string_view view() const { return view_; }

 private:
  std::size_t page_ = 0;
  char* base_ = nullptr;
  std::string_view view_;
};

struct BoundsCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class TextAtTheEdge : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(TextAtTheEdge, EveryWayOfReadingStaysInside) {
  const BoundsCase& c = GetParam();
  const GuardedText text(c.text);
  WordList list;
  list.Take(StoredText::Borrowed(text.view()));

  std::vector<std::string> visited;
  list.ForEachLine([&](std::size_t, std::string_view line) { visited.emplace_back(line); });
  EXPECT_EQ(visited, c.lines);

  std::vector<std::string> by_index;
  for (std::size_t i = 0; i < list.Count(); ++i) by_index.emplace_back(list.Line(i));
  EXPECT_EQ(by_index, c.lines);

  // The scan's unscrambler reads whole blocks only where the text goes on.
  LineUnscrambler unscramble(list.Text());
  list.ForEachLine([&](std::size_t, std::string_view line) {
    EXPECT_EQ(std::string(unscramble(line)), UnscrambleWord(line));
  });
}

// Lines of 64 bytes or more go through the block scan as well as the tail.
const std::string kBlock(70, 'q');

INSTANTIATE_TEST_SUITE_P(
    WordList, TextAtTheEdge,
    ::testing::Values(
        BoundsCase{"LastLineUnterminated", "ab\r\ncd", {"ab", "cd"}},
        BoundsCase{"OneLineNoBreak", "x", {"x"}}, BoundsCase{"EndsWithCr", "ab\r", {"ab"}},
        BoundsCase{"EndsWithLf", "ab\n", {"ab"}}, BoundsCase{"EndsWithCrLf", "ab\r\n", {"ab"}},
        BoundsCase{"LongLastLineUnterminated", kBlock + "\n" + kBlock, {kBlock, kBlock}},
        BoundsCase{"EmptyLineThenEnd", "\n\rz", {"", "", "z"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak
