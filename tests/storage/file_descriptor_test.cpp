/*
 * Checks that a failed open reports the path with the system's reason, and that moving a
 * FileDescriptor hands over the one open descriptor, which is closed when its last owner goes.
 */
#include "file_descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "storage_error.h"

namespace literak {
namespace {

// F_GETFD changes nothing and fails on a number that is not open, so it can probe a closed
// descriptor.
bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

TEST(FileDescriptor, ErrorsNameTheFileAndTheSystemsReason) {
  try {
    FileDescriptor::Open("/nonexistent/x.dict", O_RDONLY);
    FAIL() << "no error";
  } catch (const StorageError& e) {
    EXPECT_EQ(e.error_number(), ENOENT);
    EXPECT_EQ(e.path(), "/nonexistent/x.dict");
    EXPECT_STREQ(e.what(), "/nonexistent/x.dict: No such file or directory");
  }
}

TEST(FileDescriptor, ClosesOnceWhenItsLastOwnerGoes) {
  const std::string path = ::testing::TempDir() + "fd-test-" + std::to_string(getpid());
  std::ofstream(path) << "kot\n";
  int fd = -1;
  {
    FileDescriptor first = FileDescriptor::Open(path, O_RDONLY);
    fd = first.get();
    FileDescriptor second = std::move(first);
    EXPECT_EQ(first.get(), -1);
    EXPECT_EQ(second.get(), fd);
    char bytes[8] = {};
    // The file holds four bytes, "kot\n": from offset 1 three are left, and at offset 4, its end,
    // a read gives 0 rather than an error.
    EXPECT_EQ(second.ReadAt(bytes, sizeof bytes, 1), 3u);
    EXPECT_STREQ(bytes, "ot\n");
    EXPECT_EQ(second.ReadAt(bytes, sizeof bytes, 4), 0u);
    EXPECT_TRUE(IsOpen(fd));
    // Not inherited by programs this one starts.
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  }
  EXPECT_FALSE(IsOpen(fd));
  unlink(path.c_str());
}

}  // namespace
}  // namespace literak
