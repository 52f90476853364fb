// What a StoredText shares with the thread that reads it: the pages, how
// many bytes have arrived, and how reading ended. Private to storage/.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <thread>

#include "byte_source.h"
#include "page_memory.h"
#include "stored_text.h"

namespace literak {

struct StoredText::Arrival {
  // The top bit of the arrived count says that reading has ended. It lives
  // in the same atomic so that the end always changes the value a waiter
  // sleeps on, even when no byte came with it.
  static constexpr std::size_t kEnded = ~(~std::size_t{0} >> 1);

  PageMemory pages;
  std::size_t size = 0;  // the bytes asked for
  std::unique_ptr<ByteSource> source;
  std::atomic<std::size_t> state{0};  // bytes arrived, and kEnded
  std::atomic<bool> stop{false};      // the text is dropped: read no more
  std::exception_ptr failure;         // set before kEnded is published
  std::thread thread;
};

}  // namespace literak
