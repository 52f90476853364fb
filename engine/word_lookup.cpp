#include "word_lookup.h"

#include <array>
#include <bit>
#include <string>

namespace literak {
namespace {

// FNV-1a, then a final mix so that the high bits (the home slot) and the
// tag bits depend on every byte.
std::uint64_t Hash(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 0x100000001b3ull;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

}  // namespace

WordLookup::WordLookup(const WordList& list, const KeyBytes& key) : list_(list), key_(key) {
  const std::size_t count = list.Count();
  line_bits_ = std::max(1, static_cast<int>(std::bit_width(count)));
  slots_.assign(count + count / 2 + 1, 0);
  const std::uint32_t tag_mask = line_bits_ >= 32 ? 0 : ~std::uint32_t{0} << line_bits_;
  // Each line's slot is a cache miss in a table of tens of megabytes, so the
  // slots of the next lines are fetched while earlier ones are written.
  constexpr std::size_t kAhead = 16;
  struct Pending {
    std::size_t home;
    std::uint32_t slot;
  };
  std::array<Pending, kAhead> pending{};
  std::size_t queued = 0;
  const auto insert = [&](const Pending& p) {
    std::size_t i = p.home;
    while (slots_[i] != 0) i = i + 1 == slots_.size() ? 0 : i + 1;
    slots_[i] = p.slot;
  };
  list.ForEachLine([&](std::size_t index, std::string_view line) {
    if (line.empty()) return;
    const std::uint64_t hash = Hash(line);
    const Pending next{Home(hash), static_cast<std::uint32_t>(index + 1) |
                                       (static_cast<std::uint32_t>(hash) & tag_mask)};
    __builtin_prefetch(&slots_[next.home], 1);
    Pending& place = pending[queued % kAhead];
    if (queued >= kAhead) insert(place);
    place = next;
    ++queued;
  });
  for (std::size_t k = queued >= kAhead ? queued - kAhead : 0; k < queued; ++k)
    insert(pending[k % kAhead]);
}

std::optional<std::size_t> WordLookup::Find(std::string_view word) const {
  if (word.empty()) return std::nullopt;
  const std::string stored = UnscrambleWord(word, key_);
  const std::uint64_t hash = Hash(stored);
  const std::uint32_t line_mask =
      line_bits_ >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << line_bits_) - 1;
  const std::uint32_t tag = static_cast<std::uint32_t>(hash) & ~line_mask;
  for (std::size_t i = Home(hash);; i = i + 1 == slots_.size() ? 0 : i + 1) {
    const std::uint32_t slot = slots_[i];
    if (slot == 0) return std::nullopt;
    if ((slot & ~line_mask) != tag) continue;
    const std::size_t index = (slot & line_mask) - 1;
    if (list_.Line(index) == stored) return index;
  }
}

}  // namespace literak
