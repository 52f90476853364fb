// UTF-16 with a byte-order mark, as Windows Notepad saves "Unicode" text,
// read into Windows-1250 where it lies.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text_encoding.h"

namespace utf16 {

// Utf16LittleEndian for a text that starts FF FE, Utf16BigEndian for FE FF;
// nothing otherwise.
std::optional<codec::TextEncoding> ByteOrderOf(std::string_view text);

// Whether the text starts with a UTF-32 byte-order mark (FF FE 00 00 or
// 00 00 FE FF): an encoding this codec cannot read. The first is also
// UTF-16LE text that begins with a NUL, which no word list does.
bool StartsAsUtf32(std::string_view text);

// Turns the UTF-16 text of `size` bytes at `data`, its byte-order mark
// included, into Windows-1250 bytes from `data` on, in the byte order
// `encoding` names. A character without a byte (a surrogate pair, an
// unpaired surrogate, an odd last byte) becomes 0, which no word holds.
// Returns the number of bytes written, at most half the input.
std::size_t ToCp1250InPlace(char* data, std::size_t size, codec::TextEncoding encoding);

}  // namespace utf16
