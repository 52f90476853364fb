#include "search_kinds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cp1250.h"
#include "matchers.h"
#include "meaning_search.h"
#include "result_delivery.h"
#include "scramble.h"
#include "search_query.h"
#include "search_run.h"
#include "word_forms_search.h"

namespace literak {

using namespace cp1250::literals;

namespace {

constexpr std::size_t kProgressStep = 1000;

// Runs `test` over every stored line and hands each match on, with a
// progress point at every 1000th line, after that line's own match.
template <class Test>
void ScanLines(const Test& test, const WordList& list, ResultDelivery& sink) {
  // Comparing with a moving target saves a division per line. It relies on the line number rising
  // one by one from 0: if a target were skipped, no later progress would be reported.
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
void ScanWithMatcher(const Matcher& matcher, LengthRange length, const WordList& list,
                     ResultDelivery& sink) {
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

template <class Matcher>
void ScanWith(const SearchQuery& query, const WordList& list, ResultDelivery& sink) {
  ScanWithMatcher(Matcher(query.input, ScrambleKey), query.length, list, sink);
}

// The rack was parsed once, by the entry point.
void ScanTiles(const SearchQuery& query, const WordList& list, ResultDelivery& sink) {
  ScanWithMatcher(MatchRack(query.rack, ScrambleKey), query.length, list, sink);
}

std::optional<InputRefusal> Warning(std::string text) {
  return InputRefusal{std::move(text), false};
}

constexpr std::string_view kEmptyInput = "Wprowadź odpowieni tekst do pola!"_cp1250;

// An empty input is refused here too, as it holds no question mark. The true makes this the plain
// message shown after the results are emptied.
std::optional<InputRefusal> NeedsQuestionMark(std::string_view input) {
  if (input.find('?') != std::string_view::npos) return std::nullopt;
  return InputRefusal{std::string("W polu musi być znak zapytania"_cp1250), true};
}

std::optional<InputRefusal> NeedsText(std::string_view input) {
  if (input.empty()) return Warning(std::string(kEmptyInput));
  return std::nullopt;
}

// Emptiness is tested first, so an empty field gets the general message and not one about tiles.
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

// The forms search takes one word, as it could stand in the list.
std::optional<InputRefusal> NeedsOneWord(std::string_view input) {
  if (input.empty()) return Warning(std::string(kEmptyInput));
  if (CheckedWords(input).size() != 1 || input.find_first_of(" \t") != std::string_view::npos)
    return Warning(std::string("Formy można znaleźć tylko dla jednego wyrazu."_cp1250));
  for (const char c : input) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (c == '?')
      return Warning(
          std::string("Znak zapytania nie może stać w wyrazie, którego formy szukasz."_cp1250));
    if (c >= '0' && c <= '9')
      return Warning(std::string("Cyfra nie może stać w wyrazie, którego formy szukasz."_cp1250));
    if (byte < 0x20 || byte == 0x7F)
      return Warning(RefusedCharacter(byte).append(" nie może stać w wyrazie."_cp1250));
  }
  return std::nullopt;
}

// Every form of the word's bases, base by base (word_forms_search.h); a
// program without the word forms finds none.
void AnswerForms(const SearchQuery& query, const WordList& list, ResultDelivery& sink) {
  const WordFormsSearch* forms = BuiltInWordForms();
  if (forms == nullptr) return;
  forms->FormLines(query.input, list, [&](std::string_view line) { sink.Accept(line); });
}

// Each word of the input that has a base; the verdicts name the bases.
void AnswerBases(const SearchQuery& query, const WordList&, ResultDelivery& sink) {
  for (const std::string_view word : CheckedWords(query.input))
    if (!BaseFormsOf(word).empty()) sink.AcceptPlain(word);
}

// The thesaurus the program registered; an empty one, which knows no clue,
// without it.
const Thesaurus& MeaningThesaurus() {
  static const Thesaurus empty;
  const Thesaurus* thesaurus = BuiltInMeaningData().thesaurus;
  return thesaurus != nullptr ? *thesaurus : empty;
}

std::optional<InputRefusal> NeedsClue(std::string_view input) {
  MeaningQuery query;
  return ParseMeaningInput(input, MeaningThesaurus(), query);
}

// The related words, in the answer's own order (group, then commonness),
// each with its group as its note; the list's own word check says which of
// them it holds.
void AnswerMeaning(const SearchQuery& query, const WordList& list, ResultDelivery& sink) {
  const Thesaurus& thesaurus = MeaningThesaurus();
  MeaningQuery meaning;
  if (ParseMeaningInput(query.input, thesaurus, meaning)) return;
  MeaningOptions options;
  options.length = query.length;
  options.vulgar = query.vulgar;
  options.ranks = BuiltInMeaningData().ranks;
  options.base_forms = [](std::string_view word) { return BaseFormsOf(word); };
  const InList in_list = [&list](const std::vector<std::string>& words) {
    return WordsInList(words, list);
  };
  const MeaningAnswer answer = FindMeaning(meaning, thesaurus, options, in_list);
  for (const MeaningWord& word : answer.words)
    sink.AcceptNoted(word.word, RelationGroupName(word.relation));
  if (!answer.clue_known) sink.NoteAnswer(UnknownClueNote());
}

// One row a kind, in the order of the window's buttons. A kind the index
// and the scan answer names its matcher's scan; a kind answered from data
// the list carries adds its own `.answer`.
const std::array<SearchKind, 10> kKinds = {{
    {.mode = SearchMode::Pattern,
     .name = "pattern",
     .help = "a pattern, ? for any one character",
     .scan = ScanWith<MatchPattern>,
     .refusal = NeedsQuestionMark},
    {.mode = SearchMode::Anagram,
     .name = "anagram",
     .help = "other words of the same length and the same letters",
     .scan = ScanWith<MatchAnagram>,
     .refusal = NeedsText},
    {.mode = SearchMode::Root,
     .name = "root",
     .help = "words that contain every letter of INPUT",
     .scan = ScanWith<MatchRoot>,
     .refusal = NeedsText},
    {.mode = SearchMode::Ending,
     .name = "ending",
     .help = "words that end in INPUT",
     .scan = ScanWith<MatchEnding>,
     .refusal = NeedsText},
    {.mode = SearchMode::LetterGroupPattern,
     .name = "groups",
     .help = "a pattern, digits 1-8 for groups of capitals",
     .scan = ScanWith<MatchLetterGroups>,
     .refusal = NeedsText},
    {.mode = SearchMode::Rack,
     .name = "rack",
     .help = "words your tiles can lay, ? a blank (letters in either case)",
     .scan = ScanTiles,
     .refusal = NeedsTiles,
     .tiles = true},
    {.mode = SearchMode::Check,
     .name = "check",
     .help = "whether each word of INPUT (split at spaces, commas, semicolons) is in the list",
     .scan = ScanWith<MatchWords>,
     .refusal = NeedsWords,
     .verdicts = true},
    {.mode = SearchMode::Forms,
     .name = "forms",
     .help = "every form of the word INPUT's base forms, base by base",
     .scan = AnswerForms,
     .answer = AnswerForms,
     .refusal = NeedsOneWord},
    {.mode = SearchMode::Base,
     .name = "base",
     .help = "the base forms of each word of INPUT (split at spaces)",
     .scan = AnswerBases,
     .answer = AnswerBases,
     .refusal = NeedsWords,
     .verdicts = true,
     .bases = true},
    {.mode = SearchMode::Meaning,
     .name = "meaning",
     .help = "words related to a clue: INPUT is the clue, optionally a space and a ? pattern",
     .scan = AnswerMeaning,
     .answer = AnswerMeaning,
     .refusal = NeedsClue,
     .noted = true},
}};

}  // namespace

std::span<const SearchKind> SearchKinds() { return kKinds; }

// A mode without a row yields the pattern kind, so there is always something to refer to. The
// reference stays valid for the whole run of the program.
const SearchKind& KindOf(SearchMode mode) {
  for (const SearchKind& kind : kKinds)
    if (kind.mode == mode) return kind;
  return kKinds[0];
}

// The comparison is exact, case included.
const SearchKind* KindNamed(std::string_view name) {
  for (const SearchKind& kind : kKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

std::optional<InputRefusal> RefusalOf(SearchMode mode, std::string_view input) {
  return KindOf(mode).refusal(input);
}

ResultPoints::ResultPoints(SearchMode mode, std::string_view input) {
  if (KindOf(mode).tiles) rack_ = Rack::Parse(input);
}

ResultPoints::ResultPoints(const SearchQuery& query) {
  if (KindOf(query.mode).tiles) rack_ = query.rack;
}

std::optional<int> ResultPoints::operator()(std::string_view word) const {
  return rack_ ? rack_->Points(word) : WordPoints(word);
}

}  // namespace literak
