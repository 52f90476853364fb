// Builds the word forms relation (engine/include/word_forms.h gives the stored
// form) from hunspell-pl's entries expanded by its affix rules, and from
// the table of irregular forms that the rules cannot give, against the two
// stored lists: for each line of each list its bases, for each base its
// lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "affix_rules.h"

namespace literak::prepare {

// The irregular table: lines "base: form form ...", UTF-8, "#" starts a
// comment. Returned as (form, base) pairs in Windows-1250. Throws
// PreparationError naming a line that is not of that shape.
std::vector<std::pair<std::string, std::string>> ParseIrregularForms(std::string_view utf8_text);

struct WordFormsInput {
  const AffixRules* rules = nullptr;
  std::string_view dic_bytes;                                  // the .dic in the rules' encoding
  std::vector<std::pair<std::string, std::string>> irregular;  // (form, base), Windows-1250
  const std::vector<std::string>* standard_words = nullptr;    // sorted, Windows-1250
  const std::vector<std::string>* extended_words = nullptr;
};

struct WordFormsResult {
  std::string bytes;
  std::size_t base_count = 0;
  std::size_t expanded_forms = 0;            // forms the rules give, duplicates included
  std::size_t forms_not_in_extended = 0;     // distinct forms the extended list lacks
  std::size_t extended_lowercase = 0;        // the extended list's all-lowercase lines
  std::size_t extended_lowercase_based = 0;  // of them, those with a base
  std::size_t extended_based = 0;            // every line with a base
  std::size_t flagged_entries = 0;
  std::size_t flagged_with_forms = 0;  // entries whose base has a form in the extended list
  std::size_t irregular_unknown_base = 0;
  std::vector<std::string> lowercase_without_base;  // UTF-8, an even sample of them
};

WordFormsResult BuildWordForms(const WordFormsInput& input);

// Converts the rules' 8-bit encoding to Windows-1250 byte by byte;
// throws PreparationError for an encoding ICU lacks.
std::string EightBitToCp1250Table(const std::string& encoding);

}  // namespace literak::prepare
