/*
 * Builds a small word-form relation from an in-memory affix table, dictionary and irregular-forms
 * text, then opens its bytes again and checks the answers in both directions, from line to bases
 * and from base to lines. BuildSmall makes a fresh result for each relation test, and the counts 4
 * and 9 passed to WordForms::Open are the sizes of its two word lists. The last test feeds the
 * irregular-forms parser directly.
 */
#include "word_forms_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "affix_rules.h"
#include "cp1250.h"
#include "preparation_error.h"
#include "word_forms.h"

namespace literak::prepare {
namespace {

// "kot" with its cases, "lato" and "rok" sharing "lata" (the table gives
// it to rok), and "ala" without flags.
constexpr std::string_view kFormsAff =
    "SET ISO8859-2\n"
    "SFX a Y 2\n"
    "SFX a 0 a .\n"
    "SFX a 0 em .\n"
    "SFX o Y 1\n"
    "SFX o o a o\n";
// "kota" also stands alone, without flags, as hunspell-pl lists some forms:
// it is still no base of its own.
constexpr std::string_view kFormsDic = "5\nkot/a\nlato/o\nala\nrok/a\nkota\n";

struct BuiltForms {
  std::vector<std::string> standard = {"ala", "kot", "lato", "rok"};
  std::vector<std::string> extended = {"ala",  "kot",  "kota", "kotem", "lata",
                                       "lato", "roka", "rok",  "xyz"};
  WordFormsResult result;
};

BuiltForms BuildSmall() {
  BuiltForms built;
  // The input only borrows pointers to the rules and to both lists, so all three must live until
  // BuildWordForms returns.
  static const AffixRules rules = AffixRules::Parse(kFormsAff);
  WordFormsInput input;
  input.rules = &rules;
  input.dic_bytes = kFormsDic;
  input.irregular = ParseIrregularForms("# a comment\nrok: lata\n");
  input.standard_words = &built.standard;
  input.extended_words = &built.extended;
  built.result = BuildWordForms(input);
  return built;
}

std::vector<std::string> BaseWordsOf(const WordForms& forms, const std::vector<std::uint32_t>& b) {
  std::vector<std::string> words;
  for (const auto base : b) words.push_back(forms.BaseWord(base));
  return words;
}

TEST(WordFormsRelation, ReadsBackWhatWasBuilt) {
  const BuiltForms built = BuildSmall();
  std::string problem;
  const auto forms = WordForms::Open(built.result.bytes, 4, 9, problem);
  ASSERT_TRUE(forms) << problem;
  EXPECT_EQ(forms->BaseCount(), 4u);
  std::vector<std::uint32_t> out;
  const std::vector<std::vector<std::string>> bases_of_extended = {
      {"ala"}, {"kot"}, {"kot"}, {"kot"}, {"lato", "rok"}, {"lato"}, {"rok"}, {"rok"}, {}};
  for (std::uint32_t line = 0; line < 9; ++line) {
    forms->BasesOfLine(DictionaryKind::Extended, line, out);
    auto words = BaseWordsOf(*forms, out);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, bases_of_extended[line]) << built.extended[line];
  }
  const std::vector<std::vector<std::uint32_t>> lines_of_base = {{0}, {1, 2, 3}, {4, 5}, {4, 6, 7}};
  for (std::uint32_t base = 0; base < 4; ++base) {
    forms->LinesOfBase(DictionaryKind::Extended, base, out);
    EXPECT_EQ(out, lines_of_base[base]) << forms->BaseWord(base);
    forms->LinesOfBase(DictionaryKind::Standard, base, out);
    EXPECT_EQ(out, std::vector<std::uint32_t>{base});
  }
  EXPECT_EQ(built.result.extended_lowercase_based, 8u);
  EXPECT_EQ(built.result.lowercase_without_base, std::vector<std::string>{"xyz"});
}

TEST(WordFormsRelation, RefusesBytesOfOtherListsOrCutShort) {
  const BuiltForms built = BuildSmall();
  std::string problem;
  EXPECT_FALSE(WordForms::Open(built.result.bytes, 5, 9, problem));
  EXPECT_FALSE(WordForms::Open(built.result.bytes, 4, 8, problem));
  // Tries every proper prefix, from no bytes up to one byte short.
  for (std::size_t size = 0; size < built.result.bytes.size(); ++size)
    EXPECT_FALSE(
        WordForms::Open(std::string_view(built.result.bytes).substr(0, size), 4, 9, problem))
        << size;
}

// Every byte changed in turn: the reader refuses or answers within bounds.
TEST(WordFormsRelation, DamagedBytesNeverLeadOutsideTheRelation) {
  const BuiltForms built = BuildSmall();
  for (std::size_t at = 0; at < built.result.bytes.size(); ++at) {
    for (const int value : {0x00, 0x7F, 0x80, 0xFF}) {
      std::string damaged = built.result.bytes;
      damaged[at] = static_cast<char>(value);
      std::string problem;
      const auto forms = WordForms::Open(damaged, 4, 9, problem);
      if (!forms) continue;
      std::vector<std::uint32_t> out;
      // Runs past the last base, 3, and the last line, 8, so numbers out of range must also give
      // answers within bounds.
      for (std::uint32_t n = 0; n < 10; ++n) {
        forms->BasesOfLine(DictionaryKind::Extended, n, out);
        for (const auto base : out) EXPECT_LT(base, forms->BaseCount());
        forms->LinesOfBase(DictionaryKind::Extended, n, out);
        for (const auto line : out) EXPECT_LT(line, 9u);
        forms->LinesOfBase(DictionaryKind::Standard, n, out);
        for (const auto line : out) EXPECT_LT(line, 4u);
        EXPECT_LE(forms->BaseWord(n).size(), damaged.size());
      }
    }
  }
}

// Refused in turn: no colon, no form after the colon, two words before it.
TEST(IrregularForms, RefusesALineWithoutBaseOrForms) {
  EXPECT_THROW(ParseIrregularForms("rok lata\n"), PreparationError);
  EXPECT_THROW(ParseIrregularForms("rok:\n"), PreparationError);
  EXPECT_THROW(ParseIrregularForms("rok lato: lata\n"), PreparationError);
  const auto pairs = ParseIrregularForms("być: jestem był  # comment\n\n");
  ASSERT_EQ(pairs.size(), 2u);
  // Each form makes one pair, form first and base second, in Windows-1250: the line gives (jestem,
  // być) and (był, być), and byte B3 is "ł". The comment and the empty line add no pair.
  EXPECT_EQ(pairs[1].first, "by\xB3");
  EXPECT_EQ(pairs[1].second, cp1250::FromUtf8("być").bytes);
}

}  // namespace
}  // namespace literak::prepare
