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
#include <vector>

#include "dictionary.h"
#include "sorted_line_finder.h"
#include "word_forms.h"
#include "word_list.h"

namespace literak {

class WordFormsSearch {
 public:
  WordFormsSearch(const WordForms& forms, const WordList& extended)
      : forms_(forms), extended_(extended), finder_(extended) {}

  // The bases of a plain (Windows-1250) word, in the lists' order; none
  // for a word the extended list lacks or that has no known base.
  std::vector<std::uint32_t> BasesOf(std::string_view word) const;
  std::string BaseWord(std::uint32_t base) const { return forms_.BaseWord(base); }

  // One group per base of `word`: the base first when the list holds it,
  // then its other forms in list order (plain words). For a built-in list
  // `kind` names it and `own_holds` is empty; for an own list `own_holds`
  // tells whether the list holds a plain word.
  using Group = std::vector<std::string>;
  std::vector<Group> FormsOf(std::string_view word, std::optional<DictionaryKind> kind,
                             const WordList* list,
                             const std::function<bool(std::string_view)>& own_holds) const;

 private:
  const WordForms& forms_;
  const WordList& extended_;
  SortedLineFinder finder_;
};

}  // namespace literak
