// Telling ISO-8859-2 from Windows-1250 by the bytes alone, for a list whose
// encoding nobody named.
//
// For Polish the two differ exactly in ą ś ź Ą Ś Ź: ISO-8859-2 has them at
// 0xB1 0xB6 0xBC 0xA1 0xA6 0xAC (which Windows-1250 reads as ± ¶ Ľ ˇ ¦ ¬),
// Windows-1250 at 0xB9 0x9C 0x9F 0xA5 0x8C 0x8F. Bytes 0x80-0x9F are C1
// controls in ISO-8859-2, which no word list holds, so any of them settles
// it for Windows-1250; otherwise the letters vote.
#pragma once

#include <string_view>

#include "text_encoding.h"

namespace codec {

struct SingleByteGuess {
  TextEncoding encoding = TextEncoding::Windows1250;  // Windows1250 or Iso8859_2
  // The text holds bytes that the two read differently, so the guess
  // matters; without them both give the same characters.
  bool mattered = false;
};

SingleByteGuess GuessSingleByte(std::string_view text);

}  // namespace codec
