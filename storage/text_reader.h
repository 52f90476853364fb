// Reading a text into fresh pages, front to back, on a thread of its own, so
// that the word list can split the first megabytes while the rest are still
// coming. Reading stops at the first NUL, which ends a stored text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "byte_source.h"
#include "stored_text.h"

namespace literak {

struct ReadPlan {
  std::size_t size = 0;     // how long it is, at most kMaxTextBytes
  bool huge_pages = false;  // read into memory that asks for huge pages
  // A stored list ends at its first NUL; a plain one is read whole.
  bool ends_at_nul = true;
};

// Starts reading. Throws std::bad_alloc when there is no memory for the
// text; every other failure comes from the text's Finish().
StoredText StartReading(std::unique_ptr<ByteSource> source, const ReadPlan& plan);

}  // namespace literak
