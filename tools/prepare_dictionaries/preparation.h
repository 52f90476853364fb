// The whole preparation: reads the two sources, builds both stored
// dictionaries and, only when both are sound, writes them with the header
// of their word counts into the output folder.
//
// main.cpp only reads the command line; tests call PrepareDictionaries with
// fixture files and, to see a refusal, another key.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "scramble.h"
#include "stored_dictionary.h"

namespace literak::prepare {

struct Sources {
  std::filesystem::path word_forms;  // wpolish's word list (UTF-8)
  std::filesystem::path hunspell;    // hunspell-pl's pl_PL.dic (ISO-8859-2)
  // The .dic's affix rules; empty for the .aff beside it.
  std::filesystem::path affixes;
  // The table of irregular forms; empty for none (no forms file is written).
  std::filesystem::path irregular;
  // Each list's source as --version names it, e.g. "wpolish 20260301-1 (2026-03-01)".
  std::string standard_label;
  std::string extended_label;
};

// The names of the files written into the output folder.
inline constexpr std::string_view StandardFileName = "slownik";
inline constexpr std::string_view ExtendedFileName = "scrabble";
inline constexpr std::string_view CountsFileName = "word_counts.h";
inline constexpr std::string_view FactsFileName = "list_facts.h";
inline constexpr std::string_view FormsFileName = "word_forms";

// The C++ header with both word counts, as written beside the data.
std::string WordCountsHeader(std::size_t standard_count, std::size_t extended_count);

// The C++ header naming each list's source and word count.
std::string ListFactsHeader(const Sources& sources, std::size_t standard_count,
                            std::size_t extended_count);

// One dictionary's lines of the report: its count, what was removed, and
// each word left out.
std::string DictionaryReport(std::string_view name, const std::filesystem::path& source,
                             const StoredDictionary& dictionary);

// Runs the preparation and returns its report. Throws PreparationError (and
// writes nothing) when a source cannot be read or a word cannot be stored.
std::string PrepareDictionaries(const Sources& sources, const std::filesystem::path& output_folder,
                                const KeyBytes& key = ScrambleKey);

}  // namespace literak::prepare
