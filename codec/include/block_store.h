// Writing part of a 16-byte SSE2 block, for the in-place conversions that
// move text towards the front of its own buffer.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace codec {

// Writes the first `n` (at most 16) bytes of `block` to `out` and nothing
// past them: the bytes after them in memory may be input not yet read. Two
// overlapping moves of the widest size that fits, so no library call.
inline void StoreFirst(char* out, __m128i block, std::size_t n) {
  if (n == 16) return _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
  alignas(16) char bytes[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(bytes), block);
  auto move = [&](auto width) {
    decltype(width) head, tail;
    std::memcpy(&head, bytes, sizeof head);
    std::memcpy(&tail, bytes + n - sizeof tail, sizeof tail);
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
  };
  if (n >= 8)
    move(std::uint64_t{});
  else if (n >= 4)
    move(std::uint32_t{});
  else if (n >= 2)
    move(std::uint16_t{});
  else if (n == 1)
    out[0] = bytes[0];
}

}  // namespace codec

#endif
