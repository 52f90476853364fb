#include "ordered_answers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace literak::find {
namespace {

using namespace std::chrono_literals;

// Every fifth line takes longer, so that the lines after it are answered
// first on the other workers; they must still be handed on after it.
std::string SlowEveryFifth(std::size_t, const std::string& line, std::size_t) {
  if (std::stoi(line) % 5 == 0) std::this_thread::sleep_for(5ms);
  return "answer " + line;
}

TEST(OrderedAnswers, HandsTheAnswersOnInTheLinesOrder) {
  for (const std::size_t workers : {2u, 4u}) {
    std::vector<std::string> handed_on;
    OrderedAnswers answers(workers, SlowEveryFifth,
                           [&](const std::string& text) { handed_on.push_back(text); });
    for (int i = 0; i < 40; ++i) answers.Add(std::to_string(i), 2);
    answers.Finish();
    ASSERT_EQ(handed_on.size(), 40u) << workers;
    for (int i = 0; i < 40; ++i) EXPECT_EQ(handed_on[i], "answer " + std::to_string(i));
  }
}

// A failed answer ends the batch: the failure reaches the caller, and no
// answer after the failed line is handed on.
TEST(OrderedAnswers, AFailedAnswerEndsTheBatchAfterTheAnswersBeforeIt) {
  std::vector<std::string> handed_on;
  OrderedAnswers answers(
      2,
      [](std::size_t, const std::string& line, std::size_t) -> std::string {
        if (line == "7") throw std::runtime_error("no memory for line 7");
        return line;
      },
      [&](const std::string& text) { handed_on.push_back(text); });
  try {
    for (int i = 0; i < 40; ++i) answers.Add(std::to_string(i), 1);
    answers.Finish();
    FAIL() << "the failure was lost";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "no memory for line 7");
  }
  ASSERT_LE(handed_on.size(), 7u);
  for (std::size_t i = 0; i < handed_on.size(); ++i) EXPECT_EQ(handed_on[i], std::to_string(i));
}

// Answers that cannot be written (a full disk) end the batch with the
// write error, however many lines are still coming.
TEST(OrderedAnswers, AWriteErrorReachesTheCaller) {
  OrderedAnswers answers(
      2, [](std::size_t, const std::string& line, std::size_t) { return line; },
      [](const std::string&) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "write error");
      });
  EXPECT_THROW(
      {
        for (int i = 0; i < 1000; ++i) answers.Add(std::to_string(i), 1);
        answers.Finish();
      },
      std::system_error);
}

}  // namespace
}  // namespace literak::find
