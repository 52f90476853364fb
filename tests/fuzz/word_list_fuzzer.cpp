// Arbitrary bytes as a dictionary text: the word list must give exactly the
// lines of a slow, literal reading of the splitting rule, the same way by
// index, by visit and as copies, whether it borrows or owns the text; and
// unscrambling must be its own inverse and keep every length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "reference_split.h"
#include "scramble.h"
#include "word_list.h"

namespace {

using literak::KeyBytes;
using literak::WordList;
using literak::fuzz::ReferenceSplit;

// Byte i of the result is byte i of the line XOR key byte (i mod 3).
std::string ReferenceUnscramble(std::string_view line, const KeyBytes& key) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i)
    out += static_cast<char>(static_cast<std::uint8_t>(line[i]) ^ key[i % 3]);
  return out;
}

void CheckList(const WordList& list, const std::vector<std::string_view>& expected) {
  FUZZ_CHECK(list.Count() == expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) FUZZ_CHECK(list.Line(i) == expected[i]);
  std::size_t visited = 0;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    FUZZ_CHECK(i == visited);
    FUZZ_CHECK(i < expected.size() && line == expected[i]);
    ++visited;
  });
  FUZZ_CHECK(visited == expected.size());
}

void CheckUnscramble(std::string_view text, const KeyBytes& key) {
  const std::string once = literak::UnscrambleWord(text, key);
  FUZZ_CHECK(once == ReferenceUnscramble(text, key));
  FUZZ_CHECK(literak::UnscrambleWord(once, key) == text);
  // The buffer of a scan loop holds the previous word, longer or shorter.
  std::string buffer = "leftover from the previous word";
  literak::UnscrambleInto(text, buffer, key);
  FUZZ_CHECK(buffer == once);
  literak::UnscrambleInto(once, buffer, key);
  FUZZ_CHECK(buffer == text);
}

// The stored form in use: plain lines scrambled with the dictionary key and
// joined with one kind of break come back, unscrambled, as the same lines.
void CheckStoredDictionary(const std::vector<std::string_view>& plain,
                           std::string_view line_break) {
  std::string stored;
  for (const std::string_view word : plain) {
    const std::string line = literak::UnscrambleWord(word);
    // A byte that scrambles to NUL, LF or CR cannot be stored at all.
    if (line.find_first_of(std::string_view("\0\n\r", 3)) != std::string::npos) return;
    stored += line;
    stored += line_break;
  }
  WordList list;
  list.Take(literak::StoredText::Owned(stored));
  FUZZ_CHECK(list.Count() == plain.size());
  std::string word;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    literak::UnscrambleInto(line, word);
    FUZZ_CHECK(word == plain[i]);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // libFuzzer's buffer is exactly `size` bytes long: a read past the text is
  // a read past the allocation, which AddressSanitizer reports.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> expected = ReferenceSplit(text);

  WordList borrowed;
  borrowed.Take(literak::StoredText::Borrowed(text));
  CheckList(borrowed, expected);

  // A list that owns a copy gives the same lines; loading replaces, never appends.
  WordList owned;
  owned.Take(literak::StoredText::Borrowed("stale\nlines\n"));
  owned.Take(literak::StoredText::Owned(std::string(text)));
  FUZZ_CHECK(owned.Count() == expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) FUZZ_CHECK(owned.Line(i) == expected[i]);
  owned.Clear();
  FUZZ_CHECK(owned.Count() == 0);
  owned.ForEachLine([](std::size_t, std::string_view) { FUZZ_CHECK(false); });

  CheckUnscramble(text, literak::ScrambleKey);
  CheckUnscramble(text, literak::PlainKey);
  if (size >= 3) CheckUnscramble(text.substr(3), KeyBytes{data[0], data[1], data[2]});
  for (const std::string_view line : expected) CheckUnscramble(line, literak::ScrambleKey);

  // One kind of break per input keeps the run fast: each list maps memory.
  constexpr std::string_view kBreaks[] = {"\r\n", "\n", "\r"};
  CheckStoredDictionary(expected, kBreaks[size % 3]);
  return 0;
}
