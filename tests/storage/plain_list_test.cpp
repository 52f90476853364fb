// Own word lists turned into stored lines: encodings, line breaks, the
// Hunspell form, and the lines that cannot be kept.
#include "plain_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cp1250.h"
#include "scramble.h"
#include "word_list.h"

namespace literak {
namespace {

using codec::TextEncoding;

// The bytes of `text` in UTF-16 of the byte order `encoding` names, after
// its byte-order mark, as Notepad saves "Unicode".
std::string Utf16(std::u16string_view text, TextEncoding encoding) {
  // Whatever is not little-endian is written as big-endian, so pass only the two UTF-16 encodings.
  const bool little = encoding == TextEncoding::Utf16LittleEndian;
  // The mark is U+FEFF in the byte order of the text, which is how a reader tells the two orders
  // apart.
  std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    // ą is U+0105: low byte 0x05, high byte 0x01, written 05 01 in little-endian and 01 05 in
    // big-endian. Units are not checked for pairing, so a lone surrogate reaches the file as it
    // stands, which one of the rows below relies on.
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += little ? low : high;
    bytes += little ? high : low;
  }
  return bytes;
}

// A file's bytes and everything StorePlainList must report for them. The defaults describe a UTF-8
// file with nothing left out, nothing guessed and no affix file, so such rows stop after the
// words. Rows are filled by position: a new member in the middle would shift the values of the
// longer ones.
struct ListCase {
  const char* name;
  // A std::string and not a C string, because UTF-16 text is full of NUL bytes: every second byte
  // of "kot" is one.
  std::string file;  // the file's bytes
  PlainListSyntax syntax;
  std::vector<std::string> words;  // the plain words kept, as UTF-8
  std::size_t skipped = 0;
  // Counted from 1 over the lines of the file, including a Hunspell count line; 0 when nothing was
  // skipped.
  std::size_t first_skipped = 0;
  // The encoding the result must name, which can differ from the declared one when the bytes
  // contradict it.
  TextEncoding encoding = TextEncoding::Utf8;
  bool guessed = false;
  bool count_missing = false;
  // Without a value the encoding has to be told from the bytes alone.
  std::optional<TextEncoding> declared = std::nullopt;  // by an affix file
};

// Names the row in GoogleTest's messages; the raw contents would include a line of 100,000
// characters.
void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }

// Reads the stored bytes back through WordList, so the line ends are tested along with the words.
// Each line is unscrambled first and converted second, because the scrambled bytes are
// Windows-1250 and mean nothing as characters before that.
std::vector<std::string> PlainWords(const std::string& stored) {
  WordList list;
  list.Take(StoredText::Owned(stored));
  std::vector<std::string> words;
  list.ForEachLine([&](std::size_t, std::string_view line) {
    words.push_back(cp1250::ToUtf8(UnscrambleWord(line)));
  });
  return words;
}

class PlainList : public ::testing::TestWithParam<ListCase> {};

TEST_P(PlainList, BecomesTheStoredLinesOfItsWords) {
  const ListCase& row = GetParam();
  // StorePlainList writes its result over its input, so it gets a copy and the row keeps the
  // original size for the check below.
  std::string buffer = row.file;
  const PlainListResult result =
      StorePlainList(buffer.data(), buffer.size(), row.syntax, row.declared);
  EXPECT_EQ(result.skipped, row.skipped);
  EXPECT_EQ(result.first_skipped, row.first_skipped);
  // Compared by name so that a failure prints readable encodings.
  EXPECT_EQ(codec::NameOf(result.encoding), codec::NameOf(row.encoding));
  EXPECT_EQ(result.encoding_guessed, row.guessed);
  EXPECT_EQ(result.count_missing, row.count_missing);
  // The result has to fit where the file lay. The check is fatal because with a larger size the
  // resize below would pad the buffer with NUL bytes instead of cutting it.
  ASSERT_LE(result.size, row.file.size());
  // Past the result's size the buffer still holds leftovers of the input.
  buffer.resize(result.size);
  EXPECT_EQ(PlainWords(buffer), row.words);
}

// The lines that are not UTF-8 are named apart from the rest left out: how
// many, and the first, counted as the line pass counts (CR LF one break).
TEST(PlainListUtf8, LinesThatAreNotUtf8AreCountedApart) {
  // Six lines: the third and fifth hold single-byte Polish letters and are not UTF-8, while the
  // fourth is valid UTF-8 whose ï cannot be stored. The last literal is split after \xB9 because a
  // hex escape would take the following d as one more digit.
  std::string file =
      "żółw\r\ngęś\r\nk\xF3\xB3ko\r\nnaïve\r\nl\xB9"
      "d\r\nźdźbło\r\n";
  const PlainListResult result = StorePlainList(file.data(), file.size(), PlainListSyntax::Plain);
  // Lines that are not UTF-8 are also part of the skipped count, so 2 here and 3 below overlap.
  EXPECT_EQ(result.invalid_utf8, 2u);
  EXPECT_EQ(result.first_invalid_utf8, 3u);
  EXPECT_EQ(result.skipped, 3u);  // naïve has no Windows-1250 form
  // No encoding was declared and the bytes do not all fit UTF-8, so the choice counts as a guess.
  EXPECT_TRUE(result.encoding_guessed);
}

const std::string kLong = "konstantynopolitańczykowianeczka";  // past one 16-byte block
// Exactly at the limit, so it must be kept; the same line with one more character must be skipped.
const std::string kLongestLine(kMaxPlainLineLength, 'a');

INSTANTIATE_TEST_SUITE_P(
    Files, PlainList,
    ::testing::Values(
        ListCase{"Utf8", "kot\nkąt\nźdźbło\n", PlainListSyntax::Plain, {"kot", "kąt", "źdźbło"}},
        ListCase{"Utf8WithByteOrderMark",
                 "\xEF\xBB\xBFkot\nżółw",
                 PlainListSyntax::Plain,
                 {"kot", "żółw"}},
        ListCase{"Windows1250",
                 "kot\r\nk\xB9t\r\n\x9F"
                 "d\x9F"
                 "b\xB3o\r\n",
                 PlainListSyntax::Plain,
                 {"kot", "kąt", "źdźbło"},
                 0,
                 0,
                 TextEncoding::Windows1250},
        ListCase{"EveryLineBreak", "a\r\nb\rc\nd", PlainListSyntax::Plain, {"a", "b", "c", "d"}},
        ListCase{"EmptyLinesKept", "a\n\nb\n", PlainListSyntax::Plain, {"a", "", "b"}},
        ListCase{"LongAndShortLines",
                 kLong + "\nab\n" + kLong + "ą\n",
                 PlainListSyntax::Plain,
                 {kLong, "ab", kLong + "ą"}},
        ListCase{"OrderAndDuplicatesKept",
                 "zebra\nal\nzebra\n",
                 PlainListSyntax::Plain,
                 {"zebra", "al", "zebra"}},
        ListCase{"CharacterWithoutAByteSkipped",
                 "kot\nnaïve\ncafé\n日本\nlas\n",
                 PlainListSyntax::Plain,
                 {"kot", "café", "las"},
                 2,
                 2},
        ListCase{"ControlCharactersSkipped",
                 "kot\tnoun\nlas\n\x1B[0m\n",
                 PlainListSyntax::Plain,
                 {"las"},
                 2,
                 1},
        // DEL and the C1 controls were kept as word characters.
        ListCase{"DelSkipped",
                 "kot\nk\x7Ft\n" + kLong + "\x7F\nlas\n",
                 PlainListSyntax::Plain,
                 {"kot", "las"},
                 2,
                 2},
        ListCase{"C1ControlsInUtf8Skipped",
                 "kot\nk\xC2\x81t\n\xC2\x98" + kLong + "\nlas\n",
                 PlainListSyntax::Plain,
                 {"kot", "las"},
                 2,
                 2},
        ListCase{"C1ControlsInWindows1250Skipped",
                 "k\xB9t\nx\x81y\n" + kLong + "\x90\n\x88\n\x83\n\x98\nlas\n",
                 PlainListSyntax::Plain,
                 {"kąt", "las"},
                 5,
                 2,
                 TextEncoding::Windows1250},
        // A 50 MB line was kept, and froze the window.
        ListCase{
            "LinesLongerThanAnyWordSkipped",
            kLongestLine + "\n" + kLongestLine + "a\nkot\n" + std::string(100000, 'b') + "\nlas",
            PlainListSyntax::Plain,
            {kLongestLine, "kot", "las"},
            2,
            2},
        ListCase{"HunspellCountAndFlagsDropped",
                 "3\nkot/ABC\nkąt/X\tpo:noun\nw\\/z\n",
                 PlainListSyntax::Hunspell,
                 {"kot", "kąt", "w/z"}},
        ListCase{"HunspellLineNumbersCountTheCount",
                 "2\nkot/A\nnaïve/B\n",
                 PlainListSyntax::Hunspell,
                 {"kot"},
                 1,
                 3},
        // Without its count line the first entry kept its flags.
        ListCase{"HunspellWithoutCountLine",
                 "kot/AB\nlas/C\n",
                 PlainListSyntax::Hunspell,
                 {"kot", "las"},
                 0,
                 0,
                 TextEncoding::Utf8,
                 false,
                 true},
        // Without an affix file an ISO-8859-2 dictionary was read as
        // Windows-1250: ą ś ź came out as ± ¶ Ľ.
        ListCase{"Iso8859_2DictionaryGuessed",
                 "3\n\xB1\xB6\xBC/X\n\xA1\xA6\xAC\xB3\nkot/A\n",
                 PlainListSyntax::Hunspell,
                 {"ąśź", "ĄŚŹł", "kot"},
                 0,
                 0,
                 TextEncoding::Iso8859_2,
                 true},
        ListCase{"Windows1250DictionaryGuessed",
                 "2\n\x9C"
                 "cie\xBF/X\nk\xB9t\n",
                 PlainListSyntax::Hunspell,
                 {"ścież", "kąt"},
                 0,
                 0,
                 TextEncoding::Windows1250,
                 true},
        ListCase{"Iso8859_2PlainListGuessed",
                 "\xB1\xB6\nk\xB1t\n",
                 PlainListSyntax::Plain,
                 {"ąś", "kąt"},
                 0,
                 0,
                 TextEncoding::Iso8859_2,
                 true},
        ListCase{"DictionaryWhereBothEncodingsAgreeNeedsNoGuess",
                 "1\nk\xF3\xB3ko\n",
                 PlainListSyntax::Hunspell,
                 {"kółko"},
                 0,
                 0,
                 TextEncoding::Windows1250},
        ListCase{"DeclaredIso8859_2",
                 "2\n\xB1\xB6\xBC/X\n\xA1\xA6\xAC\xB3\n",
                 PlainListSyntax::Hunspell,
                 {"ąśź", "ĄŚŹł"},
                 0,
                 0,
                 TextEncoding::Iso8859_2,
                 false,
                 false,
                 TextEncoding::Iso8859_2},
        ListCase{"DeclaredWindows1250WinsOverTheGuess",
                 "1\n\xB1\xB6\xBC\n",
                 PlainListSyntax::Hunspell,
                 {"±¶Ľ"},
                 0,
                 0,
                 TextEncoding::Windows1250,
                 false,
                 false,
                 TextEncoding::Windows1250},
        ListCase{"DeclaredUtf8ThatIsNotIsGuessed",
                 "1\n\xB1\xB6\xBC\n",
                 PlainListSyntax::Hunspell,
                 {"ąśź"},
                 0,
                 0,
                 TextEncoding::Iso8859_2,
                 true,
                 false,
                 TextEncoding::Utf8},
        // One line that was not UTF-8 made the whole list Windows-1250.
        ListCase{"Utf8ButForOneLine",
                 "żółw\ngęś\nk\xF3\xB3ko\n",
                 PlainListSyntax::Plain,
                 {"żółw", "gęś"},
                 1,
                 3,
                 TextEncoding::Utf8,
                 true},
        ListCase{"Utf8ButForOneLineWithCrLfBreaks",
                 "żółw\r\ngęś\r\nk\xF3\xB3ko\r\nkot\r\n",
                 PlainListSyntax::Plain,
                 {"żółw", "gęś", "kot"},
                 1,
                 3,
                 TextEncoding::Utf8,
                 true},
        ListCase{"DeclaredUtf8ButForOneLine",
                 "2\nk\xF3\xB3ko/A\nżółw/B\ngęś\n",
                 PlainListSyntax::Hunspell,
                 {"żółw", "gęś"},
                 1,
                 2,
                 TextEncoding::Utf8,
                 false,
                 false,
                 TextEncoding::Utf8},
        ListCase{"SingleByteButForOneUtf8Line",
                 "k\xF3\xB3ko\nl\xB9"
                 "d\nżółw\n",
                 PlainListSyntax::Plain,
                 {"kółko", "ląd", "ĹĽĂłĹ‚w"},
                 0,
                 0,
                 TextEncoding::Windows1250},
        // UTF-16 lists were left out line by line, 0 words.
        ListCase{"Utf16LittleEndian",
                 Utf16(u"kot\r\nkąt\nźdźbło\r\n", TextEncoding::Utf16LittleEndian),
                 PlainListSyntax::Plain,
                 {"kot", "kąt", "źdźbło"},
                 0,
                 0,
                 TextEncoding::Utf16LittleEndian},
        ListCase{"Utf16BigEndian",
                 Utf16(u"Żółw\nlas", TextEncoding::Utf16BigEndian),
                 PlainListSyntax::Plain,
                 {"Żółw", "las"},
                 0,
                 0,
                 TextEncoding::Utf16BigEndian},
        ListCase{"Utf16CharactersWithoutAByteSkipped",
                 Utf16(u"kot\n\U0001F600\nna\u00EFve\n\xD800x\nk\u0081t\nlas",
                       TextEncoding::Utf16LittleEndian),
                 PlainListSyntax::Plain,
                 {"kot", "las"},
                 4,
                 2,
                 TextEncoding::Utf16LittleEndian},
        ListCase{"Utf16OddLastByte",
                 Utf16(u"kot\nlas", TextEncoding::Utf16LittleEndian) + "s",
                 PlainListSyntax::Plain,
                 {"kot"},
                 1,
                 2,
                 TextEncoding::Utf16LittleEndian},
        ListCase{"Utf16Dictionary",
                 Utf16(u"2\nkąt/AB\nlas/C\n", TextEncoding::Utf16BigEndian),
                 PlainListSyntax::Hunspell,
                 {"kąt", "las"},
                 0,
                 0,
                 TextEncoding::Utf16BigEndian},
        ListCase{"Empty", "", PlainListSyntax::Plain, {}},
        ListCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", PlainListSyntax::Plain, {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct SyntaxCase {
  const char* name;
  const char* file_name;
  std::string text;
  PlainListSyntax syntax;
};

void PrintTo(const SyntaxCase& row, std::ostream* out) { *out << row.name; }

class PlainListSyntaxOf : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(PlainListSyntaxOf, HunspellForDicFilesAndEntriesWithFlags) {
  EXPECT_EQ(SyntaxOf(GetParam().file_name, GetParam().text), GetParam().syntax);
}

// Flags on two of three entries make a list Hunspell, also after a count line. Slashes on two of
// five lines do not, nor do slashes inside phrases such as i/lub. A number on the first line is no
// proof by itself: a .txt of 12 and 13 stays a plain list of two words. The .dic ending counts in
// capitals too, and there the text starts with a byte-order mark and has a space after the count.
INSTANTIATE_TEST_SUITE_P(
    Files, PlainListSyntaxOf,
    ::testing::Values(
        SyntaxCase{"DicWithCount", "pl_PL.dic", "302715\nA\n", PlainListSyntax::Hunspell},
        SyntaxCase{"DicInCapitals", "SLOWA.DIC",
                   "\xEF\xBB\xBF"
                   "12 \r\nkot/A",
                   PlainListSyntax::Hunspell},
        SyntaxCase{"DicWithoutCount", "slowa.dic", "kot/AB\nlas\n", PlainListSyntax::Hunspell},
        SyntaxCase{"FlagsInAnyFile", "slowa.txt", "kot/AB\nlas/C\npies\n",
                   PlainListSyntax::Hunspell},
        SyntaxCase{"FlagsAfterACount", "slowa", "3\nkot/AB\nlas/C\npies\n",
                   PlainListSyntax::Hunspell},
        SyntaxCase{"FewSlashesArePlain", "slowa.txt", "kot\nw/z\nlas\npies/A\nmysz\n",
                   PlainListSyntax::Plain},
        SyntaxCase{"PhrasesWithSlashesArePlain", "slowa.txt", "i/lub\nto / tamto\nkot i/lub pies\n",
                   PlainListSyntax::Plain},
        SyntaxCase{"NumbersArePlain", "liczby.txt", "12\n13\n", PlainListSyntax::Plain}),
    [](const auto& row) { return std::string(row.param.name); });

// An affix file's text and the encoding read from it. No value stands both for a file without a
// SET line and for one that names an encoding the program cannot read.
struct DeclaredEncodingCase {
  const char* name;
  std::string affix;
  std::optional<TextEncoding> declared;
};

void PrintTo(const DeclaredEncodingCase& row, std::ostream* out) { *out << row.name; }

class AffixFile : public ::testing::TestWithParam<DeclaredEncodingCase> {};

TEST_P(AffixFile, NamesTheEncodingOfItsDictionary) {
  const auto declared = DeclaredEncoding(GetParam().affix);
  // Fatal, because the comparison below dereferences the row's value after testing only the
  // answer's.
  ASSERT_EQ(declared.has_value(), GetParam().declared.has_value());
  if (declared) {
    EXPECT_EQ(codec::NameOf(*declared), codec::NameOf(*GetParam().declared));
  }
}

// In the long row 5003 bytes come before SET: two for the comment's start, 5000 dashes and the
// line break. SETTINGS begins with the same three letters but is another word, so it declares
// nothing. The row with CR alone needs that byte to end a line, or SET would lie in the middle of
// the TRY line.
INSTANTIATE_TEST_SUITE_P(
    Files, AffixFile,
    ::testing::Values(
        DeclaredEncodingCase{"Iso8859_2", "# Polish\nSET ISO8859-2\nTRY a\n",
                             TextEncoding::Iso8859_2},
        DeclaredEncodingCase{"AnySpelling", "SET iso-8859-2\r\n", TextEncoding::Iso8859_2},
        DeclaredEncodingCase{"Utf8", "SET UTF-8\n", TextEncoding::Utf8},
        DeclaredEncodingCase{"MicrosoftCp1250", "SET microsoft-cp1250\n",
                             TextEncoding::Windows1250},
        // Each of these was missed, and the dictionary read as Windows-1250.
        DeclaredEncodingCase{"PastTheFirstFourKilobytes",
                             "# " + std::string(5000, '-') + "\nSET ISO8859-2\n",
                             TextEncoding::Iso8859_2},
        DeclaredEncodingCase{"AfterAByteOrderMark", "\xEF\xBB\xBFSET ISO8859-2\n",
                             TextEncoding::Iso8859_2},
        DeclaredEncodingCase{"WithATab", "SET\tISO8859-2\t# Latin-2\n", TextEncoding::Iso8859_2},
        DeclaredEncodingCase{"LineEndsInCrAlone", "TRY a\rSET ISO8859-2\rKEY x\r",
                             TextEncoding::Iso8859_2},
        DeclaredEncodingCase{"AnEncodingThatCannotBeRead", "SET KOI8-R\n", std::nullopt},
        DeclaredEncodingCase{"Latin1CannotBeRead", "SET ISO8859-1\n", std::nullopt},
        DeclaredEncodingCase{"NoSetLine", "TRY a\nSETTINGS x\n", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Stored text is divided at line ends and stops at a NUL, so a character scrambled into one of
// those bytes would cut its word in two or end the list early.
TEST(PlainList, StoredBytesAreNeverALineEndOrTheTextEnd) {
  // Every byte that survives has a Windows-1250 character of 0x20 or above,
  // and scrambles to a byte above 0x0D.
  std::string file;
  // The counter is an int because an unsigned char could never reach 0x100. Of the 224 values, DEL
  // and the five without a Windows-1250 character are left out, which leaves 218 bytes on a single
  // line. That line is kept only while kMaxPlainLineLength is at least 218.
  for (int b = 0x20; b < 0x100; ++b)
    if (b != 0x7F && b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98)
      file += static_cast<char>(b);
  std::string buffer = file;
  const auto result = StorePlainList(buffer.data(), buffer.size(), PlainListSyntax::Plain);
  // Fatal, because only as Windows-1250 do the bytes keep their values; from another encoding they
  // would be converted and could not equal the input at the end.
  ASSERT_EQ(result.encoding, TextEncoding::Windows1250);
  // An equal size shows that nothing was dropped and no line break was added after the last line.
  ASSERT_EQ(result.size, file.size());
  // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
  // comparison.
  for (std::size_t i = 0; i < result.size; ++i)
    EXPECT_GT(static_cast<unsigned char>(buffer[i]), 0x0D) << i;
  // Getting the input back shows that no two of these bytes were scrambled into the same one.
  EXPECT_EQ(UnscrambleWord(std::string_view(buffer.data(), result.size)), file);
}

}  // namespace
}  // namespace literak
