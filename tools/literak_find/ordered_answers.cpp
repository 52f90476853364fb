#include "ordered_answers.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace literak::find {
namespace {

// Buffers kept for reuse: a few that held an ordinary answer (most are a
// few kilobytes; one in a hundred is near a megabyte), whose memory is
// mostly still untouched.
constexpr std::size_t kMostSpareBytes = std::size_t{256} << 10;
constexpr std::size_t kSparesPerWorker = 2;

}  // namespace

OrderedAnswers::OrderedAnswers(std::size_t workers, Answer answer, HandOn hand_on)
    : answer_(std::move(answer)), hand_on_(std::move(hand_on)), workers_(workers) {
  // Short of memory or of threads, the threads that did start must be
  // stopped and joined before anything is thrown: a joinable thread left
  // behind ends the process.
  try {
    threads_.emplace_back([this] { HandOnInOrder(); });
  } catch (const std::exception& e) {  // std::system_error, or std::bad_alloc for its state
    throw std::runtime_error(std::string("cannot start the thread that writes the answers: ") +
                             e.what());
  }
  std::size_t started = 0;
  for (; started < workers; ++started) {
    try {
      threads_.emplace_back([this, started] { Work(started); });
    } catch (const std::exception& e) {
      if (started > 0) break;  // fewer workers answer the same lines
      {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
      }
      StopThreads();
      throw std::runtime_error(std::string("cannot start a thread to answer the lines: ") +
                               e.what());
    }
  }
  const std::lock_guard lock(mutex_);
  workers_ = started;
}

OrderedAnswers::~OrderedAnswers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  StopThreads();
}

void OrderedAnswers::WakeAll() {
  space_.notify_all();
  work_.notify_all();
  ready_.notify_all();
}

void OrderedAnswers::Add(std::string line, std::size_t length) {
  std::unique_lock lock(mutex_);
  space_.wait(lock, [&] {
    return stopping_ || (added_ - handed_on_ < kLinesAheadPerWorker * workers_ &&
                         waiting_bytes_ < kMostWaitingBytes);
  });
  if (failure_) {
    // Nothing more is handed on once the caller has the failure.
    lock.unlock();
    StopThreads();
    std::rethrow_exception(failure_);
  }
  queued_.push_back({added_++, std::move(line), length});
  lock.unlock();
  work_.notify_one();
}

void OrderedAnswers::Finish() {
  {
    const std::lock_guard lock(mutex_);
    no_more_lines_ = true;
  }
  StopThreads();
  if (failure_) std::rethrow_exception(failure_);
}

void OrderedAnswers::StopThreads() {
  WakeAll();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void OrderedAnswers::Fail(std::exception_ptr failure) {
  {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = std::move(failure);
    stopping_ = true;
  }
  WakeAll();
}

void OrderedAnswers::Work(std::size_t worker) {
  for (;;) {
    Line line;
    std::string text;
    {
      std::unique_lock lock(mutex_);
      // Over the byte limit a worker answers only the line that the
      // handing on waits for.
      work_.wait(lock, [&] {
        return stopping_ || (no_more_lines_ && queued_.empty()) ||
               (!queued_.empty() &&
                (waiting_bytes_ < kMostWaitingBytes || queued_.front().index == handed_on_));
      });
      if (stopping_ || queued_.empty()) return;
      line = std::move(queued_.front());
      queued_.pop_front();
      if (!spare_.empty()) {
        text = std::move(spare_.back());
        spare_.pop_back();
      }
    }
    try {
      answer_(worker, line.text, line.length, text);
    } catch (...) {
      Fail(std::current_exception());
      return;
    }
    bool awaited = false;
    {
      const std::lock_guard lock(mutex_);
      waiting_bytes_ += text.size();
      answered_.emplace(line.index, std::move(text));
      awaited = line.index == handed_on_;
    }
    // Only the answer the writer waits for wakes it.
    if (awaited) ready_.notify_one();
  }
}

void OrderedAnswers::HandOnInOrder() {
  for (;;) {
    std::string text;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] {
        return stopping_ || answered_.contains(handed_on_) ||
               (no_more_lines_ && handed_on_ == added_);
      });
      if (stopping_ || !answered_.contains(handed_on_)) return;
      text = std::move(answered_.extract(handed_on_).mapped());
    }
    try {
      hand_on_(text);
    } catch (...) {
      Fail(std::current_exception());
      return;
    }
    bool workers_held = false;
    {
      const std::lock_guard lock(mutex_);
      ++handed_on_;
      // Over the byte limit the workers wait for the writer.
      workers_held = waiting_bytes_ >= kMostWaitingBytes;
      waiting_bytes_ -= text.size();
      // A buffer of an ordinary answer is kept for the next; one that held
      // a long answer is freed, so that its memory serves whatever answer
      // comes next instead of waiting in a spare for another long one.
      if (spare_.size() < kSparesPerWorker * workers_ && text.size() <= kMostSpareBytes) {
        text.clear();
        spare_.push_back(std::move(text));
      }
    }
    space_.notify_one();
    if (workers_held) work_.notify_all();
  }
}

}  // namespace literak::find
