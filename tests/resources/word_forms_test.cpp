/*
 * Checks the built-in word forms against hand-picked words, both built-in lists, an own list and a
 * table of forms with their bases. A global environment loads the lists and builds one shared
 * search before the first test, and the tests reach it through static accessors. Words go in as
 * Windows-1250 and are turned back into UTF-8 where they are compared with Polish literals.
 */
#include "word_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cp1250.h"
#include "embedded_resources.h"
#include "word_forms_search.h"
#include "word_list.h"

namespace literak {
namespace {

// The literals are UTF-8 and the search takes Windows-1250: ą, two bytes here, becomes the single
// byte 0xB9.
std::string Cp(std::string_view utf8) { return cp1250::FromUtf8(utf8).bytes; }

// Both built-in lists and their forms, loaded once for the whole file.
class BuiltInForms : public ::testing::Environment {
 public:
  // The accessors dereference pointers that are null until SetUp has run, so call them from test
  // bodies, not from static initializers or test parameters.
  static const WordList& Extended() { return *extended_; }
  static const WordList& Standard() { return *standard_; }
  static const WordFormsSearch& Search() { return *search_; }

  void SetUp() override {
    extended_ = new WordList;
    standard_ = new WordList;
    LoadDictionary(*extended_, DictionaryKind::Extended, EmbeddedResources());
    LoadDictionary(*standard_, DictionaryKind::Standard, EmbeddedResources());
    // On failure this returns from SetUp, before the next line would dereference the null pointer.
    ASSERT_NE(EmbeddedWordForms(), nullptr);
    // Built from the extended list, so it comes after that list is loaded. Tests that ask about
    // another list use this same search.
    search_ = new WordFormsSearch(*EmbeddedWordForms(), *extended_);
  }

 private:
  static inline WordList* extended_ = nullptr;
  static inline WordList* standard_ = nullptr;
  static inline WordFormsSearch* search_ = nullptr;
};

// The static initializer registers the environment before main starts the tests. GoogleTest takes
// ownership of the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new BuiltInForms);

// The search answers with numbers of bases; BaseWord turns each into its word, and the order of
// the answer is kept.
std::vector<std::string> BasesOf(std::string_view utf8_word) {
  std::vector<std::string> bases;
  for (const std::uint32_t base : BuiltInForms::Search().BasesOf(Cp(utf8_word)))
    bases.push_back(cp1250::ToUtf8(BuiltInForms::Search().BaseWord(base)));
  return bases;
}

std::vector<std::string> Utf8(const std::vector<std::string>& cp1250_words) {
  std::vector<std::string> out;
  for (const auto& word : cp1250_words) out.push_back(cp1250::ToUtf8(word));
  return out;
}

// One word and the bases it must lead to. Further bases in the answer do not fail a row, but an
// empty list demands an empty answer.
struct BaseCase {
  const char* name;
  const char* word;                // UTF-8
  std::vector<std::string> bases;  // every one must be among the answers
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in place of its raw
// contents.
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class HandCases : public ::testing::TestWithParam<BaseCase> {};

TEST_P(HandCases, GiveEveryBase) {
  const auto found = BasesOf(GetParam().word);
  for (const std::string& base : GetParam().bases)
    EXPECT_NE(std::find(found.begin(), found.end(), base), found.end())
        << GetParam().word << " lacks the base " << base;
  // With no bases in the row the loop above checks nothing, so the empty answer needs a check of
  // its own.
  if (GetParam().bases.empty()) {
    EXPECT_TRUE(found.empty());
  }
  // Each base once, in the lists' order.
  EXPECT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end());
}

// Rows with two bases cover forms shared by two words: lata must give both rok and lato. Krakowa
// and krakowa differ only in case, and only the first has a base.
INSTANTIATE_TEST_SUITE_P(
    BuiltInForms, HandCases,
    ::testing::Values(
        BaseCase{"NounInstrumental", "kotem", {"kot"}},
        BaseCase{"NounLocativeWithStemChange", "kocie", {"kot"}},
        BaseCase{"BaseFormIsItsOwnBase", "kot", {"kot"}},
        BaseCase{"FeminineNounGenitivePlural", "książek", {"książka"}},
        BaseCase{"VerbPast", "czytałem", {"czytać"}}, BaseCase{"VerbPresent", "piszę", {"pisać"}},
        BaseCase{"VerbalNoun", "czytanie", {"czytanie"}},
        BaseCase{"AdjectiveCase", "ładnego", {"ładny"}},
        BaseCase{"AdjectiveWithNie", "nieładnego", {"ładny"}},
        BaseCase{"AdjectiveWithNieItself", "niebieskiego", {"niebieski"}},
        BaseCase{"IrregularPlural", "ludzie", {"człowiek"}},
        BaseCase{"IrregularInstrumental", "ludźmi", {"człowiek"}},
        BaseCase{"SuppletiveVerbPast", "szedł", {"iść"}},
        BaseCase{"SuppletiveVerbFeminine", "szła", {"iść"}},
        BaseCase{"VerbStemChange", "idę", {"iść"}}, BaseCase{"BeingPresent", "jestem", {"być"}},
        BaseCase{"BeingPast", "był", {"być"}}, BaseCase{"Children", "dzieci", {"dziecko"}},
        BaseCase{"ChildrenInstrumental", "dziećmi", {"dziecko"}}, BaseCase{"Eyes", "oczy", {"oko"}},
        BaseCase{"Ears", "uszy", {"ucho"}}, BaseCase{"EarsGenitive", "uszu", {"ucho"}},
        BaseCase{"Brothers", "bracia", {"brat"}}, BaseCase{"Better", "lepszy", {"dobry"}},
        BaseCase{"Best", "najlepszy", {"dobry"}}, BaseCase{"Worse", "gorszy", {"zły"}},
        BaseCase{"Bigger", "większy", {"duży"}}, BaseCase{"Friends", "przyjaciół", {"przyjaciel"}},
        BaseCase{"YearsAndSummers", "lata", {"rok", "lato"}},
        BaseCase{"HomographHave", "mam", {"mamić", "mieć"}},
        BaseCase{"CityGenitive", "Krakowa", {"Kraków"}},
        BaseCase{"CityLocative", "Krakowie", {"Kraków"}},
        BaseCase{"LowercaseIsAnotherWord", "krakowa", {}}, BaseCase{"NoSuchWord", "kotxyz", {}},
        BaseCase{"Empty", "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FormsOf, AnyFormGivesTheBaseFirstThenListOrder) {
  const auto& search = BuiltInForms::Search();
  for (const char* word : {"kot", "kotem"}) {
    const auto groups =
        search.FormsOf(Cp(word), DictionaryKind::Extended, &BuiltInForms::Extended(), {});
    ASSERT_FALSE(groups.empty()) << word;
    // A form can belong to several bases, each with a group of its own, so the group is picked by
    // its first word, the base.
    const auto kot = std::find_if(groups.begin(), groups.end(),
                                  [](const auto& g) { return !g.empty() && g[0] == "kot"; });
    ASSERT_NE(kot, groups.end()) << word;
    const auto forms = Utf8(*kot);
    for (const char* form :
         {"kota", "kocie", "kotem", "koty", "kotom", "kotu", "kotów", "kotach", "kotami"})
      EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end()) << form;
    // After the base, the list's order: kota before kotach before kotami.
    const auto at = [&](const char* form) { return std::find(forms.begin(), forms.end(), form); };
    // Compares positions in the group. A missing kota would stand at the end and fail here too.
    EXPECT_LT(at("kota"), at("kotach"));
    EXPECT_LT(at("kotach"), at("kotami"));
  }
}

TEST(FormsOf, TheStandardListGivesOnlyWhatItHolds) {
  const auto groups = BuiltInForms::Search().FormsOf(Cp("kotem"), DictionaryKind::Standard,
                                                     &BuiltInForms::Standard(), {});
  bool found_kot = false;
  for (const auto& group : groups) {
    for (const auto& word : group) {
      const auto line = SortedLineFinder(BuiltInForms::Standard()).Find(word);
      EXPECT_TRUE(line.has_value()) << cp1250::ToUtf8(word);
    }
    // Gathered over all groups, since the one for kot need not be the first.
    found_kot |= !group.empty() && group[0] == "kot";
  }
  EXPECT_TRUE(found_kot);
}

// With neither a dictionary kind nor a list, the callback alone decides which forms stay. The word
// asked about, kotem, is not in the list and so not in the answer; pies is in the list but is no
// form of kot.
TEST(FormsOf, AnOwnListKeepsTheFormsItHolds) {
  const std::vector<std::string> own = {"kot", "kota", "kotami", "pies"};
  const auto groups = BuiltInForms::Search().FormsOf(
      Cp("kotem"), std::nullopt, nullptr,
      [&](std::string_view w) { return std::find(own.begin(), own.end(), w) != own.end(); });
  ASSERT_FALSE(groups.empty());
  const auto kot = std::find_if(groups.begin(), groups.end(),
                                [](const auto& g) { return !g.empty() && g[0] == "kot"; });
  ASSERT_NE(kot, groups.end());
  EXPECT_EQ(*kot, (std::vector<std::string>{"kot", "kota", "kotami"}));
}

// Forms with their bases from a grammar (tests/resources/forms_with_bases.txt):
// the right base must be among the answers for at least 97 of 100.
TEST(GrammarTable, TheRightBaseIsAmongTheAnswers) {
  std::ifstream file(LITERAK_FORMS_TABLE);
  ASSERT_TRUE(file) << LITERAK_FORMS_TABLE;
  std::string line;
  std::size_t rows = 0;
  std::size_t right = 0;
  std::string wrong;
  while (std::getline(file, line)) {
    // Blank lines and comments are not counted as rows.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string form, base;
    fields >> form >> base;
    ++rows;
    const auto found = BasesOf(form);
    if (std::find(found.begin(), found.end(), base) != found.end())
      ++right;
    else
      wrong += " " + form + "→" + base;
  }
  // Fixes the size of the table: with no rows at all the next check would hold as 0 >= 0.
  EXPECT_EQ(rows, 150u);
  // Multiplied out to stay in whole numbers: 150 rows need 14550, so 146 right answers pass with
  // 14600 and 145 fail with 14500.
  EXPECT_GE(right * 100, rows * 97) << right << " of " << rows << "; wrong:" << wrong;
  RecordProperty("right", static_cast<int>(right));
  // Printed on success as well, so the misses within the allowed share stay visible.
  std::printf("grammar table: %zu of %zu right;%s\n", right, rows, wrong.c_str());
}

}  // namespace
}  // namespace literak
