// GrowableBuffer: an append-only array of trivially copyable values in
// memory that grows without copying.
//
// A root search can find three million words, and a vector that doubles
// would copy them again and again and fault in each fresh page on its own;
// on a virtual machine the faults alone cost a quarter of a second. This
// buffer moves its pages when it grows (mremap) and maps the new ones in a
// single call, in huge pages once it is large (see page_mapping.h).
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace literak {

namespace detail {
// Grows the mapping at `data` (of `capacity` bytes, or none) to at least
// `needed` bytes; returns the new address and sets `capacity`.
void* GrowMapping(void* data, std::size_t& capacity, std::size_t needed);
void ReleaseMapping(void* data, std::size_t capacity);
}  // namespace detail

template <class T>
class GrowableBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  GrowableBuffer() = default;
  ~GrowableBuffer() { detail::ReleaseMapping(data_, capacity_); }
  GrowableBuffer(const GrowableBuffer&) = delete;
  GrowableBuffer& operator=(const GrowableBuffer&) = delete;

  void Append(const T* values, std::size_t count) {
    if ((size_ + count) * sizeof(T) > capacity_) Grow(size_ + count);
    std::memcpy(static_cast<void*>(data_ + size_), values, count * sizeof(T));
    size_ += count;
  }
  void Append(const T& value) { Append(&value, 1); }

  // Empties the buffer but keeps its memory for the next fill.
  void Clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  const T* data() const { return data_; }
  const T& operator[](std::size_t i) const { return data_[i]; }

 private:
  void Grow(std::size_t needed) {
    data_ = static_cast<T*>(detail::GrowMapping(data_, capacity_, needed * sizeof(T)));
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;  // in bytes
};

}  // namespace literak
