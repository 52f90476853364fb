/*
 * Builds an index of a word list on its own thread and attaches it to the list when ready, with a
 * class table if ranks are given. The destructor stops and joins that thread, so the list and the
 * ranks must live until then.
 */
#include "background_index.h"

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "commonness_classes.h"
#include "owned_prepared_index.h"
#include "prepared_index_builder.h"

namespace literak {

BackgroundIndex::BackgroundIndex(WordList& list, const WordRanks* ranks) {
  // Returning here leaves `thread_` not joinable, so Wait and the destructor do nothing.
  if (list.Index() != nullptr || list.Count() == 0) return;
  thread_ = std::jthread([&list, ranks](std::stop_token stop) {
    try {
      std::string bytes = BuildPreparedIndex(list, ScrambleKey, stop);
      if (stop.stop_requested()) return;
      std::string classes;
      if (ranks != nullptr) classes = BuildCommonnessClasses(list, *ranks, ScrambleKey, stop);
      // An empty `classes` may come from a stopped build, so the token is asked before the table
      // is used.
      if (stop.stop_requested()) return;
      if (auto index =
              OwnedPreparedIndex::Open(std::move(bytes), list.Text(), std::move(classes), ranks))
        list.AttachIndex(std::move(index));
    } catch (const IndexBuildStopped&) {
    } catch (const std::invalid_argument&) {
      // Lines the index cannot hold: the list is scanned.
    } catch (const std::bad_alloc&) {
      // No memory for the index: the list is scanned.
    }
  });
}

BackgroundIndex::~BackgroundIndex() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

void BackgroundIndex::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace literak
