#include "text_reader.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

#include "arrival.h"
#include "storage_error.h"

namespace literak {
namespace {

// Bytes read per call: large enough that the calls cost nothing, small
// enough that the splitting starts almost at once.
constexpr std::size_t kReadStep = std::size_t{1} << 20;

using Arrival = StoredText::Arrival;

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
  try {
    while (done < end && !arrival.stop.load(std::memory_order_relaxed)) {
      const std::size_t step = std::min(kReadStep, end - done);
      arrival.pages.Populate(done, done + step);  // mapped just ahead of the copy, in one call
      std::size_t got = 0;
      while (got < step) {
        char* const into = data + done + got;
        const std::size_t n =
            std::min(source.ReadAt(into, step - got, plan.offset + done + got), step - got);
        if (n == 0)
          throw StorageError(source.Name(), "the file ended after " + std::to_string(done + got) +
                                                " of " + std::to_string(plan.size) +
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
    if (!plan.fallback.empty() && plan.fallback.size() == plan.size &&
        !arrival.stop.load(std::memory_order_relaxed)) {
      // The same bytes are at hand: the copy is finished from them.
      std::memcpy(data + done, plan.fallback.data() + done, plan.size - done);
      if (const void* nul = std::memchr(data + done, 0, plan.size - done))
        end = static_cast<std::size_t>(static_cast<const char*>(nul) - data);
      done = end;
    } else {
      arrival.failure = std::current_exception();
    }
  }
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
