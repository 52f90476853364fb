// BackgroundIndex: the index of an own list, built on a thread of its own
// after the list loads and handed to it when done (WordList::AttachIndex).
// Meanwhile every search scans; none waits for the build.
//
// Long-lived processes (the window, a batch) start one beside each own list
// they load. The list must stay unchanged while the build runs: whoever
// replaces or frees it destroys this first, which stops the build at its
// next step and waits for the thread.
#pragma once

#include <stop_token>
#include <thread>

#include "word_list.h"
#include "word_ranks.h"

namespace literak {

class BackgroundIndex {
 public:
  // Starts building the index of `list`, unless it has one (a built-in
  // list) or is empty. A list the index cannot be built for (its lines not
  // ended by single LFs) stays without one. With `ranks` (which must outlive
  // the list's index), the index gets the list's class table by them too,
  // so that an order by commonness reads classes rather than looking every
  // word up.
  explicit BackgroundIndex(WordList& list, const WordRanks* ranks = nullptr);
  BackgroundIndex(const BackgroundIndex&) = delete;
  BackgroundIndex& operator=(const BackgroundIndex&) = delete;
  ~BackgroundIndex();

  // Waits until the index is attached or given up (tests, benchmarks).
  void Wait();

 private:
  std::jthread thread_;
};

}  // namespace literak
