// GrowableBuffer: an append-only array of trivially copyable values in
// memory that grows without copying.
//
// A root search can find three million words, and a vector that doubles
// would copy them again and again and fault in each fresh page on its own;
// on a virtual machine the faults alone cost a quarter of a second. This
// buffer lives in PageMemory, which moves its pages when it grows and maps
// the new ones in a single call, in huge pages once it is large.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "page_memory.h"

namespace literak {

template <class T>
class GrowableBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  GrowableBuffer() = default;
  GrowableBuffer(const GrowableBuffer&) = delete;
  GrowableBuffer& operator=(const GrowableBuffer&) = delete;

  void Append(const T* values, std::size_t count) {
    if ((size_ + count) * sizeof(T) > memory_.size()) memory_.GrowTo((size_ + count) * sizeof(T));
    std::memcpy(static_cast<void*>(data() + size_), values, count * sizeof(T));
    size_ += count;
  }
  void Append(const T& value) { Append(&value, 1); }

  // Empties the buffer but keeps its memory for the next fill.
  void Clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  const T* data() const { return reinterpret_cast<const T*>(memory_.data()); }
  const T& operator[](std::size_t i) const { return data()[i]; }

 private:
  T* data() { return reinterpret_cast<T*>(memory_.data()); }

  PageMemory memory_{};
  std::size_t size_ = 0;
};

}  // namespace literak
