/*
 * Turns the failure offsets recorded by the UTF-8 conversion into one message naming the subject.
 */
#include "encoding_problem.h"

#include <cstdio>

namespace literak::find {

std::optional<std::string> EncodingProblem(const cp1250::Encoded& encoded,
                                           std::string_view subject) {
  // Malformed UTF-8 is reported first, even when an unmappable character was met too.
  if (encoded.first_malformed_offset)
    return std::string(subject) + " is not valid UTF-8 (at byte " +
           std::to_string(*encoded.first_malformed_offset) + ")";
  if (encoded.first_unmappable) {
    char code[16];
    // Pads to four digits, so 0x416 prints as U+0416; larger code points print all their digits.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*encoded.first_unmappable));
    return std::string(subject) + " holds a character that Windows-1250 has no byte for (" + code +
           " at byte " + std::to_string(encoded.first_unmappable_offset) + ")";
  }
  return std::nullopt;
}

}  // namespace literak::find
