/*
 * Runs the preparation of the two word lists on small sources in a temporary folder and compares
 * what it writes byte by byte. PrepareDictionaries reads a list of word forms and a Hunspell
 * dictionary, then writes the sorted, scrambled lists and the headers with their counts. The
 * Preparation fixture makes fresh sources and an empty output folder for each test, and a test may
 * overwrite them before the call. Failures are checked both by the exact message and by the old
 * outputs being left as they were. Other tests call the lower steps directly: the building of a
 * stored list, the reading of Hunspell entries, the facts header and the atomic write.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "atomic_file.h"
#include "cp1250.h"
#include "preparation.h"
#include "preparation_error.h"
#include "scramble.h"
#include "stored_dictionary.h"
#include "word_sources.h"

namespace literak::prepare {
namespace {

namespace fs = std::filesystem;

// Every word form, UTF-8, in no order; "a" twice, and "smørrebrød" has a
// letter that Windows-1250 lacks.
const std::vector<std::string> kWordForms = {
    "żaba", "b",   "Lato", "ą", "zebra", "lato", "abbé", "ł",    "smørrebrød",
    "ab",   "źle", "a",    "l", "Ab",    "abbe", "ż",    "abbf", "a",
};
// 16 of the 18 forms above: the second "a" and "smørrebrød" are gone. A Polish letter follows its
// plain one, so "ą" comes after all words in "a", while the foreign "é" sorts with "e" and puts
// "abbé" before "abbf". Of words that differ in case alone the lower-case one is first.
const std::vector<std::string> kExtendedOrder = {
    "a", "ab",   "Ab",   "abbe", "abbé",  "abbf", "ą", "b",
    "l", "lato", "Lato", "ł",    "zebra", "źle",  "ż", "żaba",
};

// A Hunspell dictionary in ISO-8859-2: "kot" twice with other flags, "ala"
// and "pies/" without flags, "a\/b" with an escaped slash, "koń" with a
// morphological field.
const std::vector<std::string> kHunspellEntries = {
    "kot/ABC",
    "Kot/X",
    "ala",
    "\xE6ma/Q",
    "cma/Q",
    "ko\xF1/AB\tpo:noun",
    "kot/DEF",
    "\xBF"
    "aba/X",
    "a\\/b/X",
    "pies/",
};
// Seven words from ten entries: "ala" and "pies/" have no flags and are passed over, and the two
// "kot" entries become one. "Kot" is a word of its own, and the escaped slash is part of "a/b".
const std::vector<std::string> kStandardOrder = {"a/b", "cma", "ćma", "koń", "kot", "Kot", "żaba"};

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back at
// once.
void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The stored form of UTF-8 words: Windows-1250, scrambled, each ended by LF.
std::string Stored(const std::vector<std::string>& utf8_words) {
  std::string bytes;
  // UnscrambleWord serves here to scramble and in StoredWords to read back, so the tests rely on
  // it undoing itself when applied twice. It is called word by word, without the LF, so the key
  // starts anew at each word.
  for (const auto& word : utf8_words) bytes += UnscrambleWord(cp1250::FromUtf8(word).bytes) + "\n";
  return bytes;
}

// The plain words of a stored file, as UTF-8, for readable failures.
std::vector<std::string> StoredWords(const std::string& bytes) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // Bytes after the last LF are left out of the result; the comparison of exact bytes in
  // ExpectStored still notices them.
  for (std::size_t lf; (lf = bytes.find('\n', start)) != std::string::npos; start = lf + 1)
    words.push_back(cp1250::ToUtf8(UnscrambleWord(bytes.substr(start, lf - start))));
  return words;
}

// Checks the words first, then the exact bytes (scrambled, each ended by LF).
void ExpectStored(const fs::path& file, const std::vector<std::string>& utf8_words) {
  const std::string bytes = ReadAll(file);
  // A wrong word or order shows up here as readable text, while the next check would print
  // scrambled bytes.
  EXPECT_EQ(StoredWords(bytes), utf8_words) << file;
  EXPECT_EQ(bytes, Stored(utf8_words)) << file;
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory is listed in no set order, so the names are sorted before tests compare them.
  std::sort(names.begin(), names.end());
  return names;
}

// A temporary folder with the two sources and an empty output folder.
class Preparation : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "prepare-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string's own buffer, so `pattern` holds the real folder
    // name only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    out_ = root_ / "out";
    fs::create_directory(out_);
    // The empty affix and irregular paths leave the word forms out of the preparation, and the
    // empty labels leave the facts without source names. Tests that need other sources rewrite the
    // two files, not these paths.
    sources_ = {.word_forms = root_ / "polish",
                .hunspell = root_ / "pl_PL.dic",
                .affixes = {},
                .irregular = {},
                .standard_label = {},
                .extended_label = {}};
    WriteSources(kWordForms, kHunspellEntries);
  }
  void TearDown() override { fs::remove_all(root_); }

  void WriteSources(const std::vector<std::string>& word_forms,
                    const std::vector<std::string>& hunspell_entries) {
    WriteAll(sources_.word_forms, Lines(word_forms));
    // A Hunspell dictionary must begin with its entry count, so the count is taken from the
    // entries given.
    WriteAll(sources_.hunspell,
             std::to_string(hunspell_entries.size()) + "\n" + Lines(hunspell_entries));
  }

  // Puts known content in place of an earlier preparation, so that a refused run can be shown to
  // have changed nothing.
  void WriteOldOutputs() {
    for (auto name : {StandardFileName, ExtendedFileName, CountsFileName})
      WriteAll(out_ / name, "old");
  }
  void ExpectOldOutputsKept() {
    // The list of names must match exactly, so a temporary file left behind or a new list_facts.h
    // fails the check as well.
    EXPECT_EQ(FileNames(out_), (std::vector<std::string>{"scrabble", "slownik", "word_counts.h"}));
    for (auto name : {StandardFileName, ExtendedFileName, CountsFileName})
      EXPECT_EQ(ReadAll(out_ / name), "old") << name;
  }

  // The temporary folder, removed with all it holds after each test; `out_` and both sources lie
  // inside it.
  fs::path root_;
  fs::path out_;
  Sources sources_;
};

TEST_F(Preparation, WritesBothListsInPolishOrderAndTheirCounts) {
  const std::string report = PrepareDictionaries(sources_, out_);

  // The entries without flags count neither as duplicates nor as left out: ten entries less those
  // two and one repeated "kot" make 7. For the extended list 18 less one duplicate and one word
  // that cannot be encoded make 16.
  EXPECT_EQ(report, "slownik: 7 words from " + sources_.hunspell.string() +
                        " (duplicates removed: 1, left out: 0)\n"
                        "scrabble: 16 words from " +
                        sources_.word_forms.string() +
                        " (duplicates removed: 1, left out: 1)\n"
                        "  left out \"smørrebrød\": U+00F8 has no Windows-1250 byte\n"
                        "wrote " +
                        (out_ / "slownik").string() + ", " + (out_ / "scrabble").string() +
                        " and " + (out_ / "word_counts.h").string() + "\n");
  ExpectStored(out_ / "slownik", kStandardOrder);
  ExpectStored(out_ / "scrabble", kExtendedOrder);
  EXPECT_EQ(ReadAll(out_ / "word_counts.h"),
            "// Written by prepare-dictionaries together with slownik and scrabble: the\n"
            "// number of words in each. Regenerate all three with\n"
            "// scripts/prepare-dictionaries, never by hand.\n"
            "#pragma once\n"
            "\n"
            "#include <cstddef>\n"
            "\n"
            "namespace literak {\n"
            "\n"
            "inline constexpr std::size_t StandardWordCount = 7;\n"
            "inline constexpr std::size_t ExtendedWordCount = 16;\n"
            "\n"
            "}  // namespace literak\n");
  // Without the sources' names the facts name none, and without the table
  // of irregular forms no word forms are written.
  const std::string facts = ReadAll(out_ / "list_facts.h");
  // The facts hold the list's name, its source label and its word count, in that order; the label
  // is an empty string here.
  EXPECT_NE(facts.find("StandardListFacts{\n    \"slownik\",\n    \"\",\n    7,\n};"),
            std::string::npos)
      << facts;
  EXPECT_NE(facts.find("ExtendedListFacts{\n    \"scrabble\",\n    \"\",\n    16,\n};"),
            std::string::npos)
      << facts;
  EXPECT_EQ(FileNames(out_),
            (std::vector<std::string>{"list_facts.h", "scrabble", "slownik", "word_counts.h"}));
}

TEST(ListFacts, NameEachSourceAsAStringLiteral) {
  Sources sources;
  sources.standard_label = "hunspell-pl 1:26.8.0.3-1 (2026-08-21)";
  sources.extended_label = "a \"quoted\" \\ name";
  // The two counts are the standard list's, then the extended list's. The function returns the
  // header's text, so no file is needed.
  const std::string facts = ListFactsHeader(sources, 272338, 4504111);
  EXPECT_NE(facts.find("    \"hunspell-pl 1:26.8.0.3-1 (2026-08-21)\",\n    272338,\n"),
            std::string::npos)
      << facts;
  // A quote and a backslash in a label must come out escaped, or the generated header would not
  // compile.
  EXPECT_NE(facts.find("    \"a \\\"quoted\\\" \\\\ name\",\n    4504111,\n"), std::string::npos)
      << facts;
}

TEST_F(Preparation, GivesTheSameBytesWhateverTheOrderOfTheSources) {
  // The reversed vectors also swap the two "kot" entries, so the result must not depend on which
  // duplicate is read first.
  WriteSources({kWordForms.rbegin(), kWordForms.rend()},
               {kHunspellEntries.rbegin(), kHunspellEntries.rend()});
  PrepareDictionaries(sources_, out_);
  ExpectStored(out_ / "slownik", kStandardOrder);
  ExpectStored(out_ / "scrabble", kExtendedOrder);
}

TEST_F(Preparation, ReadsSourcesWithWindowsLineBreaks) {
  // The empty line between the words must not become a word, and the CR must not stay at a word's
  // end, where it would make another word and a byte that ends a line.
  WriteAll(sources_.word_forms, "kot\r\n\r\nKot\r\n");
  // The entry count must be recognised with a CR after it too.
  WriteAll(sources_.hunspell, "1\r\nkot/A\r\n");
  PrepareDictionaries(sources_, out_);
  ExpectStored(out_ / "slownik", {"kot"});
  ExpectStored(out_ / "scrabble", {"kot", "Kot"});
}

// A key that makes some word impossible to store, and the whole message expected. The three key
// bytes apply to a word's first, second and third byte, then repeat.
struct RefusalCase {
  const char* name;
  KeyBytes key;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Joins the sources and folders of Preparation with a parameter, so each key runs on the same
// words.
class RefusedKey : public Preparation, public ::testing::WithParamInterface<RefusalCase> {};

// Neither list is written when either holds a word that cannot be stored:
// the refusal in the extended list also keeps the standard one unwritten.
TEST_P(RefusedKey, WritesNothingAndNamesTheWord) {
  WriteOldOutputs();
  try {
    PrepareDictionaries(sources_, out_, GetParam().key);
    // Reached only when nothing was thrown; without it a preparation that wrongly succeeds would
    // be noticed only through the files.
    ADD_FAILURE() << "no error";
  } catch (const PreparationError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  ExpectOldOutputsKept();
}

// The message names the list in front and adds "nothing was written" at the end; the part between
// is the one the ForbiddenByte tests expect from BuildStoredDictionary itself. In the first case
// 'a' is 0x61, and 0x61 ^ 0x6C gives 0x0D.
INSTANTIATE_TEST_SUITE_P(
    Preparation, RefusedKey,
    ::testing::Values(
        // 'a' ^ 0x6C is CR; "a/b" is the first standard word.
        RefusalCase{"InStandard",
                    {0x6C, 0x16, 0x1D},
                    "slownik: cannot store the word \"a/b\": its byte 1 would be stored as 0x0D, "
                    "which ends a line when the list is loaded; nothing was written"},
        // 'A' ^ 0x4C is CR and 'L' ^ 0x4C is NUL; no standard word has either
        // letter at a first-phase position.
        RefusalCase{"InExtended",
                    {0x4C, 0x16, 0x1D},
                    "scrabble: cannot store the word \"Ab\": its byte 1 would be stored as 0x0D, "
                    "which ends a line when the list is loaded; nothing was written"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Preparation, MissingSourceWritesNothing) {
  WriteOldOutputs();
  // The Hunspell source is still there and readable, yet the standard list must not be replaced on
  // its own.
  fs::remove(sources_.word_forms);
  try {
    PrepareDictionaries(sources_, out_);
    ADD_FAILURE() << "no error";
  } catch (const PreparationError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read " + sources_.word_forms.string() +
                                         ": No such file or directory; nothing was written");
  }
  ExpectOldOutputsKept();
}

TEST_F(Preparation, MissingOutputFolderIsReportedBeforeAnyWork) {
  const fs::path missing = root_ / "missing";
  try {
    PrepareDictionaries(sources_, missing);
    ADD_FAILURE() << "no error";
  } catch (const PreparationError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write into " + missing.string() + ": no such folder; nothing was written");
  }
  // The missing folder is reported and not created.
  EXPECT_FALSE(fs::exists(missing));
}

// Like RefusalCase, but for a list built in memory: the message has neither the list's name nor a
// word about files.
struct ByteCase {
  const char* name;
  KeyBytes key;
  std::string message;
};

void PrintTo(const ByteCase& c, std::ostream* os) { *os << c.name; }

class ForbiddenByte : public ::testing::TestWithParam<ByteCase> {};

// Each phase of the key, and each of the three bytes that end a line or the
// text; control characters in a word are shown escaped.
TEST_P(ForbiddenByte, IsRefusedWithTheWordAndPosition) {
  try {
    // The last word starts with the byte 0x01; the "z" after it is no hex digit, so the escape
    // ends before it.
    BuildStoredDictionary({"mak", "kot", "\x01z"}, GetParam().key);
    ADD_FAILURE() << "no error";
  } catch (const PreparationError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Each key is made so that one byte hits a forbidden value: 'k' ^ 'k' is 0x00 at the start of
// "kot", 'o' ^ ('o' ^ 0x0A) is 0x0A at its second byte, and 'k' ^ ('k' ^ 0x0D) is 0x0D at the
// third byte of "mak". In the last case 0x01 ^ 0x01 is 0x00, and the message shows the control
// character as \x01.
INSTANTIATE_TEST_SUITE_P(
    StoredDictionary, ForbiddenByte,
    ::testing::Values(
        ByteCase{"NulAtFirstPhase",
                 {'k', 0x16, 0x1D},
                 "cannot store the word \"kot\": its byte 1 would be stored as 0x00, which ends "
                 "the text when the list is loaded"},
        ByteCase{"LfAtSecondPhase",
                 {0x1B, 'o' ^ 0x0A, 0x1D},
                 "cannot store the word \"kot\": its byte 2 would be stored as 0x0A, which ends "
                 "a line when the list is loaded"},
        ByteCase{"CrAtThirdPhase",
                 {0x1B, 0x16, 'k' ^ 0x0D},
                 "cannot store the word \"mak\": its byte 3 would be stored as 0x0D, which ends "
                 "a line when the list is loaded"},
        ByteCase{"ControlCharacterEscaped",
                 {0x01, 0x16, 0x1D},
                 "cannot store the word \"\\x01z\": its byte 1 would be stored as 0x00, which "
                 "ends the text when the list is loaded"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StoredDictionary, TheProgramKeyStoresEveryPolishLetter) {
  const std::vector<std::string> words = {"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż",
                                          "AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ", "0123456789",
                                          "-'.,;:!?()", "éüöáäíëšúÜÉôçâşč"};
  // Uses the default key. A word can fail in two ways: a forbidden stored byte throws, which would
  // end the test here, and a letter without a Windows-1250 byte puts the word in `left_out`. The
  // checks below rule out the second.
  const StoredDictionary dictionary = BuildStoredDictionary(words);
  EXPECT_EQ(dictionary.word_count, words.size());
  EXPECT_TRUE(dictionary.left_out.empty());
}

TEST(HunspellBaseForms, RefusesATextWithoutTheEntryCount) {
  // An entry where the count belongs, an empty text, and a count that stands on the second line
  // after an empty one: the first line alone decides.
  for (const char* text : {"kot/A\n", "", "\n12\n"}) {
    try {
      HunspellBaseForms(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const PreparationError& e) {
      EXPECT_EQ(std::string(e.what()),
                "not a Hunspell dictionary: the first line is not the entry count");
    }
  }
}

TEST_F(Preparation, AtomicWriteKeepsTheTargetWhenItCannotBeReplaced) {
  // A non-empty folder cannot be replaced by a file.
  const fs::path target = out_ / "slownik";
  fs::create_directory(target);
  // The file inside makes the folder non-empty and shows afterwards that its content was not
  // touched.
  WriteAll(target / "kept", "old");
  try {
    WriteFileAtomically(target, "new");
    ADD_FAILURE() << "no error";
  } catch (const PreparationError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + target.string() +
                                         ": cannot rename the temporary file: Is a directory");
  }
  EXPECT_EQ(ReadAll(target / "kept"), "old");
  // The temporary file must be gone after the failed rename, so the target is the one name left.
  EXPECT_EQ(FileNames(out_), std::vector<std::string>{"slownik"});
}

TEST_F(Preparation, AtomicWriteReplacesTheWholeFile) {
  const fs::path target = out_ / "slownik";
  // The old content is longer than the new, so a write over it in place that did not cut the file
  // would leave a tail of x's.
  WriteAll(target, std::string(100, 'x'));
  WriteFileAtomically(target, "new");
  EXPECT_EQ(ReadAll(target), "new");
  // After a successful write no temporary file stays beside the target.
  EXPECT_EQ(FileNames(out_), std::vector<std::string>{"slownik"});
}

}  // namespace
}  // namespace literak::prepare
