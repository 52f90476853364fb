/*
 * Turns the two source word lists into the stored dictionaries, two generated C++ headers and,
 * when a table of irregular forms is given, the word forms file. PrepareDictionaries works in two
 * phases: it builds the data in memory inside one try block, then hands the finished bytes to
 * WriteFileAtomically, one file after another. The word forms come last in the first phase because
 * they need the words of both finished dictionaries. The header and report functions only build
 * text from the results, so counts and data come from the same build.
 */
#include "preparation.h"

#include <cstdio>
#include <utility>

#include "atomic_file.h"
#include "file_bytes.h"
#include "preparation_error.h"
#include "word_forms_builder.h"
#include "word_sources.h"

namespace literak::prepare {
namespace {

// Builds one dictionary; an error names the dictionary it belongs to.
StoredDictionary Build(std::string_view name, const std::vector<std::string>& words,
                       const KeyBytes& key) {
  // BuildStoredDictionary gets only the words and the key, so the list's name is added here, as in
  // "scrabble: ...". Exceptions of other types pass through unchanged.
  try {
    return BuildStoredDictionary(words, key);
  } catch (const PreparationError& e) {
    throw PreparationError(std::string(name) + ": " + e.what());
  }
}

// Pads to four hex digits and grows when more are needed: U+0416, but U+1F600. Even eight digits
// with "U+" and the final NUL take 11 of the 16 bytes.
std::string CodePoint(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

// A C++ string literal of plain ASCII text.
std::string Quoted(std::string_view text) {
  // Only the quote and the backslash are escaped, so a"b becomes "a\"b"; a line break in the text
  // would break the generated literal.
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string FormsReport(const WordFormsResult& forms) {
  // Two decimals, so 1 of 3 gives "33.33%"; a whole of 0 gives "0.00%" instead of a division by
  // zero.
  const auto percent = [](std::size_t part, std::size_t whole) {
    char text[16];
    std::snprintf(
        text, sizeof text, "%.2f%%",
        whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return std::string(text);
  };
  std::string report =
      "word_forms: " + std::to_string(forms.base_count) + " bases, " +
      std::to_string(forms.bytes.size()) + " bytes; " + std::to_string(forms.expanded_forms) +
      " forms from the rules, " + std::to_string(forms.forms_not_in_extended) +
      " distinct forms not in scrabble\n" +
      "  scrabble lines with a base: " + std::to_string(forms.extended_based) +
      "; all-lowercase: " + std::to_string(forms.extended_lowercase_based) + " of " +
      std::to_string(forms.extended_lowercase) + " (" +
      percent(forms.extended_lowercase_based, forms.extended_lowercase) + ")\n" +
      "  flagged entries with forms in scrabble: " + std::to_string(forms.flagged_with_forms) +
      " of " + std::to_string(forms.flagged_entries) + " (" +
      percent(forms.flagged_with_forms, forms.flagged_entries) + ")\n" +
      "  irregular forms whose base has no form in scrabble: " +
      std::to_string(forms.irregular_unknown_base) + "\n  a sample without a base:";
  for (const std::string& word : forms.lowercase_without_base) report += " " + word;
  return report + "\n";
}

}  // namespace

// The labels are free text from the caller and go through Quoted, while the counts are written as
// bare numbers. The generated initialisers are positional: name, source and words must keep the
// order of the ListFacts fields written above them.
std::string ListFactsHeader(const Sources& sources, std::size_t standard_count,
                            std::size_t extended_count) {
  return "// Written by prepare-dictionaries together with slownik and scrabble:\n"
         "// where each list comes from, for literak-find --version. Regenerate\n"
         "// with scripts/prepare-dictionaries, never by hand.\n"
         "#pragma once\n"
         "\n"
         "#include <cstddef>\n"
         "#include <string_view>\n"
         "\n"
         "namespace literak {\n"
         "\n"
         "struct ListFacts {\n"
         "  std::string_view name;\n"
         "  std::string_view source;  // Debian package, version and date\n"
         "  std::size_t words;\n"
         "};\n"
         "\n"
         // One field a line with a trailing comma: the layout clang-format
         // keeps, whatever the lengths.
         "inline constexpr ListFacts StandardListFacts{\n    \"slownik\",\n    " +
         Quoted(sources.standard_label) + ",\n    " + std::to_string(standard_count) +
         ",\n};\n"
         "inline constexpr ListFacts ExtendedListFacts{\n    \"scrabble\",\n    " +
         Quoted(sources.extended_label) + ",\n    " + std::to_string(extended_count) +
         ",\n};\n"
         "\n"
         "}  // namespace literak\n";
}

// The text depends on the two counts alone, so a run with the same counts gives the same bytes.
// Counts of 5 and 12 yield StandardWordCount = 5 and ExtendedWordCount = 12.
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
    // U+FFFD may stand in the source itself or mark bytes that could not be decoded, so the line
    // names both possibilities.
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
  WordFormsResult forms;
  try {
    // Checked first: building the extended list takes seconds.
    std::error_code error;
    // With the error_code overload a missing or unreachable folder gives false instead of a
    // filesystem exception, so the caller gets a PreparationError like the others.
    if (!std::filesystem::is_directory(output_folder, error))
      throw PreparationError("cannot write into " + output_folder.string() + ": no such folder");
    standard = Build(StandardFileName, HunspellBaseForms(ReadFileBytes(sources.hunspell)), key);
    extended = Build(ExtendedFileName, WordsOfLines(ReadFileBytes(sources.word_forms)), key);
    // Without the table, forms stays empty, and the same test further down keeps it from being
    // written or reported.
    if (!sources.irregular.empty()) {
      std::filesystem::path aff = sources.affixes;
      // Changes a copy of the path, so sources.hunspell stays as it was:
      // /usr/share/hunspell/pl_PL.dic gives /usr/share/hunspell/pl_PL.aff.
      if (aff.empty()) aff = std::filesystem::path(sources.hunspell).replace_extension(".aff");
      const AffixRules rules = AffixRules::Parse(ReadFileBytes(aff));
      const std::string dic = ReadFileBytes(sources.hunspell);
      WordFormsInput input;
      // The input holds the addresses of rules and of both dictionaries' words, so these must
      // outlive the BuildWordForms call, and both dictionaries must be built by now.
      input.rules = &rules;
      input.dic_bytes = dic;
      input.irregular = ParseIrregularForms(ReadFileBytes(sources.irregular));
      input.standard_words = &standard.words;
      input.extended_words = &extended.words;
      forms = BuildWordForms(input);
    }
  } catch (const PreparationError& e) {
    // True only because no write happens inside the try block; a write moved into it would make
    // this message false.
    throw PreparationError(std::string(e.what()) + "; nothing was written");
  }

  const auto standard_path = output_folder / StandardFileName;
  const auto extended_path = output_folder / ExtendedFileName;
  const auto counts_path = output_folder / CountsFileName;
  WriteFileAtomically(standard_path, standard.bytes);
  WriteFileAtomically(extended_path, extended.bytes);
  WriteFileAtomically(counts_path, WordCountsHeader(standard.word_count, extended.word_count));
  WriteFileAtomically(output_folder / FactsFileName,
                      ListFactsHeader(sources, standard.word_count, extended.word_count));
  std::string forms_report;
  if (!sources.irregular.empty()) {
    WriteFileAtomically(output_folder / FormsFileName, forms.bytes);
    forms_report = FormsReport(forms);
  }

  return DictionaryReport(StandardFileName, sources.hunspell, standard) +
         DictionaryReport(ExtendedFileName, sources.word_forms, extended) + forms_report +
         "wrote " + standard_path.string() + ", " + extended_path.string() + " and " +
         counts_path.string() + "\n";
}

}  // namespace literak::prepare
