#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// The prepared files the engine reads in place (word forms, ranks,
// thesaurus) start with an 8-byte magic and 32-bit counts, written in the
// machine's byte order by the preparation on the same kind of machine.
namespace literak {

inline constexpr std::size_t kBlobMagicSize = 8;

constexpr std::size_t BlobHeaderSize(std::size_t counts) { return kBlobMagicSize + 4 * counts; }

// The 32-bit value at `at`; the caller has checked that it lies inside.
inline std::uint32_t ReadBlob32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// String `i` of `count` whose ends, 32-bit offsets into the `text_size`
// bytes at `text_at`, lie at `ends_at`; empty when out of range or damaged.
inline std::string_view ReadBlobString(std::string_view bytes, std::size_t ends_at,
                                       std::size_t text_at, std::size_t text_size,
                                       std::size_t count, std::size_t i) {
  if (i >= count) return {};
  const std::size_t begin = i == 0 ? 0 : ReadBlob32(bytes, ends_at + (i - 1) * 4);
  const std::size_t end = ReadBlob32(bytes, ends_at + i * 4);
  if (begin > end || end > text_size) return {};
  return bytes.substr(text_at + begin, end - begin);
}

// The `N` counts after `magic`, or nothing when `bytes` is too short for
// them or starts otherwise.
template <std::size_t N>
std::optional<std::array<std::uint32_t, N>> ReadBlobHeader(std::string_view bytes,
                                                           std::string_view magic) {
  if (bytes.size() < BlobHeaderSize(N) || bytes.substr(0, kBlobMagicSize) != magic)
    return std::nullopt;
  std::array<std::uint32_t, N> counts{};
  for (std::size_t i = 0; i < N; ++i) counts[i] = ReadBlob32(bytes, kBlobMagicSize + 4 * i);
  return counts;
}

}  // namespace literak
