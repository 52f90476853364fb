// UTF-8: the check that a text is valid UTF-8, and its conversion into
// Windows-1250 where it lies, for own word lists of millions of lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

// Whether `text` is valid UTF-8: shortest forms only, no surrogates, nothing
// past U+10FFFF.
bool IsValid(std::string_view text);

// Turns the `size` bytes of valid UTF-8 at `from` into Windows-1250 bytes
// written from `data` on; `data` is not after `from` (the same buffer, or
// its start when a byte-order mark is dropped), and the output never runs
// ahead of the input. A character without a byte becomes 0, which no word
// holds. Returns the number of bytes written.
std::size_t ToCp1250InPlace(char* data, const char* from, std::size_t size);

}  // namespace utf8
