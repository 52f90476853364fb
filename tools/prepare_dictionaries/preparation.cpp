/*
 * Builds both dictionaries in memory, then writes them with a header of their word counts and
 * returns a text report. PrepareDictionaries leads: the source bytes are split into words, Build
 * turns them into a StoredDictionary, and its bytes go to disk. The header and the report take
 * their counts from those same two objects, so they agree with the data written.
 */
#include "preparation.h"

#include <cstdio>
#include <utility>

#include "atomic_file.h"
#include "preparation_error.h"
#include "word_sources.h"

namespace literak::prepare {
namespace {

// Builds one dictionary; an error names the dictionary it belongs to.
StoredDictionary Build(std::string_view name, const std::vector<std::string>& words,
                       const KeyBytes& key) {
  try {
    return BuildStoredDictionary(words, key);
  } catch (const PreparationError& e) {
    // The prefix gives, for instance, "slownik: cannot store the word ...". Reading a source
    // happens while the arguments are evaluated, before Build is entered, so an error there goes
    // without it.
    throw PreparationError(std::string(name) + ": " + e.what());
  }
}

// Pads to at least four hex digits and lets longer values grow: 0x3B1 gives "U+03B1", 0x1F600
// gives "U+1F600".
std::string CodePoint(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

}  // namespace

std::string WordCountsHeader(std::size_t standard_count, std::size_t extended_count) {
  return "// Written by prepare-dictionaries together with slownik and scrabble: the\n"
         "// number of words in each. Regenerate all three with\n"
         "// scripts/prepare-dictionaries, never by hand.\n"
         "#pragma once\n"
         "\n"
         "#include <cstddef>\n"
         "\n"
         "namespace literak {\n"
         "\n"
         "inline constexpr std::size_t StandardWordCount = " +
         std::to_string(standard_count) +
         ";\n"
         "inline constexpr std::size_t ExtendedWordCount = " +
         std::to_string(extended_count) +
         ";\n"
         "\n"
         "}  // namespace literak\n";
}

std::string DictionaryReport(std::string_view name, const std::filesystem::path& source,
                             const StoredDictionary& dictionary) {
  std::string report = std::string(name) + ": " + std::to_string(dictionary.word_count) +
                       " words from " + source.string() +
                       " (duplicates removed: " + std::to_string(dictionary.duplicates_removed) +
                       ", left out: " + std::to_string(dictionary.left_out.size()) + ")\n";
  for (const LeftOutWord& word : dictionary.left_out) {
    report += "  left out \"" + word.utf8 + "\": " + CodePoint(word.character);
    // The encoder reports a malformed sequence as U+FFFD too, so the report cannot tell it from a
    // real U+FFFD in the source and names both.
    report += word.character == U'\uFFFD' ? " (or malformed UTF-8)" : "";
    report += " has no Windows-1250 byte\n";
  }
  return report;
}

std::string PrepareDictionaries(const Sources& sources, const std::filesystem::path& output_folder,
                                const KeyBytes& key) {
  // Both dictionaries are built before anything is written: a word that
  // cannot be stored leaves the old files in place, both of them.
  StoredDictionary standard;
  StoredDictionary extended;
  try {
    // Checked first: building the extended list takes seconds.
    std::error_code error;
    // With the error_code a path that cannot be examined counts as no folder; the throwing
    // overload would raise filesystem_error, which the catch below does not take.
    if (!std::filesystem::is_directory(output_folder, error))
      throw PreparationError("cannot write into " + output_folder.string() + ": no such folder");
    standard = Build(StandardFileName, HunspellBaseForms(ReadFileBytes(sources.hunspell)), key);
    extended = Build(ExtendedFileName, WordsOfLines(ReadFileBytes(sources.word_forms)), key);
  } catch (const PreparationError& e) {
    throw PreparationError(std::string(e.what()) + "; nothing was written");
  }

  const auto standard_path = output_folder / StandardFileName;
  const auto extended_path = output_folder / ExtendedFileName;
  const auto counts_path = output_folder / CountsFileName;
  // The writes stand outside the try because "nothing was written" no longer holds here: each file
  // is replaced on its own, so when a later write fails the earlier files are already new.
  WriteFileAtomically(standard_path, standard.bytes);
  WriteFileAtomically(extended_path, extended.bytes);
  WriteFileAtomically(counts_path, WordCountsHeader(standard.word_count, extended.word_count));

  return DictionaryReport(StandardFileName, sources.hunspell, standard) +
         DictionaryReport(ExtendedFileName, sources.word_forms, extended) + "wrote " +
         standard_path.string() + ", " + extended_path.string() + " and " + counts_path.string() +
         "\n";
}

}  // namespace literak::prepare
