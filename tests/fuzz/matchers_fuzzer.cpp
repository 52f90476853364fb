// Arbitrary patterns and words through the matchers: each answer must
// be the answer of a slow, literal reading of the matcher's rule, for the
// plain word (PlainKey), for its stored line (ScrambleKey) and for a line
// scrambled with any other key. A scan of a small word list built from the
// same words must report exactly the words the rule accepts, in order.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cp1250.h"
#include "fuzz_check.h"
#include "matchers.h"
#include "scramble.h"
#include "search_run.h"
#include "search_view.h"
#include "tiles.h"
#include "word_list.h"

namespace {

using namespace cp1250::literals;
using literak::KeyBytes;
using literak::SearchMode;

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

// --- The rules, written the slow way ---------------------------------------

bool ReferencePattern(std::string_view pattern, std::string_view word) {
  if (word.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != word[i]) return false;
  return true;
}

// The Polish alphabet in runs of four, one run per digit 1 to 8.
constexpr std::string_view kGroups[] = {"ABCĄ"_cp1250, "DEĆĘ"_cp1250, "FGHI"_cp1250, "JKLŁ"_cp1250,
                                        "MNOŃ"_cp1250, "PRSÓ"_cp1250, "TUWŚ"_cp1250, "YZŹŻ"_cp1250};

char ReferenceUpper(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  const std::string_view lower = "ąćęłńóśźż"_cp1250;
  const std::string_view upper = "ĄĆĘŁŃÓŚŹŻ"_cp1250;
  const std::size_t at = lower.find(c);
  return at == std::string_view::npos ? c : upper[at];
}

bool ReferenceLetterGroups(std::string_view pattern, std::string_view word) {
  if (word.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c >= '1' && c <= '8') {
      if (kGroups[c - '1'].find(ReferenceUpper(word[i])) == std::string_view::npos) return false;
    } else if (c == '0' || c == '9') {
      return false;  // digits without a group accept nothing
    } else if (word[i] != c) {
      return false;
    }
  }
  return true;
}

std::set<char> Letters(std::string_view s) { return {s.begin(), s.end()}; }

bool ReferenceAnagram(std::string_view input, std::string_view word) {
  return word.size() == input.size() && word != input && Letters(word) == Letters(input);
}

bool ReferenceRoot(std::string_view input, std::string_view word) {
  const std::set<char> in = Letters(input), have = Letters(word);
  return std::includes(have.begin(), have.end(), in.begin(), in.end());
}

bool ReferenceEnding(std::string_view input, std::string_view word) {
  return word.size() >= input.size() && word.substr(word.size() - input.size()) == input;
}

// Tiles: the input folded to lower case must be tile letters and '?'; each
// letter of the word takes a tile of its own or a blank.
bool ReferenceRack(std::string_view input, std::string_view word) {
  const std::string_view tiles = "aąbcćdeęfghijklłmnńoóprsśtuwyzźż"_cp1250;
  const std::string_view upper = "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ"_cp1250;
  std::multiset<char> rack;
  std::size_t blanks = 0;
  for (const char c : input) {
    if (c == '?') {
      ++blanks;
    } else if (tiles.find(c) != std::string_view::npos) {
      rack.insert(c);
    } else if (upper.find(c) != std::string_view::npos) {
      rack.insert(tiles[upper.find(c)]);
    } else {
      return false;
    }
  }
  if (word.empty()) return false;  // an empty line is no word
  for (const char c : word) {
    if (tiles.find(c) == std::string_view::npos) return false;
    if (const auto at = rack.find(c); at != rack.end())
      rack.erase(at);
    else if (blanks > 0)
      --blanks;
    else
      return false;
  }
  return true;
}

// The piece in lower case when it is all capitals (a cased letter at least,
// none in lower case), as a player types a word in capitals.
std::optional<std::string> LowerIfAllCapitals(std::string_view piece) {
  std::string lower;
  bool capital = false;
  for (const char c : piece) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (literak::UpperCaseCp1250(byte) != byte) return std::nullopt;
    const std::uint8_t lowered = literak::LowerCaseCp1250(byte);
    capital = capital || lowered != byte;
    lower += static_cast<char>(lowered);
  }
  if (!capital) return std::nullopt;
  return lower;
}

// Check: the word is one of the input's words, split at spaces, commas and
// semicolons, or the lower case of one typed all in capitals.
bool ReferenceCheck(std::string_view input, std::string_view word) {
  std::size_t start = 0;
  while (start <= input.size()) {
    const std::size_t end = std::min(input.find_first_of(" ,;", start), input.size());
    const std::string_view piece = input.substr(start, end - start);
    if (!piece.empty() && (piece == word || LowerIfAllCapitals(piece) == word)) return true;
    start = end + 1;
  }
  return false;
}

bool Reference(SearchMode mode, std::string_view input, std::string_view word) {
  switch (mode) {
    case SearchMode::Pattern:
      return ReferencePattern(input, word);
    case SearchMode::Anagram:
      return ReferenceAnagram(input, word);
    case SearchMode::Root:
      return ReferenceRoot(input, word);
    case SearchMode::Ending:
      return ReferenceEnding(input, word);
    case SearchMode::LetterGroupPattern:
      return ReferenceLetterGroups(input, word);
    case SearchMode::Rack:
      return ReferenceRack(input, word);
    case SearchMode::Check:
      return ReferenceCheck(input, word);
    case SearchMode::Forms:
    case SearchMode::Base:
    case SearchMode::Meaning:
      return false;  // answered from the word forms, by no matcher
  }
  return false;
}

// --- The matchers under test -----------------------------------------------

// The five matchers of one input, each prepared once with one key, as a scan
// prepares the one it needs.
class Matchers {
 public:
  Matchers(std::string_view input, const KeyBytes& key)
      : pattern(input, key),
        groups(input, key),
        anagram(input, key),
        root(input, key),
        ending(input, key),
        rack(input, key),
        check(input, key) {}

  bool Test(SearchMode mode, std::string_view line) const {
    switch (mode) {
      case SearchMode::Pattern:
        return pattern.Test(line);
      case SearchMode::Anagram:
        return anagram.Test(line);
      case SearchMode::Root:
        return root.Test(line);
      case SearchMode::Ending:
        return ending.Test(line);
      case SearchMode::LetterGroupPattern:
        return groups.Test(line);
      case SearchMode::Rack:
        return rack.Test(line);
      case SearchMode::Check:
        return check.Test(line);
      case SearchMode::Forms:
      case SearchMode::Base:
      case SearchMode::Meaning:
        return false;
    }
    return false;
  }

  const literak::MatchPattern pattern;
  const literak::MatchLetterGroups groups;
  const literak::MatchAnagram anagram;
  const literak::MatchRoot root;
  const literak::MatchEnding ending;
  const literak::MatchRack rack;
  const literak::MatchWords check;
};

// Every word through every matcher prepared with each of three keys: none
// (the plain word), the dictionaries' key and any other (the word scrambled
// with that key, as a stored line).
void CheckWords(std::string_view input, const std::vector<std::string>& words,
                const KeyBytes& other_key) {
  for (const KeyBytes& key : {literak::PlainKey, literak::ScrambleKey, other_key}) {
    const Matchers matchers(input, key);
    for (const std::string& word : words) {
      const std::string line = literak::UnscrambleWord(word, key);
      for (const literak::SearchKind& kind : literak::SearchKinds())
        FUZZ_CHECK(matchers.Test(kind.mode, line) == Reference(kind.mode, input, word));
    }
  }
}

// --- A scan over a list of the same words -----------------------------------

class CollectingView : public literak::SearchView {
 public:
  void SetStatusText(int, std::string_view) override {}
  void ClearResults() override { results.clear(); }
  void AppendResult(std::string_view word) override { results.emplace_back(word); }
  void ProcessPendingEvents() override {}
  void DisableCommands() override {}
  void EnableCommands() override {}
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
  std::vector<std::string> results;
};

void CheckScan(std::string_view input, const std::vector<std::string>& words) {
  std::string stored;
  std::vector<std::string> kept;
  for (const std::string& word : words) {
    const std::string line = literak::UnscrambleWord(word);
    if (line.find_first_of(std::string_view("\0\n\r", 3)) != std::string::npos) continue;
    stored += line;
    stored += "\r\n";
    kept.push_back(word);
  }
  literak::WordList list;
  list.Take(literak::StoredText::Borrowed(stored));
  for (const literak::SearchKind& kind : literak::SearchKinds()) {
    // A word check answers with verdicts, not a list of words.
    if (kind.verdicts) continue;
    const SearchMode mode = kind.mode;
    std::vector<std::string> expected;
    for (const std::string& word : kept)
      if (Reference(mode, input, word)) expected.push_back(word);
    CollectingView view;
    const std::size_t found = literak::ScanWordList(mode, input, list, view);
    FUZZ_CHECK(view.results == expected);
    FUZZ_CHECK(found == expected.size());
  }
}

// Text from a small alphabet of the bytes the rules treat specially, so that
// matches are common; or raw bytes.
std::string ConsumeText(FuzzedDataProvider& in, bool small_alphabet, std::size_t max_length) {
  if (!small_alphabet) return in.ConsumeRandomLengthString(max_length);
  static const std::string kAlphabet =
      cp1250::FromUtf8("?0123456789aAbBkKoOtTxXyYzZąĄęĘłŁóÓśŚźŹżŻ\u00FF").bytes;
  const std::string raw = in.ConsumeRandomLengthString(max_length);
  std::string out;
  for (const char c : raw) out += kAlphabet[Byte(c) % kAlphabet.size()];
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool small_alphabet = in.ConsumeBool();
  const KeyBytes other_key = {in.ConsumeIntegral<std::uint8_t>(),
                              in.ConsumeIntegral<std::uint8_t>(),
                              in.ConsumeIntegral<std::uint8_t>()};
  // Long enough for more than 64 distinct bytes, which the root matcher
  // tests another way.
  const std::string input = ConsumeText(in, small_alphabet, 300);

  std::vector<std::string> words;
  while (in.remaining_bytes() > 0 && words.size() < 8)
    words.push_back(ConsumeText(in, small_alphabet, 300));
  // Words near the input, so every rule gets to say yes as well as no.
  words.push_back(input);
  words.push_back(std::string(input.rbegin(), input.rend()));
  const std::string filler = words.front() + "x";  // never empty
  std::string filled = input;
  for (std::size_t i = 0; i < filled.size(); ++i)
    if (filled[i] == '?' || (filled[i] >= '0' && filled[i] <= '9'))
      filled[i] = filler[i % filler.size()];
  words.push_back(filled);
  words.push_back(filler + input);

  CheckWords(input, words, other_key);
  CheckScan(input, words);
  return 0;
}
