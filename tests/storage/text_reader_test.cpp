// The reader thread, driven through a source that reads a few bytes a call
// and ends early or fails, as a file cut short while it is read.
#include "text_reader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "scripted_source.h"
#include "storage_error.h"

namespace literak {
namespace {

using testing::ReadScripted;
using testing::ScriptedSource;

// Bytes of every value but NUL, longer than one read step.
std::string Text(std::size_t size) {
  std::string text(size, 'x');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(1 + i % 255);
  return text;
}

struct ReadCase {
  const char* name;
  std::size_t size;
  ScriptedSource::Script script;
  std::string error;  // empty: the whole text arrives
  // Memory that asks for huge pages; a large text then has its pages
  // mapped from the back by a second thread while the reader fills them.
  bool huge_pages = false;
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, DeliversEveryByteOrSaysWhereItStopped) {
  const ReadCase& c = GetParam();
  const std::string bytes = Text(c.size);
  StoredText text = ReadScripted(bytes, c.script, nullptr, c.huge_pages);
  EXPECT_EQ(text.size(), c.size);
  if (c.error.empty()) {
    EXPECT_EQ(text.WaitFor(c.size), c.size);
    ASSERT_EQ(text.Finish(), c.size);
    EXPECT_TRUE(std::string_view(text.data(), c.size) == bytes);
    return;
  }
  try {
    text.Finish();
    FAIL() << "no error";
  } catch (const StorageError& e) {
    EXPECT_EQ(e.what(), c.error);
  }
  // Whatever arrived before the end is the file's own.
  const std::size_t arrived = text.WaitFor(c.size);
  EXPECT_LT(arrived, c.size);
  EXPECT_TRUE(std::string_view(text.data(), arrived) == std::string_view(bytes).substr(0, arrived));
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    TextReader, Reading,
    ::testing::Values(ReadCase{"WholeInOneRead", 3 * kMiB + 5, {}, ""},
                      ReadCase{"ShortReads", 2 * kMiB + 7, {{4093, 1, 65536}}, ""},
                      ReadCase{"Empty", 0, {}, ""},
                      ReadCase{"EndsAtOnce",
                               100,
                               {{}, 0},
                               "scripted.dict: the file ended after 0 of 100 bytes "
                               "(it was cut short while being read)"},
                      ReadCase{"EndsAfterDeliveryBegan",
                               3 * kMiB,
                               {{1000}, kMiB + 17},
                               "scripted.dict: the file ended after 1048593 of 3145728 bytes "
                               "(it was cut short while being read)"},
                      ReadCase{"FailsAfterDeliveryBegan",
                               3 * kMiB,
                               {{}, 2 * kMiB, true},
                               "scripted.dict: Input/output error"},
                      ReadCase{"HugePagesWhole", 40 * kMiB + 3, {{}}, "", true},
                      ReadCase{"HugePagesEndsHalfway",
                               40 * kMiB,
                               {{}, 20 * kMiB + 1},
                               "scripted.dict: the file ended after 20971521 of 41943040 bytes "
                               "(it was cut short while being read)",
                               true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TextReader, StopsReadingAtTheFirstNul) {
  for (const bool huge_pages : {false, true}) {
    std::string bytes = Text(64 * kMiB);
    bytes[10] = '\0';
    bytes[20 * kMiB + 5] = '\0';  // not reached: the first NUL ends the text
    std::atomic<std::size_t> read{0};
    StoredText text = ReadScripted(bytes, {}, &read, huge_pages);
    EXPECT_EQ(text.Finish(), 10u);
    EXPECT_LE(read.load(), kMiB);  // one step, not the 64 MB behind the NUL

    // A NUL far in, found while the pages ahead are being mapped.
    bytes[10] = 'x';
    text = ReadScripted(bytes, {}, &read, huge_pages);
    EXPECT_EQ(text.Finish(), 20 * kMiB + 5);
    EXPECT_TRUE(std::string_view(text.data(), 20 * kMiB + 5) ==
                std::string_view(bytes).substr(0, 20 * kMiB + 5));
  }
}

// A text dropped while it is read stops the reader rather than waiting
// for the rest of the file.
TEST(TextReader, DroppingTheTextStopsTheReader) {
  const std::string bytes = Text(64 * kMiB);
  std::atomic<std::size_t> read{0};
  {
    // A byte a call: the whole text would take tens of millions of calls.
    StoredText text = ReadScripted(bytes, {{1}}, &read);
    text.WaitFor(1);
  }
  EXPECT_LT(read.load(), bytes.size());

  // With huge pages, the thread mapping them stops as well.
  read = 0;
  {
    StoredText text = ReadScripted(bytes, {{kMiB, 1}}, &read, true);
    text.WaitFor(kMiB + 1);
  }
  EXPECT_LT(read.load(), bytes.size());
}

}  // namespace
}  // namespace literak
