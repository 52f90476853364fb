/*
 * Maps names to encodings through a normalised key, and back through a switch; the two are not
 * inverse, since "UTF-16LE" from NameOf gives nothing in EncodingNamed.
 */
#include "text_encoding.h"

#include <string>

namespace codec {

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (c == ' ' || c == '\t' || c == '-' || c == '_' || c == '\r') continue;
    // Folds a to z alone, whatever the locale: "iso-8859_2" becomes ISO88592.
    key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  if (key == "UTF8") return TextEncoding::Utf8;
  if (key == "ISO88592" || key == "LATIN2") return TextEncoding::Iso8859_2;
  if (key == "MICROSOFTCP1250" || key == "WINDOWS1250" || key == "CP1250")
    return TextEncoding::Windows1250;
  return std::nullopt;
}

std::string_view NameOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Utf16LittleEndian:
      return "UTF-16LE";
    case TextEncoding::Utf16BigEndian:
      return "UTF-16BE";
    case TextEncoding::Windows1250:
      return "Windows-1250";
    case TextEncoding::Iso8859_2:
      // Leaves for the last return, so every path yields a name.
      break;
  }
  return "ISO-8859-2";
}

}  // namespace codec
