/*
 * Decides whether a dictionary word, still scrambled, answers a search, with one matcher for each
 * kind of search. The constructors do the key work once: they turn the input into stored bytes, or
 * fill tables indexed by key phase and stored byte, so the tests here need no unscrambled copy of
 * a word. The key repeats after three bytes, so a byte's position modulo 3, its phase, picks the
 * key byte or table. The tests named TestSameLength compare no lengths themselves and rely on the
 * caller for that.
 */
#include "matchers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace literak {
namespace {

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

}  // namespace

// Indexed by the digit itself. The sets hold Windows-1250 capitals only, so a byte must go through
// UpperCaseCp1250 before it is looked up. Q, V and X belong to no group.
const std::array<LetterSet, 10> LetterGroupTable = {
    LetterSet{},                  // 0: no group
    LetterSet{65, 66, 67, 165},   // 1: A B C Ą
    LetterSet{68, 69, 198, 202},  // 2: D E Ć Ę
    LetterSet{70, 71, 72, 73},    // 3: F G H I
    LetterSet{74, 75, 76, 163},   // 4: J K L Ł
    LetterSet{77, 78, 79, 209},   // 5: M N O Ń
    LetterSet{80, 82, 83, 211},   // 6: P R S Ó
    LetterSet{84, 85, 87, 140},   // 7: T U W Ś
    LetterSet{89, 90, 143, 175},  // 8: Y Z Ź Ż
    LetterSet{},                  // 9: no group
};

// Folds ASCII letters and the nine Polish ones; any other byte, foreign accented letters included,
// comes back unchanged. LowerCaseOfCapitals relies on this to recognise a lower-case letter.
std::uint8_t UpperCaseCp1250(std::uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<std::uint8_t>(byte - 32);
  switch (byte) {
    case 185:
      return 165;  // ą
    case 230:
      return 198;  // ć
    case 234:
      return 202;  // ę
    case 179:
      return 163;  // ł
    case 241:
      return 209;  // ń
    case 243:
      return 211;  // ó
    case 156:
      return 140;  // ś
    case 159:
      return 143;  // ź
    case 191:
      return 175;  // ż
    default:
      return byte;
  }
}

// --- MatchPattern ----------------------------------------------------------

MatchPattern::MatchPattern(std::string_view pattern, const KeyBytes& key)
    : length_(pattern.size()) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '?') continue;
    // Positions count from 1 and run parallel to expected_: "k?t" gives 1 and 3. The key byte
    // still follows the index from 0.
    fixed_positions_.push_back(i + 1);
    expected_.push_back(Byte(pattern[i]) ^ key[i % 3]);
  }
}

// Reads the word at the fixed positions without a bounds check, so a word shorter than the pattern
// must not get here. A pattern of '?' alone has no fixed positions and accepts any word.
bool MatchPattern::TestSameLength(std::string_view word) const {
  for (std::size_t k = 0; k < fixed_positions_.size(); ++k)
    if (Byte(word[fixed_positions_[k] - 1]) != expected_[k]) return false;
  return true;
}

// --- MatchLetterGroups -----------------------------------------------------

MatchLetterGroups::MatchLetterGroups(std::string_view pattern, const KeyBytes& key) {
  accepted_.resize(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::uint8_t k = key[i % 3];
    const std::uint8_t c = Byte(pattern[i]);
    LetterSet& accept = accepted_[i];
    if (c >= '0' && c <= '9') {
      const LetterSet& group = LetterGroupTable[c - '0'];
      // Tries all 256 plain bytes so that both cases are accepted: '1' admits eight bytes, a b c ą
      // and their capitals. The digits 0 and 9 have empty groups, so no word passes at their
      // position.
      for (int plain = 0; plain < 256; ++plain)
        if (group.Contains(UpperCaseCp1250(static_cast<std::uint8_t>(plain))))
          accept.Add(static_cast<std::uint8_t>(plain ^ k));
    } else {
      // Any other character stands for exactly itself, case included.
      accept.Add(c ^ k);
    }
  }
}

bool MatchLetterGroups::TestSameLength(std::string_view word) const {
  for (std::size_t i = 0; i < word.size(); ++i)
    if (!accepted_[i].Contains(Byte(word[i]))) return false;
  return true;
}

// --- MatchAnagram ----------------------------------------------------------

MatchAnagram::MatchAnagram(std::string_view input, const KeyBytes& key)
    : scrambled_input_(UnscrambleWord(input, key)), input_letters_(LetterSet::Of(input)) {
  for (std::size_t phase = 0; phase < 3; ++phase)
    for (int b = 0; b < 256; ++b) plain_[phase][b] = static_cast<std::uint8_t>(b ^ key[phase]);
}

// Compares sets of letters, not how often each occurs: for the input "kotek" the word "totek"
// passes, since both consist of e, k, o and t.
bool MatchAnagram::TestSameLength(std::string_view word) const {
  // The input is no answer to itself. Both sides are in stored form, so nothing needs unscrambling
  // first.
  if (word == scrambled_input_) return false;
  LetterSet letters;
  std::size_t phase = 0;
  for (char c : word) {
    const std::uint8_t plain = plain_[phase][Byte(c)];
    // A byte the input lacks decides the answer at once.
    if (!input_letters_.Contains(plain)) return false;
    letters.Add(plain);
    phase = phase == 2 ? 0 : phase + 1;
  }
  // No foreign letter got this far, so the sets differ only when the word lacks one of the input's
  // letters.
  return letters == input_letters_;
}

// --- MatchRoot -------------------------------------------------------------

MatchRoot::MatchRoot(std::string_view input, const KeyBytes& key)
    : input_letters_(LetterSet::Of(input)), distinct_(input_letters_.Size()) {
  // One bit per distinct letter must fit the 64-bit mask; above that Test falls back to TestWide.
  compact_ = distinct_ <= 64;
  for (std::size_t phase = 0; phase < 3; ++phase)
    for (int b = 0; b < 256; ++b) plain_[phase][b] = static_cast<std::uint8_t>(b ^ key[phase]);
  const bool blockwise = distinct_ > 0 && distinct_ <= kBlockLetters;
  // 48 bytes a letter: 16 for each of the three phases, in phase order. TestBlocks steps through
  // the patterns by these distances.
  if (blockwise) block_patterns_.reserve(48 * static_cast<std::size_t>(distinct_));
  int next_bit = 0;
  for (int plain = 0; plain < 256; ++plain) {
    if (!input_letters_.Contains(static_cast<std::uint8_t>(plain))) continue;
    if (blockwise) {
      for (std::size_t phase = 0; phase < 3; ++phase)
        for (const std::uint8_t k : KeyBlock(key, phase))
          block_patterns_.push_back(static_cast<std::uint8_t>(plain ^ k));
    }
    if (compact_) {
      const std::uint64_t bit = std::uint64_t{1} << next_bit++;
      full_mask_ |= bit;
      for (std::size_t phase = 0; phase < 3; ++phase) bit_[phase][plain ^ key[phase]] = bit;
    }
  }
}

bool MatchRoot::Test(std::string_view word, std::size_t readable) const {
  // A word holds at most as many distinct bytes as it is long.
  if (word.size() < static_cast<std::size_t>(distinct_)) return false;
#if defined(__SSE2__)
  // Whole blocks are loaded, so the bytes up to the next multiple of 16 must be readable: a word
  // of 5 bytes needs 16, one of 20 needs 32.
  if (!block_patterns_.empty() && readable >= (word.size() + 15) / 16 * 16) return TestBlocks(word);
#else
  (void)readable;
#endif
  return compact_ ? TestCompact(word) : TestWide(word);
}

// A loop that stops at each word's length, or at the first moment all
// letters are seen, mispredicts its exit on nearly every word. Whole blocks
// of 16 bytes, compared with each letter at once, keep the branches
// predictable: most words are one block.
bool MatchRoot::TestBlocks(std::string_view word) const {
#if defined(__SSE2__)
  const std::size_t n = word.size();
  const int letters = distinct_;
  unsigned seen = 0;
  std::size_t phase = 0;
  for (std::size_t i = 0; i < n; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word.data() + i));
    // Masks out hits past the word's end, which belong to whatever follows it. With n = 20 the
    // second block has 4 bytes left, and the mask is 0xF.
    const unsigned inside = n - i >= 16 ? 0xFFFFu : (1u << (n - i)) - 1;
    const std::uint8_t* pattern = block_patterns_.data() + 16 * phase;
    for (int l = 0; l < letters; ++l, pattern += 48) {
      const __m128i letter = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern));
      const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, letter)));
      seen |= static_cast<unsigned>((hits & inside) != 0) << l;
    }
    // 16 is 1 modulo 3, so each block starts one key phase after the block before.
    phase = phase == 2 ? 0 : phase + 1;
  }
  return seen == (1u << letters) - 1;
#else
  return TestCompact(word);
#endif
}

bool MatchRoot::TestCompact(std::string_view word) const {
  const auto* p = reinterpret_cast<const std::uint8_t*>(word.data());
  const std::size_t n = word.size();
  std::uint64_t seen = 0;
  std::size_t i = 0;
  // Three bytes a step, one per key phase, so no phase counter is needed.
  for (; i + 3 <= n; i += 3) {
    seen |= bit_[0][p[i]] | bit_[1][p[i + 1]] | bit_[2][p[i + 2]];
    if (seen == full_mask_) return true;
  }
  // The loop above stops at a multiple of 3, so the one or two bytes left start at phase 0 again.
  for (std::size_t phase = 0; i < n; ++i, ++phase) seen |= bit_[phase][p[i]];
  return seen == full_mask_;
}

bool MatchRoot::TestWide(std::string_view word) const {
  LetterSet letters;
  std::size_t phase = 0;
  for (char c : word) {
    letters.Add(plain_[phase][Byte(c)]);
    phase = phase == 2 ? 0 : phase + 1;
  }
  // The intersection drops the word's extra letters, which do not count against it.
  return input_letters_.Intersect(letters) == input_letters_;
}

// --- MatchEnding -----------------------------------------------------------

MatchEnding::MatchEnding(std::string_view input, const KeyBytes& key) {
  // The same ending is stored differently depending on the phase it starts at, hence three
  // spellings. In a word of 7 letters an ending of 3 starts at index 4, and 4 % 3 = 1, so it is
  // spelt as scrambled_[1].
  for (std::size_t start = 0; start < 3; ++start) {
    std::string& s = scrambled_[start];
    s.resize(input.size());
    for (std::size_t j = 0; j < input.size(); ++j)
      s[j] = static_cast<char>(Byte(input[j]) ^ key[(start + j) % 3]);
  }
}

// --- MatchRack -------------------------------------------------------------

MatchRack::MatchRack(std::string_view input, const KeyBytes& key)
    : MatchRack(Rack::Parse(input), key) {}

MatchRack::MatchRack(const std::optional<Rack>& rack, const KeyBytes& key)
    : codes_(MakeStoredTileCodes(key)) {
  if (rack) {
    tiles_ = rack->tiles;
    blanks_ = rack->blanks;
    counts_ = rack->counts;
  }
}

bool MatchRack::TestShortEnough(std::string_view word) const {
  // A copy for this word alone, since tiles are used up as letters are laid.
  std::array<std::uint16_t, kTileLetters> left = counts_;
  std::size_t blanks = blanks_;
  std::size_t phase = 0;
  for (const char c : word) {
    const int code = codes_[phase][Byte(c)];
    // Must come before the code is used as an index, because kNotATile is -1.
    if (code == kNotATile) return false;
    auto& n = left[static_cast<std::size_t>(code)];
    // A letter's own tile goes first and a blank only when none is left. With k, o and one blank,
    // "kot" spends the blank on t; "koty" then fails at y.
    if (n > 0) {
      --n;
    } else if (blanks > 0) {
      --blanks;
    } else {
      return false;
    }
    phase = phase == 2 ? 0 : phase + 1;
  }
  return true;
}

// --- MatchWords ------------------------------------------------------------

std::vector<std::string_view> CheckedWords(std::string_view input) {
  // Players list words as they write them: "kot, pies; dom".
  constexpr std::string_view kSeparators = " ,;";
  // The views point into the input, which must outlive them. Runs of separators yield no empty
  // words, while repeated words stay.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < input.size()) {
    if (kSeparators.find(input[i]) != std::string_view::npos) {
      ++i;
      continue;
    }
    // The last word has no separator after it; find_first_of then returns npos, which min cuts to
    // the input's size.
    const std::size_t end = std::min(input.find_first_of(kSeparators, i), input.size());
    words.push_back(input.substr(i, end - i));
    i = end;
  }
  return words;
}

// "KOT" gives "kot"; "Kot" gives nothing because of its lower-case letters, and "123" nothing
// because it has no capital.
std::optional<std::string> LowerCaseOfCapitals(std::string_view word) {
  std::string lower(word);
  bool capital = false;
  for (char& c : lower) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (UpperCaseCp1250(byte) != byte) return std::nullopt;  // a lower-case letter
    const std::uint8_t lowered = LowerCaseCp1250(byte);
    capital = capital || lowered != byte;
    c = static_cast<char>(lowered);
  }
  if (!capital) return std::nullopt;
  return lower;
}

MatchWords::MatchWords(std::string_view input, const KeyBytes& key) {
  for (const std::string_view word : CheckedWords(input)) {
    // Bit n records that some word has n bytes, so "kot" sets bit 3. Words of 64 bytes or more
    // have no bit, as the shift would be undefined.
    if (word.size() < 64) lengths_ |= std::uint64_t{1} << word.size();
    words_.insert(UnscrambleWord(word, key));
    // A word typed in capitals is entered in both spellings, and the two have the same length, so
    // the bit above covers both.
    if (const auto lower = LowerCaseOfCapitals(word)) words_.insert(UnscrambleWord(*lower, key));
  }
}

}  // namespace literak
