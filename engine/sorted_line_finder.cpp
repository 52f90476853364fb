#include "sorted_line_finder.h"

#include <array>
#include <cstdint>

namespace literak {
namespace {

constexpr std::size_t kStep = 64;

// The primary weight of each Windows-1250 byte: 0 for none (a control
// byte), small numbers for punctuation, then digits, then the letters of
// the Polish alphabet a ą b c ć d e ę f g h i j k l ł m n ń o ó p q r s ś t
// u v w x y z ź ż. Foreign letters weigh as their base letter.
constexpr std::array<std::uint8_t, 256> Weights() {
  std::array<std::uint8_t, 256> w{};
  for (int b = 0x20; b < 256; ++b) w[b] = 1;  // punctuation and symbols
  for (int b = '0'; b <= '9'; ++b) w[b] = static_cast<std::uint8_t>(10 + b - '0');
  // Letters: 'a' is 100, each next place one more.
  constexpr std::string_view alphabet =
      "a\xB9"
      "bc\xE6"
      "de\xEA"
      "fghijkl\xB3"
      "mn\xF1"
      "o\xF3"
      "pqrs\x9C"
      "tuvwxyz\x9F\xBF";
  constexpr std::string_view capitals =
      "A\xA5"
      "BC\xC6"
      "DE\xCA"
      "FGHIJKL\xA3"
      "MN\xD1"
      "O\xD3"
      "PQRS\x8C"
      "TUVWXYZ\x8F\xAF";
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    w[static_cast<std::uint8_t>(alphabet[i])] = static_cast<std::uint8_t>(100 + i);
    w[static_cast<std::uint8_t>(capitals[i])] = static_cast<std::uint8_t>(100 + i);
  }
  // Foreign letters of Windows-1250, each with its base letter.
  constexpr std::string_view foreign =
      "\x8A"
      "s"
      "\x9A"
      "s"
      "\x8D"
      "t"
      "\x9D"
      "t"
      "\x8E"
      "z"
      "\x9E"
      "z"
      "\xAA"
      "s"
      "\xBA"
      "s"
      "\xBC"
      "l"
      "\xBE"
      "l"
      "\xC0"
      "r"
      "\xE0"
      "r"
      "\xC1"
      "a"
      "\xE1"
      "a"
      "\xC2"
      "a"
      "\xE2"
      "a"
      "\xC3"
      "a"
      "\xE3"
      "a"
      "\xC4"
      "a"
      "\xE4"
      "a"
      "\xC5"
      "l"
      "\xE5"
      "l"
      "\xC7"
      "c"
      "\xE7"
      "c"
      "\xC8"
      "c"
      "\xE8"
      "c"
      "\xC9"
      "e"
      "\xE9"
      "e"
      "\xCB"
      "e"
      "\xEB"
      "e"
      "\xCC"
      "e"
      "\xEC"
      "e"
      "\xCD"
      "i"
      "\xED"
      "i"
      "\xCE"
      "i"
      "\xEE"
      "i"
      "\xCF"
      "d"
      "\xEF"
      "d"
      "\xD0"
      "d"
      "\xF0"
      "d"
      "\xD2"
      "n"
      "\xF2"
      "n"
      "\xD4"
      "o"
      "\xF4"
      "o"
      "\xD5"
      "o"
      "\xF5"
      "o"
      "\xD6"
      "o"
      "\xF6"
      "o"
      "\xD8"
      "r"
      "\xF8"
      "r"
      "\xD9"
      "u"
      "\xF9"
      "u"
      "\xDA"
      "u"
      "\xFA"
      "u"
      "\xDB"
      "u"
      "\xFB"
      "u"
      "\xDC"
      "u"
      "\xFC"
      "u"
      "\xDD"
      "y"
      "\xFD"
      "y"
      "\xDE"
      "t"
      "\xFE"
      "t";
  for (std::size_t i = 0; i + 1 < foreign.size(); i += 2)
    w[static_cast<std::uint8_t>(foreign[i])] = w[static_cast<std::uint8_t>(foreign[i + 1])];
  return w;
}

constexpr std::array<std::uint8_t, 256> kWeights = Weights();

// The line after the LF at `start` in a prepared list's text, whose lines
// each end with one LF.
std::string_view NextLine(std::string_view text, std::size_t start) {
  ++start;  // past the LF
  if (start > text.size()) return {};
  const std::size_t lf = text.find('\n', start);
  return text.substr(start, (lf == std::string_view::npos ? text.size() : lf) - start);
}

}  // namespace

std::string SortedLineFinder::PrimaryKey(std::string_view word) {
  std::string key;
  key.reserve(word.size() + 1);
  for (const char c : word) {
    const std::uint8_t weight = kWeights[static_cast<std::uint8_t>(c)];
    if (weight != 0) key += static_cast<char>(weight);
    if (static_cast<std::uint8_t>(c) == 0xDF) key += static_cast<char>(kWeights['s']);  // ß: ss
  }
  return key;
}

// The stored line's primary key against `key`: below 0, 0 or above 0.
// Read byte by byte as the line is unscrambled, with nothing allocated:
// the search compares some twenty lines per word.
int SortedLineFinder::CompareLine(std::string_view stored, std::string_view key) const {
  std::size_t k = 0;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(static_cast<std::uint8_t>(stored[i]) ^ key_[i % 3]);
    const std::uint8_t weight = kWeights[byte];
    for (int twice = byte == 0xDF ? 2 : 1; twice > 0; --twice) {
      const std::uint8_t w = twice == 2 || byte != 0xDF ? weight : kWeights['s'];
      if (w == 0) continue;
      if (k == key.size()) return 1;
      const auto other = static_cast<std::uint8_t>(key[k++]);
      if (w != other) return w < other ? -1 : 1;
    }
  }
  return k == key.size() ? 0 : -1;
}

std::optional<std::size_t> SortedLineFinder::Find(std::string_view word) const {
  const std::size_t count = list_.Count();
  if (word.empty() || count == 0) return std::nullopt;
  const std::string key = PrimaryKey(word);
  // The last checkpoint line whose key is below the word's: the word's
  // equals start after it.
  std::size_t low = 0;
  std::size_t high = (count - 1) / kStep + 1;  // blocks [low, high)
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    if (CompareLine(list_.Line(middle * kStep), key) < 0)
      low = middle;
    else
      high = middle;
  }
  const std::string stored = UnscrambleWord(word, key_);  // the same XOR scrambles
  // From there line by line, each found from the one before.
  const std::string_view text = list_.Text();
  std::string_view line = list_.Line(low * kStep);
  for (std::size_t i = low * kStep; i < count; ++i) {
    if (i != low * kStep) {
      const std::size_t start = static_cast<std::size_t>(line.data() - text.data()) + line.size();
      if (start >= text.size()) return std::nullopt;
      line = list_.Prepared() != nullptr ? NextLine(text, start) : list_.Line(i);
    }
    if (line == stored) return i;
    // Past every line of the word's key; looked at every 16th line only,
    // since a few lines more cost less than a key per line.
    if (i % 16 == 15 && CompareLine(line, key) > 0) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace literak
