#include "list_check.h"

#include <gtest/gtest.h>

namespace literak::find {
namespace {

struct CheckCase {
  const char* name;
  std::string text;  // stored text as it lies in the file
  std::optional<std::size_t> line;
};
// Names the row in test listings instead of dumping its bytes.
void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

class ControlCharacters : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ControlCharacters, FirstLineThatHoldsOne) {
  WordList list;
  list.Take(StoredText::Owned(GetParam().text));
  EXPECT_EQ(FirstLineWithControlCharacter(list), GetParam().line);
}

// Long lines put the character past the first 16-byte blocks, short ones
// into the byte-by-byte tail.
INSTANTIATE_TEST_SUITE_P(
    Texts, ControlCharacters,
    ::testing::Values(CheckCase{"Clean", "kot\r\npies\rdom\nlas", std::nullopt},
                      CheckCase{"TabInTheTail", "kot\nk\tt", 2},
                      CheckCase{"TabInABlock",
                                std::string(40, 'a') + "\n" + std::string(30, 'b') + "\x01" + "c\n",
                                2},
                      CheckCase{"OnlyBreaksInBlocks", std::string(20, '\n') + std::string(20, '\r'),
                                std::nullopt},
                      CheckCase{"HighBytesAreLetters",
                                "\xB1\xEA\xF3\x9F\xBF\xA3\xE6\xF1\x9C\xB9\xE1\xE9\xED\xF3\xFA\xFD",
                                std::nullopt},
                      CheckCase{"Escape", "ok\n\x1B[0m\n", 2}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak::find
