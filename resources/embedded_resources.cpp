#include "embedded_resources.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "commonness_classes.h"
#include "cp1250.h"
#include "error.h"
#include "meaning_search.h"
#include "prepared_index.h"
#include "word_list.h"

// Defined in embedded_resources.S, in the data library.
extern "C" {
extern const char literak_standard_begin[];
extern const char literak_standard_end[];
extern const char literak_extended_begin[];
extern const char literak_extended_end[];
extern const char literak_standard_index_begin[];
extern const char literak_standard_index_end[];
extern const char literak_extended_index_begin[];
extern const char literak_extended_index_end[];
extern const char literak_standard_classes_begin[];
extern const char literak_standard_classes_end[];
extern const char literak_extended_classes_begin[];
extern const char literak_extended_classes_end[];
extern const char literak_word_forms_begin[];
extern const char literak_word_forms_end[];
extern const char literak_word_ranks_begin[];
extern const char literak_word_ranks_end[];
extern const char literak_thesaurus_begin[];
extern const char literak_thesaurus_end[];
}

namespace literak {
namespace {

using namespace cp1250::literals;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Folds A to Z only, whatever the locale: 'S' equals 's', while bytes above 127 must match
  // exactly.
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string_view Bytes(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}

struct Resource {
  std::string_view name;
  std::string_view bytes;
  std::string_view index;
  std::string_view classes;
};

std::array<Resource, 2> Resources() {
  return {{
      {ResourceName(DictionaryKind::Standard), Bytes(literak_standard_begin, literak_standard_end),
       Bytes(literak_standard_index_begin, literak_standard_index_end),
       Bytes(literak_standard_classes_begin, literak_standard_classes_end)},
      {ResourceName(DictionaryKind::Extended), Bytes(literak_extended_begin, literak_extended_end),
       Bytes(literak_extended_index_begin, literak_extended_index_end),
       Bytes(literak_extended_classes_begin, literak_extended_classes_end)},
  }};
}

class EmbeddedResourceSource final : public ResourceSource {
 public:
  std::optional<std::string_view> Find(std::string_view name) const override {
    for (const Resource& resource : Resources())
      if (EqualIgnoringCase(name, resource.name)) return resource.bytes;
    return std::nullopt;
  }

  std::unique_ptr<const PreparedList> Prepared(std::string_view name) const override {
    for (const Resource& resource : Resources()) {
      if (!EqualIgnoringCase(name, resource.name)) continue;
      std::string problem;
      auto prepared = PreparedIndex::Open(resource.index, resource.bytes, problem);
      // The build makes the index from the list beside it, so this is a
      // damaged program: the list is refused rather than searched in a way
      // nobody tested.
      if (!prepared)
        throw Error(std::string("Program jest uszkodzony: indeks słownika "_cp1250) +
                    std::string(resource.name) + std::string(" nie pasuje do niego ("_cp1250) +
                    problem + std::string("). Zainstaluj program ponownie."_cp1250));
      // A class table that does not fit is left out: the order by
      // commonness then looks each word up among the ranks, as slowly
      // as before but in the same order.
      const auto classes = CommonnessClasses::Open(resource.classes, problem);
      if (!classes || !prepared->TakeClasses(*classes, EmbeddedWordRanks(), problem))
        std::fprintf(stderr, "literak: the class table of %s is refused (%s)\n",
                     std::string(resource.name).c_str(), problem.c_str());
      return prepared;
    }
    return nullptr;
  }
};

// Every program that links the data can ask for the word forms, an own list
// too; the search over them is made only at the first such question. The
// engine's provider is constant-initialized, so it is there to be set.
const bool kFormsRegistered = (SetWordFormsProvider(EmbeddedWordFormsSearch), true);

// The thesaurus and ranks for the search by meaning, opened at its first
// use; a damaged table is left out and the search knows no clue.
MeaningData EmbeddedMeaningData();
const bool kMeaningRegistered = (SetMeaningDataProvider(EmbeddedMeaningData), true);

}  // namespace

std::string_view EmbeddedWordRanks() {
  return Bytes(literak_word_ranks_begin, literak_word_ranks_end);
}

std::string_view EmbeddedThesaurus() {
  return Bytes(literak_thesaurus_begin, literak_thesaurus_end);
}

const WordRanks* EmbeddedRanks(std::string* why) {
  static std::string problem;
  static const std::optional<WordRanks> ranks = WordRanks::Open(EmbeddedWordRanks(), problem);
  if (!ranks && why != nullptr) *why = problem;
  return ranks ? &*ranks : nullptr;
}

const ResourceSource& EmbeddedResources() {
  // Built at the first call, once even if threads race, so the returned reference stays valid
  // until the program exits.
  static const EmbeddedResourceSource source;
  return source;
}

const WordForms* EmbeddedWordForms() {
  static const std::optional<WordForms> forms = [] {
    std::string problem;
    auto opened = WordForms::Open(Bytes(literak_word_forms_begin, literak_word_forms_end),
                                  StandardWordCount, ExtendedWordCount, problem);
    if (!opened)
      std::fprintf(stderr, "literak: the word forms are refused (%s)\n", problem.c_str());
    return opened;
  }();
  return forms ? &*forms : nullptr;
}

const WordFormsSearch* EmbeddedWordFormsSearch() {
  static const WordFormsSearch* const search = []() -> const WordFormsSearch* {
    const WordForms* forms = EmbeddedWordForms();
    if (forms == nullptr) return nullptr;
    // Both lists as every program takes them: in place, with their index.
    static WordList extended;
    static WordList standard;
    LoadDictionary(extended, DictionaryKind::Extended, EmbeddedResources());
    LoadDictionary(standard, DictionaryKind::Standard, EmbeddedResources());
    static const WordFormsSearch built(*forms, extended, &standard);
    return &built;
  }();
  return search;
}

namespace {

MeaningData EmbeddedMeaningData() {
  static const MeaningData data = [] {
    static std::optional<Thesaurus> thesaurus;
    std::string problem;
    thesaurus = Thesaurus::Open(EmbeddedThesaurus(), problem);
    if (!thesaurus)
      std::fprintf(stderr, "literak: the thesaurus is refused (%s)\n", problem.c_str());
    return MeaningData{thesaurus ? &*thesaurus : nullptr, EmbeddedRanks()};
  }();
  return data;
}

}  // namespace

}  // namespace literak
