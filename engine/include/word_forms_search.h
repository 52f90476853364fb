// The answers of the forms and base searches: a word's bases through the
// extended list (which holds every form), and a base's forms in the chosen
// list. A built-in list uses its own part of the relation; an own list
// keeps those forms of the extended list that it holds.
//
// Plain C++: no system calls. The lists and forms must outlive it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary.h"
#include "sorted_line_finder.h"
#include "word_forms.h"
#include "word_list.h"

namespace literak {

class WordFormsSearch {
 public:
  // `standard` may be null when only the extended list is at hand.
  WordFormsSearch(const WordForms& forms, const WordList& extended,
                  const WordList* standard = nullptr)
      : forms_(forms), extended_(extended), standard_(standard), finder_(extended) {}

  // Which built-in list `list` is (by its bytes), or nothing for an own list.
  std::optional<DictionaryKind> BuiltInKind(const WordList& list) const;
  const WordForms& Forms() const { return forms_; }

  // The bases of a plain (Windows-1250) word, in the lists' order; none
  // for a word the extended list lacks or that has no known base.
  std::vector<std::uint32_t> BasesOf(std::string_view word) const;
  std::string BaseWord(std::uint32_t base) const { return forms_.BaseWord(base); }

  // One group per base of `word`: the base first when the list holds it,
  // then its other forms in list order (plain words). For a built-in list
  // `kind` names it and `own_holds` is empty; for an own list `own_holds`
  // tells whether the list holds a plain word.
  using Group = std::vector<std::string>;
  // The same as stored lines of `list`, handed to `deliver` group by group:
  // for a built-in list from its own part of the relation, for an own list
  // the extended list's forms that it holds (one pass over its lines).
  void FormLines(std::string_view word, const WordList& list,
                 const std::function<void(std::string_view)>& deliver) const;
  std::vector<Group> FormsOf(std::string_view word, std::optional<DictionaryKind> kind,
                             const WordList* list,
                             const std::function<bool(std::string_view)>& own_holds) const;

 private:
  const WordForms& forms_;
  const WordList& extended_;
  const WordList* standard_;
  SortedLineFinder finder_;
};

// The built-in word forms, for the kinds that answer from them. The engine
// does not link the data: the program that does registers how to reach
// them (resources/embedded_resources.h), built at the first use.
using WordFormsProvider = const WordFormsSearch* (*)();
void SetWordFormsProvider(WordFormsProvider provider);
// Nothing when no program registered them or the data are refused.
const WordFormsSearch* BuiltInWordForms();

// The base forms of a plain word (Windows-1250), in the lists' order; none
// without the data.
std::vector<std::string> BaseFormsOf(std::string_view word);

}  // namespace literak
