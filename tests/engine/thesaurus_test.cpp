// The prepared thesaurus: labels taken off the words, relations and the
// vulgar mark kept, several senses, and a damaged file read safely.
#include "thesaurus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iso8859_2.h"
#include "polish_text.h"
#include "preparation_error.h"
#include "ranks_thesaurus_preparation.h"

namespace literak {
namespace {

// UTF-8 source text to the thesaurus's ISO-8859-2: the test text holds
// only letters that Windows-1250 and ISO-8859-2 share but ą ś ź, so it is
// converted by hand for those three.
std::string Latin2(std::string_view utf8) {
  // W yields Windows-1250, which is then changed in place; each replacement is one byte for one
  // byte, so the length stays the same.
  std::string bytes = W(utf8);
  for (char& c : bytes) {
    // The cast matters where char is signed: the byte 0xB9 would otherwise be -71 and fit none of
    // the cases.
    switch (static_cast<unsigned char>(c)) {
      case 0xB9:
        c = static_cast<char>(0xB1);
        break;  // ą
      case 0x9C:
        c = static_cast<char>(0xB6);
        break;  // ś
      case 0x9F:
        c = static_cast<char>(0xBC);
        break;  // ź
      default:
        break;
    }
  }
  return bytes;
}

// After the encoding line comes each headword with its number of senses, then one line per sense.
// kotka announces 2, so two lines starting with "-" belong to it.
const char* const kData =
    "ISO8859-2\n"
    "kot|1\n"
    "-|kocur|mruczek (pot.) (pojęcie podrzędne)|kot domowy (pojęcie podrzędne)|ssak "
    "(pojęcie nadrzędne)|pies (antonim)\n"
    "kotka|2\n"
    "-|bazia\n"
    "-|kocica|kot (pojęcie nadrzędne)\n"
    "głupek|1\n"
    "-|dureń|chuj (wulg.)|przyjść (do głowy)\n";

// Holds its own copy of the word, so a result does not depend on the thesaurus it was read from.
struct Found {
  std::string word;
  Relation relation;
  bool vulgar;
  // Compares word, relation and mark together, which lets EXPECT_EQ compare whole vectors, order
  // included.
  bool operator==(const Found&) const = default;
};

// Runs the words of all senses together in the order they are visited. An unknown headword gives
// an empty list.
std::vector<Found> All(const Thesaurus& t, std::string_view headword) {
  std::vector<Found> out;
  const auto term = t.FindHeadword(headword);
  if (!term) return out;
  t.ForEachRelated(*term, [&](const RelatedWord& r) {
    out.push_back({std::string(r.word), r.relation, r.vulgar});
  });
  return out;
}

class ThesaurusTest : public ::testing::Test {
 protected:
  // A failed ASSERT here ends SetUp before the empty result is dereferenced, and GoogleTest then
  // skips the test body.
  void SetUp() override {
    prepare::ThesaurusReport report;
    file_ = prepare::PrepareThesaurus(Latin2(kData), report);
    report_ = report;
    std::string problem;
    auto opened = Thesaurus::Open(file_, problem);
    ASSERT_TRUE(opened) << problem;
    thesaurus_ = *opened;
  }
  // The intact file, from which later tests cut or damage their own copies.
  std::string file_;
  prepare::ThesaurusReport report_;
  Thesaurus thesaurus_;
};

// mruczek carries two labels in the data; both come off, and the one naming a relation makes it
// Narrower. kocur has no label and counts as a synonym.
TEST_F(ThesaurusTest, KeepsRelationsAndTakesLabelsOff) {
  const std::vector<Found> expected = {
      {"kocur", Relation::Synonym, false},       {"mruczek", Relation::Narrower, false},
      {"kot domowy", Relation::Narrower, false}, {"ssak", Relation::Broader, false},
      {"pies", Relation::Antonym, false},
  };
  EXPECT_EQ(All(thesaurus_, "kot"), expected);
}

// Only known labels are taken off: (wulg.) turns into the mark, while (do głowy) is part of the
// expression and stays.
TEST_F(ThesaurusTest, MarksVulgarWordsAndKeepsOtherBrackets) {
  const std::vector<Found> expected = {
      {W("dureń"), Relation::Synonym, false},
      {"chuj", Relation::Synonym, true},
      {W("przyjść (do głowy)"), Relation::Synonym, false},
  };
  EXPECT_EQ(All(thesaurus_, W("głupek")), expected);
}

// Senses and words are both counted from 0, so (1, 1) is the second word of the second sense. The
// report adds up senses over the headwords: 1 + 2 + 1 = 4.
TEST_F(ThesaurusTest, GivesEverySenseOfAHeadword) {
  const auto term = thesaurus_.FindHeadword("kotka");
  ASSERT_TRUE(term);
  // Checked with ASSERT because the lines below index sense 1.
  ASSERT_EQ(thesaurus_.SenseCount(*term), 2u);
  EXPECT_EQ(thesaurus_.Related(*term, 0, 0).word, "bazia");
  EXPECT_EQ(thesaurus_.Related(*term, 1, 1).word, "kot");
  EXPECT_EQ(thesaurus_.Related(*term, 1, 1).relation, Relation::Broader);
  EXPECT_EQ(report_.headwords, 3u);
  EXPECT_EQ(report_.senses, 4u);
}

TEST_F(ThesaurusTest, FindsOnlyHeadwordsSpeltExactly) {
  EXPECT_TRUE(thesaurus_.FindHeadword("kot"));
  // Related words that are no headwords have no entry of their own.
  EXPECT_FALSE(thesaurus_.FindHeadword("kocur"));
  EXPECT_FALSE(thesaurus_.FindHeadword("Kot"));
  EXPECT_FALSE(thesaurus_.FindHeadword("ko"));
  EXPECT_FALSE(thesaurus_.FindHeadword(""));
  // A thesaurus that was never opened must answer a lookup with nothing found.
  EXPECT_FALSE(Thesaurus().FindHeadword("kot"));
}

TEST_F(ThesaurusTest, MultiWordEntriesAreTold) {
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_TRUE((RelatedWord{"kot domowy", Relation::Synonym, false}.MultiWord()));
  EXPECT_FALSE((RelatedWord{"kocur", Relation::Synonym, false}.MultiWord()));
}

// One byte short is enough for a refusal, and so is a file that ends after eight bytes.
TEST_F(ThesaurusTest, RefusesAFileWhoseSizesDoNotFit) {
  std::string problem;
  EXPECT_FALSE(Thesaurus::Open(file_.substr(0, file_.size() - 1), problem));
  EXPECT_FALSE(Thesaurus::Open("LTTHES01", problem));
}

// Puts 0xFF into one byte at a time, from offset 24 to the end, each time in a fresh copy. Such a
// file must still open, so it is the lookups that have to cope with the wrong values.
TEST_F(ThesaurusTest, DamagedTablesStayInsideTheFile) {
  for (std::size_t at = 24; at < file_.size(); ++at) {
    std::string damaged = file_;
    damaged[at] = static_cast<char>(0xFF);
    std::string problem;
    const auto t = Thesaurus::Open(damaged, problem);
    ASSERT_TRUE(t);
    std::size_t words = 0;
    for (const char* head : {"kot", "kotka", "głupek"}) words += All(*t, W(head)).size();
    // The intact file gives 5 + 3 + 3 = 11 words for these headwords. The bound leaves room for
    // altered counts but fails if a damaged one makes the walk run on.
    EXPECT_LE(words, 64u);
  }
}

// In turn: another encoding named in the first line, a sense count that is no number, and a
// headword that announces three senses but has one.
TEST(ThesaurusPreparation, RefusesMalformedData) {
  prepare::ThesaurusReport report;
  for (const char* data :
       {"UTF-8\nkot|1\n-|kocur\n", "ISO8859-2\nkot|x\n", "ISO8859-2\nkot|3\n-|kocur\n"})
    EXPECT_THROW(prepare::PrepareThesaurus(data, report), prepare::PreparationError) << data;
}

}  // namespace
}  // namespace literak
