#include "random_queries.h"

#include <algorithm>
#include <random>

#include "matchers.h"
#include "scramble.h"
#include "tiles.h"

namespace literak::testing {
namespace {

using Random = std::mt19937;

bool Chance(Random& random, double p) {
  return std::uniform_real_distribution<double>(0, 1)(random) < p;
}

std::size_t Below(Random& random, std::size_t n) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

// A byte that may stand in a word or an input: anything but NUL, LF and CR.
char AnyByte(Random& random) {
  char c;
  do c = static_cast<char>(Below(random, 256));
  while (c == '\0' || c == '\n' || c == '\r');
  return c;
}

// The digit of the group that holds the upper case of `c`, or c itself.
char GroupDigit(char c) {
  const auto upper = UpperCaseCp1250(static_cast<std::uint8_t>(c));
  for (int digit = 1; digit <= 8; ++digit)
    if (LetterGroupTable[static_cast<std::size_t>(digit)].Contains(upper))
      return static_cast<char>('0' + digit);
  return c;
}

std::string FromWord(std::string word, SearchMode mode, Random& random) {
  switch (mode) {
    case SearchMode::Pattern:
      for (char& c : word)
        if (Chance(random, 0.6)) c = '?';
      break;
    case SearchMode::LetterGroupPattern:
      for (char& c : word)
        if (Chance(random, 0.5)) c = GroupDigit(c);
      // Digits without a group, and '?', which these patterns take literally.
      if (!word.empty() && Chance(random, 0.05))
        word[Below(random, word.size())] = Chance(random, 0.5) ? '0' : '9';
      if (!word.empty() && Chance(random, 0.05)) word[Below(random, word.size())] = '?';
      break;
    case SearchMode::Anagram:
      std::shuffle(word.begin(), word.end(), random);
      break;
    case SearchMode::Root: {
      std::string letters;
      for (std::size_t n = 1 + Below(random, 3); n > 0 && !word.empty(); --n)
        letters += word[Below(random, word.size())];
      word = letters;
      break;
    }
    case SearchMode::Ending:
      word = word.substr(word.size() - std::min(word.size(), 1 + Below(random, 4)));
      break;
    case SearchMode::Rack: {
      // Up to 8 of the word's letters, some of them blanks, a tile or two
      // more, shuffled; now and then in capitals, as tiles are.
      std::shuffle(word.begin(), word.end(), random);
      word.resize(std::min<std::size_t>(word.size(), 1 + Below(random, 8)));
      for (char& c : word)
        if (Chance(random, 0.15)) c = '?';
      for (std::size_t n = Below(random, 3); n > 0; --n)
        word += static_cast<char>(kTileLetterBytes[Below(random, kTileLetters)]);
      std::shuffle(word.begin(), word.end(), random);
      if (Chance(random, 0.2))
        for (char& c : word) c = static_cast<char>(UpperCaseCp1250(static_cast<std::uint8_t>(c)));
      break;
    }
    case SearchMode::Check:
      // The word itself, beside a copy with a letter changed, and spaces.
      if (!word.empty() && Chance(random, 0.5)) {
        std::string other = word;
        other[Below(random, other.size())] =
            static_cast<char>(kTileLetterBytes[Below(random, kTileLetters)]);
        word = Chance(random, 0.5) ? word + "  " + other : " " + other + " " + word;
      }
      break;
    case SearchMode::Forms:
    case SearchMode::Base:
    case SearchMode::Meaning:
      // The word itself: its forms or bases.
      break;
  }
  // A letter changed at random: most such inputs find nothing.
  if (!word.empty() && Chance(random, 0.1)) word[Below(random, word.size())] = AnyByte(random);
  return word;
}

}  // namespace

std::vector<std::string> RandomQueries(const WordList& list, SearchMode mode, std::size_t count,
                                       std::uint32_t seed) {
  Random random(seed);
  std::vector<std::string> queries;
  for (std::size_t i = 0; i < count; ++i) {
    if (Chance(random, 0.02)) {
      queries.emplace_back();  // the run refuses an empty input in every mode
    } else if (Chance(random, 0.03) || list.Count() == 0) {
      std::string bytes;
      for (std::size_t n = 1 + Below(random, 5); n > 0; --n) bytes += AnyByte(random);
      queries.push_back(bytes);
    } else {
      queries.push_back(
          FromWord(UnscrambleWord(list.Line(Below(random, list.Count()))), mode, random));
    }
  }
  return queries;
}

std::vector<std::string> CrosswordPatterns(const WordList& list, std::size_t count,
                                           std::uint32_t seed) {
  Random random(seed);
  std::vector<std::vector<std::size_t>> lines_of_length(16);
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (line.size() >= 3 && line.size() <= 15) lines_of_length[line.size()].push_back(i);
  });
  std::vector<std::string> patterns;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t length = 3 + Below(random, 13);
    const auto& lines = lines_of_length[length];
    if (lines.empty()) continue;
    const std::string word = UnscrambleWord(list.Line(lines[Below(random, lines.size())]));
    std::vector<std::size_t> positions(length);
    for (std::size_t p = 0; p < length; ++p) positions[p] = p;
    std::shuffle(positions.begin(), positions.end(), random);
    std::string pattern(length, '?');
    for (std::size_t k = 1 + Below(random, std::min<std::size_t>(4, length - 1)); k-- > 0;)
      pattern[positions[k]] = word[positions[k]];
    patterns.push_back(pattern);
  }
  return patterns;
}

}  // namespace literak::testing
