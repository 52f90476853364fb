/*
 * Turns a typed clue, with an optional ? pattern after its last space, into related words from a
 * thesaurus. ParseMeaningInput splits and checks the text and fills a MeaningQuery; FindMeaning
 * resolves its clue to headwords, gathers their relations into three groups, filters them, and
 * puts the single words to the word list in one call. The answer runs group by group: synonyms,
 * broader, narrower. The thesaurus comes from a provider function held in one atomic pointer,
 * which has to be set before BuiltInMeaningData returns any data.
 */
#include "meaning_search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <unordered_set>

#include "cp1250.h"
#include "matchers.h"
#include "result_order.h"
#include "scramble.h"
#include "tiles.h"

namespace literak {

using namespace cp1250::literals;

namespace {

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = static_cast<char>(LowerCaseCp1250(static_cast<std::uint8_t>(c)));
  return out;
}

std::optional<InputRefusal> Refused(std::string_view text) {
  return InputRefusal{std::string(text), false};
}

// The headwords to ask for: the clue itself (as typed, or in lower case)
// when it is one, or else those of its base forms that are.
std::vector<std::size_t> Headwords(const std::string& clue, const Thesaurus& thesaurus,
                                   const ClueBases& base_forms) {
  // The typed form goes first, so a capitalised headword wins over its lower-case namesake. A hit
  // ends the lookup, and the base forms are then not consulted.
  for (const std::string& form : {clue, Lower(clue)})
    if (const auto term = thesaurus.FindHeadword(form)) return {*term};
  std::vector<std::size_t> terms;
  if (!base_forms) return terms;
  // Two bases may lead to one headword; it is kept once, at its first place.
  for (const std::string& base : base_forms(Lower(clue)))
    if (const auto term = thesaurus.FindHeadword(base))
      if (std::find(terms.begin(), terms.end(), *term) == terms.end()) terms.push_back(*term);
  return terms;
}

// The result indexes the group arrays in FindMeaning. Antonyms get -1, which equals no group
// there, so they are left out of the answer.
int GroupOf(Relation relation) {
  switch (relation) {
    case Relation::Synonym:
      return 0;
    case Relation::Broader:
      return 1;
    case Relation::Narrower:
      return 2;
    case Relation::Antonym:
      break;
  }
  return -1;
}

}  // namespace

namespace {
// The release store pairs with the acquire load, so a thread that sees the provider also sees what
// was written before it was registered.
std::atomic<MeaningDataProvider> meaning_provider{nullptr};
}  // namespace

void SetMeaningDataProvider(MeaningDataProvider p) {
  meaning_provider.store(p, std::memory_order_release);
}

MeaningData BuiltInMeaningData() {
  const MeaningDataProvider p = meaning_provider.load(std::memory_order_acquire);
  return p != nullptr ? p() : MeaningData{};
}

std::string_view UnknownClueNote() { return "Brak tego wyrazu w słowniku synonimów"_cp1250; }

// The names without the _cp1250 suffix are plain ASCII, whose bytes are the same in Windows-1250.
std::string_view RelationGroupName(Relation relation) {
  switch (relation) {
    case Relation::Synonym:
      return "synonimy";
    case Relation::Broader:
      return "szersze";
    case Relation::Narrower:
      return "węższe"_cp1250;
    case Relation::Antonym:
      break;
  }
  return "antonimy";
}

// Returns nothing when the input is accepted. The query is cleared first and filled last, so a
// refusal leaves it empty.
std::optional<InputRefusal> ParseMeaningInput(std::string_view input, const Thesaurus& thesaurus,
                                              MeaningQuery& query) {
  input = Trimmed(input);
  query = {};
  const std::size_t space = input.rfind(' ');
  std::string_view clue = input;
  std::string_view pattern;
  if (space != std::string_view::npos) {
    const std::string_view last = input.substr(space + 1);
    // A last word without ? is no pattern, so the whole input must then be a headword, as typed or
    // in lower case.
    if (last.find('?') != std::string_view::npos) {
      clue = Trimmed(input.substr(0, space));
      pattern = last;
    } else if (!thesaurus.FindHeadword(input) && !thesaurus.FindHeadword(Lower(input))) {
      return Refused("Po spacji podaj wzór ze znakiem zapytania, np. kot ?????"_cp1250);
    }
  } else if (input.find('?') != std::string_view::npos) {
    return Refused("Przed wzorem podaj wyraz, którego znaczenie szukasz, np. kot ?????"_cp1250);
  }
  if (clue.empty()) return Refused("Wprowadź odpowieni tekst do pola!"_cp1250);
  if (HasDigit(clue)) return Refused("Wyraz, którego znaczenie szukasz, nie może mieć cyfr"_cp1250);
  // Covers the pattern too, while the digit test above looks at the clue alone. The unsigned cast
  // matters: where char is signed, Polish letters would be negative and count as below 0x20.
  for (const char c : input) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x20 || byte == 0x7F)
      return Refused(RefusedCharacter(byte).append(" nie może stać w wyrazie."_cp1250));
  }
  query.clue = std::string(clue);
  query.pattern = std::string(pattern);
  return std::nullopt;
}

MeaningAnswer FindMeaning(const MeaningQuery& query, const Thesaurus& thesaurus,
                          const MeaningOptions& options, const InList& in_list) {
  MeaningAnswer answer;
  const std::vector<std::size_t> heads = Headwords(query.clue, thesaurus, options.base_forms);
  // Lets the caller tell an unknown clue from a known one whose related words were all filtered
  // out.
  answer.clue_known = !heads.empty();
  if (heads.empty()) return answer;

  const bool pattern = !query.pattern.empty();
  const std::optional<MatchPattern> matcher =
      pattern ? std::optional<MatchPattern>(std::in_place, query.pattern, PlainKey) : std::nullopt;
  // Phrases skip the question to the list, so they are let in only when neither a pattern nor a
  // length limit is set.
  const bool multi_word_allowed = !pattern && options.length.IsAny();
  // Gathered by group; the first group a word is met in keeps it.
  std::array<std::vector<std::string>, 3> groups;
  // Runs index for index beside groups.
  std::array<std::vector<bool>, 3> multi;
  // Holds views, not copies: the thesaurus text must stay in place until the gathering ends.
  std::unordered_set<std::string_view> met;
  // Groups are the outer loop so that a synonym of the second headword beats the same word met as
  // a broader term of the first.
  for (int group = 0; group < 3; ++group) {
    for (const std::size_t head : heads) {
      thesaurus.ForEachRelated(head, [&](const RelatedWord& related) {
        if (GroupOf(related.relation) != group || related.word.empty()) return;
        if (related.vulgar && !options.vulgar) return;
        const bool multi_word = related.MultiWord();
        if (multi_word && !multi_word_allowed) return;
        if (!options.length.Contains(related.word.size())) return;
        if (matcher && !matcher->Test(related.word)) return;
        // The insert comes after every filter, so a word turned down under one relation can still
        // enter through another.
        if (thesaurus.Term(head) == related.word || !met.insert(related.word).second) return;
        groups[group].emplace_back(related.word);
        multi[group].push_back(multi_word);
      });
    }
  }
  // One question to the list for every single word.
  std::vector<std::string> asked;
  for (int group = 0; group < 3; ++group)
    for (std::size_t i = 0; i < groups[group].size(); ++i)
      if (!multi[group][i]) asked.push_back(groups[group][i]);
  // Without a list to ask, every word is kept.
  const std::vector<bool> held = in_list ? in_list(asked) : std::vector<bool>(asked.size(), true);
  std::size_t next = 0;
  for (int group = 0; group < 3; ++group) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < groups[group].size(); ++i) {
      // The walk repeats the order in which asked was filled. For a single word, a phrase and a
      // single word, next goes 0, 1, 1, 2. An answer shorter than the question counts as "not
      // held".
      const bool keep = multi[group][i] || (next < held.size() && held[next]);
      if (!multi[group][i]) ++next;
      if (keep) kept.push_back(std::move(groups[group][i]));
    }
    // Sorting inside a group never moves a word to another group; without ranks the gathering
    // order stays.
    if (options.ranks) SortByCommonness(kept, *options.ranks);
    // The inverse of GroupOf; the two must change together.
    const Relation relation = group == 0   ? Relation::Synonym
                              : group == 1 ? Relation::Broader
                                           : Relation::Narrower;
    for (std::string& word : kept) answer.words.push_back({std::move(word), relation});
  }
  return answer;
}

}  // namespace literak
