#include "word_forms_search.h"

#include "scramble.h"

namespace literak {

std::vector<std::uint32_t> WordFormsSearch::BasesOf(std::string_view word) const {
  std::vector<std::uint32_t> bases;
  if (const auto line = finder_.Find(word))
    forms_.BasesOfLine(DictionaryKind::Extended, static_cast<std::uint32_t>(*line), bases);
  return bases;
}

std::vector<WordFormsSearch::Group> WordFormsSearch::FormsOf(
    std::string_view word, std::optional<DictionaryKind> kind, const WordList* list,
    const std::function<bool(std::string_view)>& own_holds) const {
  std::vector<Group> groups;
  std::vector<std::uint32_t> lines;
  for (const std::uint32_t base : BasesOf(word)) {
    const std::string base_word = forms_.BaseWord(base);
    Group forms;
    bool has_base = false;
    const DictionaryKind source = kind.value_or(DictionaryKind::Extended);
    const WordList& from = kind && list != nullptr ? *list : extended_;
    forms_.LinesOfBase(source, base, lines);
    for (const std::uint32_t line : lines) {
      if (line >= from.Count()) continue;
      std::string form = UnscrambleWord(from.Line(line));
      if (!kind && !own_holds(form)) continue;
      if (form == base_word)
        has_base = true;
      else
        forms.push_back(std::move(form));
    }
    if (has_base) forms.insert(forms.begin(), base_word);
    if (!forms.empty()) groups.push_back(std::move(forms));
  }
  return groups;
}

}  // namespace literak
