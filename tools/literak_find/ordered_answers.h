// Answers a batch's lines on several threads at once and hands the answers
// on in the lines' order, each as soon as every answer before it has gone:
// a program that waits for each answer through a pipe still gets it before
// it writes its next line.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace literak::find {

class OrderedAnswers {
 public:
  // Answers `line` (whose whole length was `length`) on worker `worker`,
  // 0 to workers - 1, into `text`, the text to hand on (empty when called;
  // a buffer of an earlier answer, so that its memory is used again).
  // Called on the workers' threads, several at once, but never twice at
  // once with the same worker.
  using Answer = std::function<void(std::size_t worker, const std::string& line, std::size_t length,
                                    std::string& text)>;
  // Hands an answer on (writes it out), on a thread of its own, one at a
  // time and in order.
  using HandOn = std::function<void(const std::string& text)>;

  // Starts the writer and up to `workers` workers: fewer when the system
  // has no more threads to give, and a std::runtime_error saying so when
  // not even one starts.
  OrderedAnswers(std::size_t workers, Answer answer, HandOn hand_on);
  // Stops the threads; lines not yet handed on are dropped.
  ~OrderedAnswers();
  OrderedAnswers(const OrderedAnswers&) = delete;
  OrderedAnswers& operator=(const OrderedAnswers&) = delete;

  // Queues a line. Waits while kLinesAheadPerWorker lines a worker are
  // queued or answered and not yet handed on, or kMostWaitingBytes of
  // answers wait for the ones before them: a slow answer holds up the
  // handing on, not the workers, and memory stays bounded whatever the
  // input. Throws the first exception of an answer or of handing one on,
  // once every thread has stopped.
  void Add(std::string line, std::size_t length);

  static constexpr std::size_t kLinesAheadPerWorker = 16;
  static constexpr std::size_t kMostWaitingBytes = std::size_t{4} << 20;
  // Waits until every line added has been answered and handed on; throws
  // as Add does.
  void Finish();

 private:
  struct Line {
    std::size_t index;
    std::string text;
    std::size_t length;
  };

  void Work(std::size_t worker);
  void HandOnInOrder();
  void Fail(std::exception_ptr failure);
  void StopThreads();
  void WakeAll();

  Answer answer_;
  HandOn hand_on_;
  std::size_t workers_;

  std::mutex mutex_;
  // Each thread waits on its own: a wake-up costs microseconds on a
  // virtual machine, and a batch makes tens of thousands of them.
  std::condition_variable space_;  // Add: for room in the window
  std::condition_variable work_;   // the workers: for a line to answer
  std::condition_variable ready_;  // the writer: for the next answer
  std::deque<Line> queued_;
  std::map<std::size_t, std::string> answered_;  // by line, until handed on
  std::size_t waiting_bytes_ = 0;                // the texts answered and not yet handed on
  std::vector<std::string> spare_;               // buffers handed on, for reuse
  std::size_t added_ = 0;
  std::size_t handed_on_ = 0;
  bool no_more_lines_ = false;
  bool stopping_ = false;  // a failure, or the batch dropped
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace literak::find
