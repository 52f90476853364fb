// ISO-8859-2 (Latin-2), the encoding of many older Polish word lists and of
// Debian's Hunspell dictionary. It differs from Windows-1250 in ą ś ź Ą Ś Ź
// (and in a few letters of other languages), and holds C1 controls where
// Windows-1250 has letters and signs (0x80-0x9F).
#pragma once

#include <cstddef>
#include <cstdint>

namespace iso8859_2 {

// The Unicode character of one ISO-8859-2 byte.
char32_t ToUnicode(std::uint8_t byte);

// Turns ISO-8859-2 bytes into Windows-1250 bytes where they lie. Every
// character of ISO-8859-2 but the C1 controls has a Windows-1250 byte; the
// controls become 0, a byte no word holds.
void ToCp1250InPlace(char* data, std::size_t size);

}  // namespace iso8859_2
