// The Polish tile set of word games: its 32 letters (lower case, as the
// game list holds them), their points, and a player's rack of tiles.
//
// Letters are numbered 0 to 31 in alphabet order (a ą b c ć ... ź ż), so
// that a set of them is one 32-bit mask and their counts an array of 32.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scramble.h"

namespace literak {

inline constexpr int kTileLetters = 32;
inline constexpr int kNotATile = -1;

// The 32 letters in order, Windows-1250.
extern const std::array<std::uint8_t, kTileLetters> kTileLetterBytes;

// The number of the tile letter `byte`, or kNotATile (capitals, q, v, x,
// digits, signs).
int TileCode(std::uint8_t byte);

// Points of the letter numbered `code`: 1 for a e i n o r s w z, 2 for c d
// k l m p t y, 3 for b g h j ł u, 5 for ą ę f ó ś ż, 6 for ć, 7 for ń, 9
// for ź.
int TileValue(int code);

// The Windows-1250 lower case of an upper-case Polish or ASCII letter;
// every other byte is returned unchanged.
std::uint8_t LowerCaseCp1250(std::uint8_t byte);

// The sum of the points of the word's letters; nothing when it holds a
// byte that is no tile letter.
std::optional<int> WordPoints(std::string_view word);

// A player's tiles: how many of each letter, and the blanks.
struct Rack {
  // The most tiles of one letter counted; a rack may hold more, which lay
  // the same words (no word is that long).
  static constexpr std::uint16_t kMostOfALetter = 0xFFFF;
  std::array<std::uint16_t, kTileLetters> counts{};
  std::size_t blanks = 0;
  std::size_t tiles = 0;  // letters and blanks

  // The input folded to lower case, '?' a blank; nothing when it holds
  // another byte (RackRefusal says which).
  static std::optional<Rack> Parse(std::string_view input);

  // Whether `word` (plain) can be laid: every letter from a tile of its
  // own, a blank for any letter the tiles lack.
  bool CanLay(std::string_view word) const;
  // Points of `word` laid from these tiles: each letter counts
  // min(times in the word, times among the tiles) times; the blanks that
  // cover the rest score 0. Nothing for a word with a byte that is no tile
  // letter.
  std::optional<int> Points(std::string_view word) const;
};

// Why a rack input is refused (Windows-1250), naming the first byte that is
// neither a tile letter (in either case) nor '?'; nothing when it is none.
std::optional<std::string> RackRefusal(std::string_view input);

// How a refusal names the byte `byte` at the start of its sentence: "Znak
// „q”" for a printable character, "Spacja", "Znak o kodzie 9" for a control
// byte.
std::string RefusedCharacter(std::uint8_t byte);

// For each of the three key phases and each stored byte: the number of the
// tile letter it stands for, or kNotATile.
using StoredTileCodes = std::array<std::array<std::int8_t, 256>, 3>;
StoredTileCodes MakeStoredTileCodes(const KeyBytes& key);

}  // namespace literak
