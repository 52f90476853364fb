// ByteSource: where a text's bytes come from, read at an offset: a file, or,
// in the tests and the fuzzer, a source that cuts its reads short or ends
// early on purpose. Private to storage/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace literak {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes at `offset` into `into`; returns how many, 0 at
  // the end. Throws StorageError on a failure.
  virtual std::size_t ReadAt(char* into, std::size_t size, std::uint64_t offset) = 0;
  // Names the source in messages.
  virtual const std::string& Name() const = 0;
};

}  // namespace literak
