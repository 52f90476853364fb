#include "tiles.h"

#include "cp1250.h"
#include "matchers.h"

namespace literak {

using namespace cp1250::literals;

namespace {

// A letter's position is its code: a is 0, ą is 1, ż is 31. kValues follows the same order, so the
// two must change together.
constexpr std::array<std::uint8_t, kTileLetters> MakeTileBytes() {
  // a ą b c ć d e ę f g h i j k l ł m n ń o ó p r s ś t u w y z ź ż
  return {'a', 185, 'b', 'c', 230, 'd', 'e', 234, 'f', 'g', 'h', 'i', 'j', 'k', 'l', 179,
          'm', 'n', 241, 'o', 243, 'p', 'r', 's', 156, 't', 'u', 'w', 'y', 'z', 159, 191};
}

constexpr std::array<std::uint8_t, kTileLetters> kValues = {
    1, 5, 3, 2, 6, 2, 1, 5, 5, 3, 3, 1, 3, 2, 2, 3, 2, 1, 7, 1, 5, 2, 1, 1, 5, 2, 3, 1, 2, 1, 9, 5};

// The inverse of MakeTileBytes; bytes that are no tile letter keep kNotATile.
constexpr std::array<std::int8_t, 256> MakeCodes() {
  std::array<std::int8_t, 256> codes{};
  for (auto& c : codes) c = kNotATile;
  const auto bytes = MakeTileBytes();
  for (int i = 0; i < kTileLetters; ++i)
    codes[bytes[static_cast<std::size_t>(i)]] = static_cast<std::int8_t>(i);
  return codes;
}

constexpr std::array<std::int8_t, 256> kCodes = MakeCodes();

// The byte as the rack reads it: folded to lower case.
int RackCode(std::uint8_t byte) { return TileCode(LowerCaseCp1250(byte)); }

}  // namespace

const std::array<std::uint8_t, kTileLetters> kTileLetterBytes = MakeTileBytes();

int TileCode(std::uint8_t byte) { return kCodes[byte]; }

// The code must be 0 to 31, so callers rule out kNotATile first.
int TileValue(int code) { return kValues[static_cast<std::size_t>(code)]; }

std::uint8_t LowerCaseCp1250(std::uint8_t byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<std::uint8_t>(byte + 32);
  // The Polish letters have no common distance between cases: 165 to 185 is 20, 140 to 156 is 16.
  switch (byte) {
    case 165:
      return 185;  // Ą
    case 198:
      return 230;  // Ć
    case 202:
      return 234;  // Ę
    case 163:
      return 179;  // Ł
    case 209:
      return 241;  // Ń
    case 211:
      return 243;  // Ó
    case 140:
      return 156;  // Ś
    case 143:
      return 159;  // Ź
    case 175:
      return 191;  // Ż
    default:
      return byte;
  }
}

// Counts every letter at full value, as if no blank were used: "kot" gives 2 + 1 + 2 = 5. An empty
// word gives 0.
std::optional<int> WordPoints(std::string_view word) {
  int points = 0;
  for (const char c : word) {
    const int code = TileCode(static_cast<std::uint8_t>(c));
    if (code == kNotATile) return std::nullopt;
    points += TileValue(code);
  }
  return points;
}

std::optional<Rack> Rack::Parse(std::string_view input) {
  Rack rack;
  for (const char c : input) {
    if (c == '?') {
      ++rack.blanks;
    } else {
      const int code = RackCode(static_cast<std::uint8_t>(c));
      if (code == kNotATile) return std::nullopt;
      // A count stops at its top rather than wrap to 0: no word holds a
      // letter that often, so more tiles of it change nothing.
      auto& count = rack.counts[static_cast<std::size_t>(code)];
      if (count < kMostOfALetter) ++count;
    }
    ++rack.tiles;
  }
  return rack;
}

bool Rack::CanLay(std::string_view word) const {
  if (word.size() > tiles) return false;
  std::array<std::uint16_t, kTileLetters> left = counts;
  std::size_t blanks_left = blanks;
  // Letter tiles go first and blanks fill the gaps. Taking them greedily is enough, since a letter
  // tile can stand only for its own letter: "ko?" lays "kot" with the blank as t.
  for (const char c : word) {
    const int code = TileCode(static_cast<std::uint8_t>(c));
    if (code == kNotATile) return false;
    auto& n = left[static_cast<std::size_t>(code)];
    if (n > 0) {
      --n;
    } else if (blanks_left > 0) {
      --blanks_left;
    } else {
      return false;
    }
  }
  return true;
}

// A letter with no tile left is taken as a blank and adds nothing: "kot" from "ko?" gives 3.
// Blanks are not counted here, so the result is meaningful only for a word that CanLay accepts.
std::optional<int> Rack::Points(std::string_view word) const {
  std::array<std::uint16_t, kTileLetters> left = counts;
  int points = 0;
  for (const char c : word) {
    const int code = TileCode(static_cast<std::uint8_t>(c));
    if (code == kNotATile) return std::nullopt;
    auto& n = left[static_cast<std::size_t>(code)];
    if (n > 0) {
      --n;
      points += TileValue(code);
    }
  }
  return points;
}

std::string RefusedCharacter(std::uint8_t byte) {
  // A space or control character would be invisible between quotes, so it is named or given by
  // number.
  if (byte == ' ') return "Spacja";
  if (byte < 0x20 || byte == 0x7F) return "Znak o kodzie " + std::to_string(byte);
  // „ and ” in Windows-1250.
  std::string name = "Znak \x84";
  name += static_cast<char>(byte);
  name += '\x94';
  return name;
}

std::optional<std::string> RackRefusal(std::string_view input) {
  for (const char c : input) {
    const auto byte = static_cast<std::uint8_t>(c);
    // Must accept the same characters as Rack::Parse; the first one that fails is reported.
    if (c == '?' || RackCode(byte) != kNotATile) continue;
    return RefusedCharacter(byte).append(
        " nie jest płytką. Wpisz litery polskiego zestawu, a ? jako blank."_cp1250);
  }
  return std::nullopt;
}

// Indexes codes by the stored byte, so a scrambled line can be read without unscrambling it, with
// the phase cycling 0, 1, 2 along the line. With a key byte of 5, 'a' (97) is stored as 100, and
// entry 100 holds code 0. XOR maps the 256 bytes one to one, so every entry is filled.
StoredTileCodes MakeStoredTileCodes(const KeyBytes& key) {
  StoredTileCodes codes{};
  for (std::size_t phase = 0; phase < 3; ++phase)
    for (int b = 0; b < 256; ++b)
      codes[phase][static_cast<std::size_t>(b ^ key[phase])] = kCodes[static_cast<std::size_t>(b)];
  return codes;
}

}  // namespace literak
