// The real window on the built-in dictionaries keeps its memory steady: a
// search, switching the dictionary back and forth ten times and closing the
// window leave nothing behind. The extended list is borrowed from the
// program's own data, so a switch costs only its line table, which the next
// switch gives back.
//
// In the sanitized build the heap is measured with AddressSanitizer's own
// count and LeakSanitizer looks for leaks at each step; in the ordinary build
// the C library's count and the process's anonymous resident memory are
// compared (AddressSanitizer's quarantine makes the latter grow by design).
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAction>
#include <QLineEdit>
#include <QtTest/QTest>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "MainWindow.h"
#include "embedded_resources.h"
#include "forms.h"
#include "test_application.h"

#if defined(__SANITIZE_ADDRESS__)
#define LITERAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LITERAK_ASAN 1
#endif
#endif

#if LITERAK_ASAN
#include <sanitizer/lsan_interface.h>
// Part of every AddressSanitizer runtime, though GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using platform::testing::TestApplication;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

// Bytes handed out by the allocator and not yet freed.
std::size_t HeapInUse() {
#if LITERAK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// Resident anonymous memory of the process (heap and private mappings, such
// as a word list's line table), from /proc/self/status.
std::size_t AnonymousResident() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("RssAnon:", 0) != 0) continue;
    std::istringstream fields(line.substr(8));
    std::size_t kib = 0;
    fields >> kib;
    return kib * kKiB;
  }
  return 0;
}

// Leaks found by LeakSanitizer now, without ending the process.
bool LeaksNow() {
#if LITERAK_ASAN
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

struct Usage {
  std::size_t heap;
  std::size_t anonymous;
};

Usage Measure() { return {HeapInUse(), AnonymousResident()}; }

class ResourceUse : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApplication().SetTitle("Literak"); }

  void Open() {
    window_ = std::make_unique<TfrmMain>(literak::EmbeddedResources());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Types the pattern and presses Enter, as a user does.
  void Search(const QString& pattern) {
    QLineEdit* field = FormOf(*window_).edText;
    field->clear();
    // One key event per character (keyClicks knows only ASCII keys).
    for (const QChar ch : pattern)
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(field, Qt::Key_Return);
  }

  std::size_t Found() const { return Results(*window_).Count(); }

  void Switch(QAction* item) {
    item->trigger();
    QCoreApplication::processEvents();
  }

  // One round: the extended list and a search on it, then the standard list
  // and the same search there.
  void Round(const QString& pattern, std::size_t& found_extended, std::size_t& found_standard) {
    Switch(FormOf(*window_).mnuRozszerzony1);
    Search(pattern);
    found_extended = Found();
    Switch(FormOf(*window_).mnuStandard);
    Search(pattern);
    found_standard = Found();
  }

  std::unique_ptr<TfrmMain> window_;
};

TEST_F(ResourceUse, SwitchingTenTimesAndClosingLeaveMemoryAsItWas) {
  const QString pattern = QStringLiteral("k??ś?");
  Open();
  Search(pattern);
  const std::size_t found_at_start = Found();
  ASSERT_GT(found_at_start, 0u);

  std::size_t first_extended = 0, first_standard = 0;
  Round(pattern, first_extended, first_standard);
  ASSERT_GT(first_extended, first_standard);
  EXPECT_EQ(first_standard, found_at_start);
  const Usage after_first = Measure();
  EXPECT_FALSE(LeaksNow());

  for (int round = 2; round <= 10; ++round) {
    std::size_t extended = 0, standard = 0;
    Round(pattern, extended, standard);
    EXPECT_EQ(extended, first_extended) << "round " << round;
    EXPECT_EQ(standard, first_standard) << "round " << round;
  }
  const Usage after_tenth = Measure();
  EXPECT_FALSE(LeaksNow());

  // A leaked line table of the extended list is 17 MB, a leaked copy of
  // either list several MB; what Qt caches for painting is far less.
  EXPECT_LE(after_tenth.heap, after_first.heap + 256 * kKiB)
      << "heap after the first round " << after_first.heap << ", after the tenth "
      << after_tenth.heap;
#if !LITERAK_ASAN
  EXPECT_LE(after_tenth.anonymous, after_first.anonymous + 2 * kMiB)
      << "anonymous resident memory after the first round " << after_first.anonymous
      << ", after the tenth " << after_tenth.anonymous;
#endif

  // Closing frees the list; destroying the window frees the rest of it.
  window_->close();
  EXPECT_EQ(LoadedWordList(*window_), nullptr);
  window_.reset();
  QCoreApplication::processEvents();
  EXPECT_FALSE(LeaksNow());
}

}  // namespace
