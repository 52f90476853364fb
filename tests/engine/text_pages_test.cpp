/*
 * Reads ranges of a small temporary file through TextPages::ReadFile and checks the bytes, the
 * refusal of ranges the file cannot fill, and the handover of the pages to a WordList.
 */
#include "text_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "word_list.h"

namespace literak {
namespace {

// A file of known bytes, removed with the fixture.
class TextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkstemp writes the final name into this buffer, so it must be a writable array.
    char path[] = "/tmp/text_pages_testXXXXXX";
    fd_ = mkstemp(path);
    ASSERT_GE(fd_, 0);
    // The open descriptor keeps the file alive until TearDown closes it, so no name is left
    // behind.
    unlink(path);
    // "kot" starts at offset 5 and the whole is 18 bytes long.
    const std::string bytes = "head\nkot\r\npies\nend";
    ASSERT_EQ(write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void TearDown() override { close(fd_); }
  int fd_ = -1;
};

TEST_F(TextFile, ReadsTheRangeAskedFor) {
  const auto pages = TextPages::ReadFile(fd_, 5, 10);
  ASSERT_TRUE(pages.has_value());
  EXPECT_EQ(pages->view(), "kot\r\npies\n");
  const auto empty = TextPages::ReadFile(fd_, 0, 0);
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->view(), "");
}

TEST_F(TextFile, GivesNothingWhenTheFileEndsEarly) {
  EXPECT_FALSE(TextPages::ReadFile(fd_, 5, 100).has_value());
  EXPECT_FALSE(TextPages::ReadFile(fd_, 1000, 1).has_value());
  EXPECT_FALSE(TextPages::ReadFile(-1, 0, 1).has_value());
}

TEST_F(TextFile, WordListKeepsThePagesItTakes) {
  // These 13 bytes reach the file's end, so the last line has no line feed and must still count.
  auto pages = TextPages::ReadFile(fd_, 5, 13);
  ASSERT_TRUE(pages.has_value());
  WordList list;
  list.Take(std::move(*pages));
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.Line(0), "kot");
  EXPECT_EQ(list.Line(1), "pies");
  EXPECT_EQ(list.Line(2), "end");
}

}  // namespace
}  // namespace literak
