#include "text_reader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "arrival.h"
#include "page_memory.h"
#include "storage_error.h"

namespace literak {
namespace {

// Bytes read per call: large enough that the calls cost nothing, small
// enough that the splitting starts almost at once.
constexpr std::size_t kReadStep = std::size_t{1} << 20;

using Arrival = StoredText::Arrival;

// Below this a second thread costs more than the page clearing it saves.
constexpr std::size_t kHelpedFrom = std::size_t{16} << 20;

// The kernel clears every huge page before we may copy into it, and on a
// virtual machine that clearing costs more than the copy and the splitting
// together. A helper thread therefore maps the pages from the back while
// the reader works from the front; where they meet, the reader finds its
// pages ready. Only pages the reader will fill are touched: the helper stops
// as soon as the reader has passed it or reading has ended.
class PagePreparer {
 public:
  PagePreparer(PageMemory& pages, std::size_t end) : pages_(pages), end_(end) {
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: the reader maps its pages itself.
    }
  }
  ~PagePreparer() {
    finished_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
  }
  PagePreparer(const PagePreparer&) = delete;
  PagePreparer& operator=(const PagePreparer&) = delete;

  // The reader has its bytes up to `done` in place.
  void ReaderAt(std::size_t done) { reader_at_.store(done, std::memory_order_relaxed); }

 private:
  void Run() {
    std::size_t end = end_;
    while (!finished_.load(std::memory_order_relaxed)) {
      const std::size_t begin = end >= kHugePageBytes ? end - kHugePageBytes : 0;
      // A page the reader is near is left to the reader: two threads
      // faulting the same page only wait for each other.
      if (begin < reader_at_.load(std::memory_order_relaxed) + 2 * kHugePageBytes) return;
      try {
        pages_.Populate(begin, end);
      } catch (const std::bad_alloc&) {
        return;  // the reader meets the same shortage and reports it
      }
      end = begin;
    }
  }

  PageMemory& pages_;
  const std::size_t end_;  // the end of the last page the reader will fill
  std::atomic<std::size_t> reader_at_{0};
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

void Publish(Arrival& arrival, std::size_t state) {
  arrival.state.store(state, std::memory_order_release);
  arrival.state.notify_all();
}

// Reads the text front to back, a step at a time, and publishes each step.
// The first NUL ends the text, so nothing after it is read.
void ReadAll(Arrival& arrival, const ReadPlan& plan) {
  ByteSource& source = *arrival.source;
  char* const data = arrival.pages.data();
  std::size_t done = 0;         // bytes in place
  std::size_t end = plan.size;  // the end of the text, once a NUL is found
  std::optional<PagePreparer> preparer;
  try {
    while (done < end && !arrival.stop.load(std::memory_order_relaxed)) {
      // Helped only once the first step has shown no NUL: a text that ends
      // at once must not have its last pages mapped for nothing.
      if (done > 0 && !preparer && plan.huge_pages && end >= kHelpedFrom)
        preparer.emplace(arrival.pages, RoundUpTo(end, kHugePageBytes));
      if (preparer) preparer->ReaderAt(done);
      const std::size_t step = std::min(kReadStep, end - done);
      arrival.pages.Populate(done, done + step);  // mapped just ahead of the copy, in one call
      std::size_t got = 0;
      while (got < step) {
        char* const into = data + done + got;
        const std::size_t n = std::min(source.ReadAt(into, step - got, done + got), step - got);
        if (n == 0)
          throw StorageError(source.Name(), StorageProblem::CutShort,
                             "the file ended after " + std::to_string(done + got) + " of " +
                                 std::to_string(plan.size) +
                                 " bytes (it was cut short while being read)");
        got += n;
        // Nothing after the first NUL is read: what follows cannot matter.
        if (const void* nul = plan.ends_at_nul ? std::memchr(into, 0, n) : nullptr) {
          end = static_cast<std::size_t>(static_cast<const char*>(nul) - data);
          break;
        }
      }
      done = std::min(done + got, end);
      if (done < end) Publish(arrival, done);
    }
  } catch (...) {
    arrival.failure = std::current_exception();
  }
  preparer.reset();        // the pages are ours alone again before anyone may free them
  arrival.source.reset();  // closes the file at once
  Publish(arrival, done | Arrival::kEnded);
}

}  // namespace

class TextReading {
 public:
  static StoredText Start(std::unique_ptr<ByteSource> source, const ReadPlan& plan) {
    StoredText text;
    text.arrival_ = std::make_unique<Arrival>();
    Arrival& arrival = *text.arrival_;
    arrival.pages = PageMemory(plan.size, plan.huge_pages);
    arrival.size = plan.size;
    arrival.source = std::move(source);
    text.kind_ = StoredText::Kind::Pages;
    try {
      arrival.thread = std::thread([&arrival, plan] { ReadAll(arrival, plan); });
    } catch (const std::system_error&) {
      ReadAll(arrival, plan);  // no thread to be had: read here and now
    }
    return text;
  }
};

StoredText StartReading(std::unique_ptr<ByteSource> source, const ReadPlan& plan) {
  return TextReading::Start(std::move(source), plan);
}

}  // namespace literak
