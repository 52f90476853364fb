#include "options.h"

#include <gtest/gtest.h>

namespace literak::find {
namespace {

TEST(ParseOptions, DefaultsAreStandardPattern) {
  std::string error;
  const auto options = ParseOptions({"k?t"}, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->dict, "standard");
  EXPECT_EQ(options->mode, SearchMode::Pattern);
  EXPECT_EQ(options->input, "k?t");
  EXPECT_FALSE(options->count_only);
}

TEST(ParseOptions, ReadsEveryOption) {
  std::string error;
  const auto options =
      ParseOptions({"--dict", "extended", "--mode", "groups", "--count", "--bench", "5", "--", "--x"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->dict, "extended");
  EXPECT_EQ(options->mode, SearchMode::LetterGroupPattern);
  EXPECT_TRUE(options->count_only);
  EXPECT_EQ(options->bench_runs, 5);
  EXPECT_EQ(options->input, "--x");
}

struct BadCase {
  const char* name;
  std::vector<std::string> args;
  const char* error;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedWithAMessage) {
  std::string error;
  EXPECT_FALSE(ParseOptions(GetParam().args, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(BadCase{"UnknownMode", {"--mode", "fuzzy"}, "unknown mode: fuzzy"},
                      BadCase{"MissingValue", {"--dict"}, "--dict needs a value"},
                      BadCase{"BenchZero", {"--bench", "0"}, "--bench needs a positive number, not 0"},
                      BadCase{"BenchWord", {"--bench", "5x"}, "--bench needs a positive number, not 5x"},
                      BadCase{"UnknownOption", {"--fast"}, "unknown option: --fast"},
                      BadCase{"TwoInputs", {"a", "b"}, "only one INPUT may be given"},
                      BadCase{"DumpWithInput", {"--dump", "a"}, "--dump takes no INPUT"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace literak::find
