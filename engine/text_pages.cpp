#include "text_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "page_mapping.h"

namespace literak {
namespace {

// Bytes read per call: large enough that the calls cost nothing, small
// enough that the splitting starts almost at once.
constexpr std::size_t kReadStep = std::size_t{1} << 20;

// The top bit of the arrived count says that reading failed. It lives in
// the same atomic so that a failure always changes the value a waiter
// sleeps on, even when no byte came with it.
constexpr std::size_t kFailed = ~(~std::size_t{0} >> 1);

}  // namespace

struct TextPages::Reading {
  std::atomic<std::size_t> arrived{0};  // bytes arrived, and kFailed
  std::thread thread;
};

TextPages::TextPages() noexcept = default;
TextPages::~TextPages() { Release(); }

TextPages::TextPages(TextPages&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)),
      reading_(std::move(other.reading_)) {}

TextPages& TextPages::operator=(TextPages&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
    reading_ = std::move(other.reading_);
  }
  return *this;
}

void TextPages::Release() {
  // The reader writes into the pages: it must be done before they go.
  if (reading_ && reading_->thread.joinable()) reading_->thread.join();
  reading_.reset();
  if (data_ != nullptr) munmap(data_, mapped_);
  data_ = nullptr;
  size_ = mapped_ = 0;
}

std::optional<TextPages> TextPages::StartReading(int fd, std::uint64_t offset, std::size_t size) {
  // The reader keeps a descriptor of its own, so the caller's may close.
  const int own_fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own_fd < 0) return std::nullopt;
  TextPages pages;
  pages.mapped_ = RoundUpTo(std::max<std::size_t>(size, 1), SystemPageBytes());
  pages.data_ = static_cast<char*>(MapHugePageAligned(pages.mapped_, /*reserve_only=*/false));
  pages.size_ = size;
  pages.reading_ = std::make_unique<Reading>();
  Reading& reading = *pages.reading_;
  char* const data = pages.data_;
  const std::size_t mapped = pages.mapped_;
  const auto read_all = [&reading, data, mapped, own_fd, offset, size] {
    std::size_t done = 0;
    bool failed = false;
    while (done < size && !failed) {
      const std::size_t step = std::min(kReadStep, size - done);
      // Mapped just ahead of the copy, in one call per step.
      PopulateWritable(data + done, std::min(RoundUpTo(step, SystemPageBytes()), mapped - done));
      std::size_t got = 0;
      while (got < step) {
        const ssize_t n = pread(own_fd, data + done + got, step - got, static_cast<off_t>(offset + done + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {  // an error, or the file ends early
          failed = true;
          break;
        }
        got += static_cast<std::size_t>(n);
      }
      done += got;
      reading.arrived.store(done | (failed ? kFailed : 0), std::memory_order_release);
      reading.arrived.notify_all();
    }
    close(own_fd);
  };
  try {
    reading.thread = std::thread(read_all);
  } catch (const std::system_error&) {
    // No thread to be had: read here and now instead.
    read_all();
  }
  return pages;
}

std::optional<TextPages> TextPages::ReadFile(int fd, std::uint64_t offset, std::size_t size) {
  std::optional<TextPages> pages = StartReading(fd, offset, size);
  if (pages && !pages->Complete()) return std::nullopt;
  return pages;
}

std::size_t TextPages::WaitFor(std::size_t bytes) const {
  if (!reading_) return size_;
  bytes = std::min(bytes, size_);
  for (;;) {
    const std::size_t state = reading_->arrived.load(std::memory_order_acquire);
    const std::size_t arrived = state & ~kFailed;
    if (arrived >= bytes || (state & kFailed) != 0) return arrived;
    reading_->arrived.wait(state, std::memory_order_acquire);
  }
}

bool TextPages::Complete() {
  if (!reading_) return true;
  if (reading_->thread.joinable()) reading_->thread.join();
  return reading_->arrived.load() == size_;
}

bool HugePagesEnabled() {
  // Read once: every dictionary load asks. The setting reads like
  // "always [madvise] never", the brackets around the one in force.
  static const bool enabled = [] {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
  }();
  return enabled;
}

}  // namespace literak
