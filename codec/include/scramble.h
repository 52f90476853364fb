// The scrambled form of the stored dictionaries.
//
// A stored line is its plain word with byte i combined by exclusive or with
// key byte (i mod 3). The key restarts at every line, so that lines can be
// read in any order, and scrambling keeps the length of a word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace literak {

// Three key bytes, one per phase of a line.
using KeyBytes = std::array<std::uint8_t, 3>;

// The key of both built-in dictionaries. Its bytes lie in 0x10-0x1F, as do
// their combinations with LF (10) and CR (13), so that no letter, digit or
// punctuation of a word ever scrambles to 0, 10 or 13, the bytes that would
// end a line or the text.
inline constexpr KeyBytes ScrambleKey = {0x1B, 0x16, 0x1D};

// A key that changes nothing: matchers built with it test plain words.
inline constexpr KeyBytes PlainKey = {0, 0, 0};

// Turns a stored line into its plain word (and, being its own inverse, a plain
// word into its stored line). Returns a new string of the same length.
std::string UnscrambleWord(std::string_view line, const KeyBytes& key = ScrambleKey);

// The same into a caller's buffer, which is overwritten; for scan loops that
// must not allocate per word.
void UnscrambleInto(std::string_view line, std::string& word, const KeyBytes& key = ScrambleKey);

// Whether `text`, given as a stored list, is plain text instead: its lines
// read as words as they stand rather than once unscrambled. A plain list in
// UTF-8 with Polish letters is valid UTF-8, which no stored list is; any
// other is told by which reading, the bytes as they stand or unscrambled,
// looks more like Polish by its letter frequencies. Looks at the first
// 64 KiB only; a list of a few words may be too short to tell, and is then
// taken as stored.
bool ReadsAsPlainText(std::string_view text, const KeyBytes& key = ScrambleKey);

// The key as it lies over 16 bytes of a line that start at key phase
// `phase` (0 to 2). Code that works on whole 16-byte blocks of a line uses
// it; block k of a line starts at phase k mod 3, since 16 mod 3 is 1.
std::array<std::uint8_t, 16> KeyBlock(const KeyBytes& key, std::size_t phase);

// Unscrambles the lines of one text in turn, for scan loops that find
// millions of words. Where the text goes on for at least 16 bytes past a
// line, the line is done in whole 16-byte blocks: a loop that stops at each
// word's own length mispredicts its exit on nearly every word, which costs
// more than the work. Only the last few lines of the text take the byte loop.
class LineUnscrambler {
 public:
  explicit LineUnscrambler(std::string_view text, const KeyBytes& key = ScrambleKey);
  // The plain word of `line`, which must lie inside the text; valid until
  // the next call.
  std::string_view operator()(std::string_view line);

 private:
  const char* text_end_;
  KeyBytes key_;
  alignas(
      16) std::array<std::uint8_t, 48> pattern_;  // the key from phases 0, 1 and 2, 16 bytes each
  std::vector<char> buffer_;
};

}  // namespace literak
