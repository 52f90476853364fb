/*
 * Compares the bytes of a data part with the size and checksum recorded for it, and words the
 * outcome for the user. Size goes first, so a part of the wrong length is rejected without
 * hashing. FirstDamaged and VerifyLines hash a part in one call; the overload with a stop flag
 * feeds the same hash in steps.
 */
#include "data_parts.h"

// The whole of xxHash in this unit: no shared library to load at start.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace literak {

std::uint64_t PartChecksum(std::string_view bytes) {
  return XXH3_64bits(bytes.data(), bytes.size());
}

bool IsSound(const DataPart& part) {
  return part.bytes.size() == part.expected_bytes &&
         PartChecksum(part.bytes) == part.expected_checksum;
}

std::optional<bool> IsSound(const DataPart& part, const std::atomic<bool>& stop) {
  if (part.bytes.size() != part.expected_bytes) return false;
  constexpr std::size_t kStep = std::size_t{1} << 20;
  XXH3_state_t state;
  XXH3_64bits_reset(&state);
  // A part of 2.5 MiB goes in as 1, 1 and 0.5 MiB, since substr cuts the last step at the end; the
  // digest equals the one-call checksum.
  for (std::size_t at = 0; at < part.bytes.size(); at += kStep) {
    if (stop.load(std::memory_order_relaxed)) return std::nullopt;
    const std::string_view step = part.bytes.substr(at, kStep);
    XXH3_64bits_update(&state, step.data(), step.size());
  }
  return XXH3_64bits_digest(&state) == part.expected_checksum;
}

const DataPart* FirstDamaged(const std::vector<DataPart>& parts) {
  for (const DataPart& part : parts)
    if (!IsSound(part)) return &part;
  return nullptr;
}

// Names are appended to `damaged`, which is not cleared first.
std::string VerifyLines(const std::vector<DataPart>& parts, std::vector<std::string>& damaged) {
  std::string lines;
  for (const DataPart& part : parts) {
    const bool sound = IsSound(part);
    if (!sound) damaged.emplace_back(part.name);
    lines += std::string(part.name) + (sound ? ": w porządku\n" : ": uszkodzona\n");
  }
  return lines;
}

std::string DamagedDataMessage(const std::vector<std::string>& damaged) {
  std::string names;
  for (const std::string& name : damaged) names += (names.empty() ? "" : ", ") + name;
  return "Dane programu są uszkodzone. Zainstaluj program ponownie. Uszkodzone części: " + names;
}

}  // namespace literak
