// Writing to standard output, with every failure reported. A word finder
// whose results went nowhere must not say it found them: a full disk, a
// closed descriptor or /dev/full throws std::system_error("write error"),
// which main turns into exit code 2, as grep does.
#pragma once

#include <string_view>

namespace literak::find {

// Writes `text` through stdout's buffer; throws on failure.
void WriteOut(std::string_view text);
// Pushes stdout's buffer to the descriptor; throws on failure.
void FlushOut();

}  // namespace literak::find
