// The prepared parts of the program's data, each with the size and checksum
// that the build wrote down when it linked them (tools/prepare_checksums).
//
// The built-in lists and their indexes are read in place from the data
// library that the programs map; a bad sector, a broken download or a
// patched file changes their bytes without any search noticing. The cheap
// checks at every start (sizes, bounds, headers) stay cheap; the whole
// checksum is taken on request (--verify) or once in the background (the
// window).
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace literak {

struct DataPart {
  std::string_view name;   // as the user is told it: "slownik", "slownik.index"...
  std::string_view bytes;  // where the part lies now
  std::uint64_t expected_bytes = 0;
  std::uint64_t expected_checksum = 0;  // PartChecksum of the part as built
};

// XXH3 (64 bits) of `bytes`: some 10 GB/s, and it tells any change of a
// few bytes.
std::uint64_t PartChecksum(std::string_view bytes);

// Whether the part has the size and checksum it was built with.
bool IsSound(const DataPart& part);
// The same, a megabyte at a time, for a check in the background: nothing
// once `stop` is set, which it looks at between megabytes.
std::optional<bool> IsSound(const DataPart& part, const std::atomic<bool>& stop);

// The first part of `parts` that is not sound, or nullptr.
const DataPart* FirstDamaged(const std::vector<DataPart>& parts);

// What --verify prints (UTF-8): "NAME: w porządku" or "NAME: uszkodzona",
// a line a part; the names of the damaged ones go to `damaged`.
std::string VerifyLines(const std::vector<DataPart>& parts, std::vector<std::string>& damaged);

// The Polish sentence that names the damaged parts (UTF-8), one line.
std::string DamagedDataMessage(const std::vector<std::string>& damaged);

}  // namespace literak
