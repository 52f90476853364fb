/*
 * Scans a text once and tallies the bytes that stand for a Polish letter in just one of the two
 * encodings, using a table built on the first call.
 */
#include "encoding_guess.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "cp1250.h"
#include "iso8859_2.h"

namespace codec {
namespace {

enum Vote : std::uint8_t { kNone, kIso, kWindows };

struct ByteTable {
  std::array<Vote, 256> vote{};
  std::array<bool, 256> differs{};
  ByteTable() {
    for (int b = 0x80; b < 0x100; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      differs[byte] = iso8859_2::ToUnicode(byte) != cp1250::ToUnicode(byte);
    }
    for (const std::size_t b : {0xB1, 0xB6, 0xBC, 0xA1, 0xA6, 0xAC}) vote[b] = kIso;  // ą ś ź Ą Ś Ź
    for (const std::size_t b : {0xB9, 0xA5}) vote[b] = kWindows;                      // ą Ą
  }
};

}  // namespace

SingleByteGuess GuessSingleByte(std::string_view text) {
  static const ByteTable table;
  std::size_t iso = 0, windows = 0;
  bool mattered = false;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) continue;
    // Returns at once whatever the tally so far: one 0x9C outweighs a hundred 0xB1.
    if (b < 0xA0) return {TextEncoding::Windows1250, true};
    mattered |= table.differs[b];
    iso += table.vote[b] == kIso;
    windows += table.vote[b] == kWindows;
  }
  // A tie goes to Windows-1250, as with one 0xB1 and one 0xB9, or with plain ASCII.
  return {iso > windows ? TextEncoding::Iso8859_2 : TextEncoding::Windows1250, mattered};
}

}  // namespace codec
