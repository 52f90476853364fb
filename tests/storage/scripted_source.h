// A ByteSource over bytes in memory that reads the way a hostile system
// may: a few bytes a call, and an end or an error before the last byte, as
// for a file cut short while it is read. Shared by the storage and word-list
// tests and the fuzzer.
#pragma once

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "storage_error.h"
#include "text_reader.h"

namespace literak::testing {

class ScriptedSource final : public ByteSource {
 public:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

  struct Script {
    std::vector<std::size_t> read_sizes;  // most bytes per call, in turn; none: no limit
    std::size_t ends_after = kNever;      // the source ends here (0 from every read)...
    bool fails = false;                   // ...or fails here (EIO)
  };

  ScriptedSource(std::string bytes, Script script, std::atomic<std::size_t>* bytes_read = nullptr)
      : bytes_(std::move(bytes)), script_(std::move(script)), bytes_read_(bytes_read) {}

  std::size_t ReadAt(char* into, std::size_t size, std::uint64_t offset) override {
    const std::size_t end = std::min(bytes_.size(), script_.ends_after);
    if (offset >= end) {
      if (script_.fails && offset >= script_.ends_after) throw StorageError(EIO, name_);
      return 0;
    }
    std::size_t n = std::min<std::size_t>(size, end - offset);
    if (!script_.read_sizes.empty()) {
      // A limit of 0 would end the source: it counts as 1.
      n = std::min(
          n, std::max<std::size_t>(1, script_.read_sizes[call_++ % script_.read_sizes.size()]));
    }
    std::memcpy(into, bytes_.data() + offset, n);
    if (bytes_read_ != nullptr) *bytes_read_ += n;
    return n;
  }
  const std::string& Name() const override { return name_; }

 private:
  std::string bytes_;
  Script script_;
  std::atomic<std::size_t>* bytes_read_;
  std::size_t call_ = 0;
  std::string name_ = "scripted.dict";
};

// Starts reading all of `bytes` through a ScriptedSource.
inline StoredText ReadScripted(const std::string& bytes, ScriptedSource::Script script,
                               std::atomic<std::size_t>* bytes_read = nullptr,
                               bool huge_pages = false) {
  ReadPlan plan;
  plan.size = bytes.size();
  plan.huge_pages = huge_pages;
  return StartReading(std::make_unique<ScriptedSource>(bytes, std::move(script), bytes_read), plan);
}

}  // namespace literak::testing
