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

const DataPart* FirstDamaged(const std::vector<DataPart>& parts) {
  for (const DataPart& part : parts)
    if (!IsSound(part)) return &part;
  return nullptr;
}

}  // namespace literak
