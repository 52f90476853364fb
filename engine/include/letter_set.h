// LetterSet: a set of byte values, held as a 256-bit mask.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace literak {

class LetterSet {
 public:
  constexpr LetterSet() = default;
  constexpr LetterSet(std::initializer_list<std::uint8_t> bytes) {
    for (auto b : bytes) Add(b);
  }
  // The set of the bytes of `text`; an empty text gives the empty set.
  static constexpr LetterSet Of(std::string_view text) {
    LetterSet set;
    for (char c : text) set.Add(static_cast<std::uint8_t>(c));
    return set;
  }

  constexpr void Add(std::uint8_t b) { bits_[b >> 6] |= std::uint64_t{1} << (b & 63); }
  constexpr bool Contains(std::uint8_t b) const { return (bits_[b >> 6] >> (b & 63)) & 1; }
  constexpr LetterSet Intersect(const LetterSet& other) const {
    LetterSet out;
    for (std::size_t i = 0; i < 4; ++i) out.bits_[i] = bits_[i] & other.bits_[i];
    return out;
  }
  constexpr int Size() const {
    int n = 0;
    for (auto w : bits_) n += std::popcount(w);
    return n;
  }
  constexpr bool operator==(const LetterSet&) const = default;

 private:
  std::array<std::uint64_t, 4> bits_{};
};

}  // namespace literak
