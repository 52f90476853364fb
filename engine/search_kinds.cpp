#include "search_kinds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cp1250.h"
#include "list_indexes.h"
#include "matchers.h"
#include "result_delivery.h"
#include "scramble.h"

namespace literak {

using namespace cp1250::literals;

namespace {

constexpr std::size_t kProgressStep = 1000;

// Runs `test` over every stored line and hands each match on, with a
// progress point at every 1000th line, after that line's own match.
template <class Test>
void ScanLines(const Test& test, const WordList& list, ResultDelivery& sink) {
  std::size_t next_progress = 0;
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (test(line)) sink.Accept(line);
    if (i == next_progress) {
      sink.Progress();
      next_progress += kProgressStep;
    }
  });
}

template <class Matcher>
void ScanWith(std::string_view input, LengthRange length, const WordList& list,
              ResultDelivery& sink) {
  const Matcher matcher(input, ScrambleKey);
  const char* text_end = list.Text().data() + list.Text().size();
  const auto test = [&](std::string_view line) {
    // Lines lie inside the text, so a matcher that reads whole blocks may
    // read on past a line up to the end of the text.
    if constexpr (requires { matcher.Test(line, std::size_t{}); })
      return matcher.Test(line, static_cast<std::size_t>(text_end - line.data()));
    else
      return matcher.Test(line);
  };
  // The classic searches ask for any length; they keep a loop without the
  // length test.
  if (length.IsAny())
    ScanLines(test, list, sink);
  else
    ScanLines([&](std::string_view line) { return length.Contains(line.size()) && test(line); },
              list, sink);
}

void TilesFromIndex(std::string_view input, LengthRange length, ListIndexes& indexes,
                    ResultDelivery& sink) {
  const auto rack = Rack::Parse(input);
  if (!rack) return;
  std::vector<std::uint32_t> lines;
  indexes.Tiles().Find(*rack, length, lines);
  const WordList& list = indexes.List();
  for (const std::uint32_t i : lines) sink.Accept(list.Line(i));
}

void WordsFromLookup(std::string_view input, LengthRange, ListIndexes& indexes,
                     ResultDelivery& sink) {
  std::vector<std::size_t> lines;
  const WordLookup& lookup = indexes.Lookup();
  for (const std::string_view word : CheckedWords(input)) {
    if (const auto line = lookup.Find(word)) lines.push_back(*line);
    if (const auto lower = LowerCaseOfCapitals(word))
      if (const auto line = lookup.Find(*lower)) lines.push_back(*line);
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  const WordList& list = indexes.List();
  for (const std::size_t i : lines) sink.Accept(list.Line(i));
}

std::optional<InputRefusal> Warning(std::string text) {
  return InputRefusal{std::move(text), false};
}

constexpr std::string_view kEmptyInput = "Wprowadź odpowieni tekst do pola!"_cp1250;

std::optional<InputRefusal> NeedsQuestionMark(std::string_view input) {
  if (input.find('?') != std::string_view::npos) return std::nullopt;
  return InputRefusal{std::string("W polu musi być znak zapytania"_cp1250), true};
}

std::optional<InputRefusal> NeedsText(std::string_view input) {
  if (input.empty()) return Warning(std::string(kEmptyInput));
  return std::nullopt;
}

std::optional<InputRefusal> NeedsTiles(std::string_view input) {
  if (input.empty()) return Warning(std::string(kEmptyInput));
  if (auto refusal = RackRefusal(input)) return Warning(std::move(*refusal));
  return std::nullopt;
}

std::optional<InputRefusal> NeedsWords(std::string_view input) {
  if (CheckedWords(input).empty()) return Warning(std::string(kEmptyInput));
  for (const char c : input) {
    const auto byte = static_cast<std::uint8_t>(c);
    // A list holds no word with either: the user meant a pattern.
    if (c == '?' || (c >= '0' && c <= '9'))
      return Warning(std::string(
          "Sprawdzane wyrazy nie mogą zawierać znaku ? ani cyfr. Wzór z ? (np. k?t) "
          "wpisz w „Szukaj wyrazów” (Ctrl+1), wzór z cyframi w „Ułóż sam” (Ctrl+5)."_cp1250));
    if (byte < 0x20 || byte == 0x7F)
      return Warning(RefusedCharacter(byte).append(" nie może stać w wyrazie."_cp1250));
  }
  return std::nullopt;
}

const std::array<SearchKind, 7> kKinds = {{
    {SearchMode::Pattern, "pattern", "a pattern, ? for any one character", ScanWith<MatchPattern>,
     nullptr, true, NeedsQuestionMark, false, false},
    {SearchMode::Anagram, "anagram", "other words of the same length and the same letters",
     ScanWith<MatchAnagram>, nullptr, true, NeedsText, false, false},
    {SearchMode::Root, "root", "words that contain every letter of INPUT", ScanWith<MatchRoot>,
     nullptr, false, NeedsText, false, false},
    {SearchMode::Ending, "ending", "words that end in INPUT", ScanWith<MatchEnding>, nullptr, false,
     NeedsText, false, false},
    {SearchMode::LetterGroupPattern, "groups", "a pattern, digits 1-8 for groups of capitals",
     ScanWith<MatchLetterGroups>, nullptr, true, NeedsText, false, false},
    {SearchMode::Rack, "rack", "words your tiles can lay, ? a blank (letters in either case)",
     ScanWith<MatchRack>, TilesFromIndex, false, NeedsTiles, false, true},
    {SearchMode::Check, "check",
     "whether each word of INPUT (split at spaces, commas, semicolons) is in the list",
     ScanWith<MatchWords>, WordsFromLookup, false, NeedsWords, true, false},
}};

}  // namespace

std::span<const SearchKind> SearchKinds() { return kKinds; }

const SearchKind& KindOf(SearchMode mode) {
  for (const SearchKind& kind : kKinds)
    if (kind.mode == mode) return kind;
  return kKinds[0];
}

const SearchKind* KindNamed(std::string_view name) {
  for (const SearchKind& kind : kKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

std::optional<InputRefusal> RefusalOf(SearchMode mode, std::string_view input) {
  return KindOf(mode).refusal(input);
}

ResultPoints::ResultPoints(SearchMode mode, std::string_view input) {
  if (KindOf(mode).points_from_tiles) rack_ = Rack::Parse(input);
}

std::optional<int> ResultPoints::operator()(std::string_view word) const {
  return rack_ ? rack_->Points(word) : WordPoints(word);
}

}  // namespace literak
