// The word list's splitting rule, written the slow way, for the fuzz targets
// that load text: the lines any load must give.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace literak::fuzz {

// The rule, step by step: the end of the text counts as a NUL; a line runs
// up to NUL, LF or CR; then a CR is stepped over, and after it an LF.
inline std::vector<std::string_view> ReferenceSplit(std::string_view text) {
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  std::vector<std::string_view> lines;
  std::size_t i = 0;
  while (at(i) != '\0') {
    const std::size_t start = i;
    while (at(i) != '\0' && at(i) != '\n' && at(i) != '\r') ++i;
    lines.push_back(text.substr(start, i - start));
    if (at(i) == '\r') ++i;
    if (at(i) == '\n') ++i;
  }
  return lines;
}

}  // namespace literak::fuzz
