// The search by meaning: words related to a clue in the thesaurus (its
// synonyms, broader and narrower terms), of those the chosen list holds,
// limited by an optional '?' pattern and a length, grouped by relation and
// most common first within a group.
//
// The input is the clue, optionally followed by a space and a pattern:
// "kot" or "kot ?????". A clue that is not itself a headword is taken to
// its base forms first (ClueBases), so that "kotem ?????" asks for "kot".
//
// Plain C++, no system calls: whether the list holds a word is asked of
// the caller (InList), which answers from the list's own structures.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search_kinds.h"
#include "search_request.h"
#include "thesaurus.h"
#include "word_ranks.h"

namespace literak {

struct MeaningQuery {
  std::string clue;     // Windows-1250, as typed
  std::string pattern;  // empty: no pattern
};

// Parses the input. The last word is the pattern when it holds a '?';
// otherwise the whole input is the clue when the thesaurus has it as a
// headword ("kot domowy"), and a clue followed by a word without '?' is
// refused. An empty clue and a clue with digits are refused too. The
// refusal's text is Polish (Windows-1250).
std::optional<InputRefusal> ParseMeaningInput(std::string_view input, const Thesaurus& thesaurus,
                                              MeaningQuery& query);

// The group name of a relation: "synonimy", "szersze", "węższe".
std::string_view RelationGroupName(Relation relation);

// The base forms of a word form, for a clue the thesaurus does not hold as
// typed. Empty: no word forms known.
using ClueBases = std::function<std::vector<std::string>(std::string_view)>;

// Whether the list holds each of `words`, in their order.
using InList = std::function<std::vector<bool>(const std::vector<std::string>&)>;

struct MeaningOptions {
  LengthRange length;
  bool vulgar = false;  // keep words labelled "wulg."
  const WordRanks* ranks = nullptr;
  ClueBases base_forms;
};

struct MeaningWord {
  std::string word;  // Windows-1250
  Relation relation = Relation::Synonym;
  bool operator==(const MeaningWord&) const = default;
};

struct MeaningAnswer {
  // False when no headword was found for the clue or its base forms.
  bool clue_known = false;
  // Synonyms, then broader, then narrower terms; within each group most
  // common first, ties in the thesaurus's order. Each word once, in the
  // first of the groups it is in.
  std::vector<MeaningWord> words;
};

// Answers a parsed query. Multi-word entries are kept only without a
// pattern and without a length limit (no list holds them, so they are not
// asked of `in_list`); antonyms never.
MeaningAnswer FindMeaning(const MeaningQuery& query, const Thesaurus& thesaurus,
                          const MeaningOptions& options, const InList& in_list);

// The built-in thesaurus and ranks, for the kind that answers from them.
// As with the word forms, the engine does not link the data: the program
// that does registers how to reach them.
struct MeaningData {
  const Thesaurus* thesaurus = nullptr;
  const WordRanks* ranks = nullptr;
};
using MeaningDataProvider = MeaningData (*)();
void SetMeaningDataProvider(MeaningDataProvider provider);
// Nothing (null pointers) when no program registered them.
MeaningData BuiltInMeaningData();

// The note for a clue the thesaurus lacks (Windows-1250).
std::string_view UnknownClueNote();

}  // namespace literak
