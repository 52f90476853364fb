// The text encodings a word list may come in, and their names.
//
// Windows-1250 is the programs' own (cp1250.h); the others are read only at
// the edge and turned into it: UTF-8 (utf8.h), UTF-16 with a byte-order mark
// (utf16.h), ISO-8859-2 (iso8859_2.h). Which of the two single-byte ones a
// text without a name is in is guessed from its bytes (encoding_guess.h).
#pragma once

#include <optional>
#include <string_view>

namespace codec {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1250, Iso8859_2 };

// The encoding called `name` in a Hunspell affix file's SET line or any
// usual spelling of it ("UTF-8", "ISO8859-2", "iso-8859-2",
// "microsoft-cp1250", "windows-1250", "cp1250"); case, blanks, '-' and '_'
// do not count. Nothing for an encoding this codec cannot read (KOI8-R,
// ISO8859-1 and the rest).
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// "UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1250", "ISO-8859-2".
std::string_view NameOf(TextEncoding encoding);

}  // namespace codec
