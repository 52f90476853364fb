// The edge between the programs' Windows-1250 texts and Qt's Unicode strings.
// Every text a window shows or reads passes through here, and nowhere else.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Windows-1250 bytes to Qt text; every byte has a character, so this is total.
QString FromCp1250(std::string_view bytes);

// Qt text to Windows-1250 bytes. The text is first brought to its composed
// form (NFC), because an input method may deliver a letter and its combining
// accent separately, and "ą" must arrive as the single byte 185. A character
// the code page lacks becomes byte 0: no word contains it, so it matches
// nothing, where a '?' or any other real byte would match a real letter.
std::string ToCp1250(const QString& text);

}  // namespace platform
