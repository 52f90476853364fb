#include "ordered_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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
void SlowEveryFifth(std::size_t, const std::string& line, std::size_t, std::string& text) {
  if (std::stoi(line) % 5 == 0) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(text, "") << "a buffer used again must come empty";
  text = "answer " + line;
}

TEST(OrderedAnswers, HandsTheAnswersOnInTheLinesOrder) {
  for (const std::size_t workers : {2u, 4u}) {
    std::vector<std::string> handed_on;
    OrderedAnswers answers(workers, SlowEveryFifth,
                           [&](const std::string& text) { handed_on.push_back(text); });
    for (int i = 0; i < 200; ++i) answers.Add(std::to_string(i), 2);
    answers.Finish();
    ASSERT_EQ(handed_on.size(), 200u) << workers;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(handed_on[i], "answer " + std::to_string(i));
  }
}

// Huge answers (a root search's millions of words) are not answered far
// ahead of the writing: a few wait at a time, not a window's worth.
TEST(OrderedAnswers, HugeAnswersWaitAFewAtATime) {
  constexpr std::size_t kHuge = std::size_t{16} << 20;
  constexpr std::size_t kWorkers = 2;
  std::atomic<std::size_t> answered = 0;
  std::size_t handed_on = 0, most_waiting = 0;
  OrderedAnswers answers(
      kWorkers,
      [&](std::size_t, const std::string&, std::size_t, std::string& text) {
        text.assign(kHuge, 'a');
        ++answered;
      },
      [&](const std::string& text) {
        std::this_thread::sleep_for(2ms);  // a slow disk
        most_waiting = std::max(most_waiting, answered - handed_on);
        handed_on += text.size() == kHuge;
      });
  for (int i = 0; i < 40; ++i) answers.Add("a", 1);
  answers.Finish();
  EXPECT_EQ(handed_on, 40u);
  // What the byte limit lets wait, and one more on each worker.
  EXPECT_LE(most_waiting, OrderedAnswers::kMostWaitingBytes / kHuge + kWorkers + 1);
}

// A failed answer ends the batch: the failure reaches the caller, and no
// answer after the failed line is handed on.
TEST(OrderedAnswers, AFailedAnswerEndsTheBatchAfterTheAnswersBeforeIt) {
  std::vector<std::string> handed_on;
  OrderedAnswers answers(
      2,
      [](std::size_t, const std::string& line, std::size_t, std::string& text) {
        if (line == "7") throw std::runtime_error("no memory for line 7");
        text = line;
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
      2, [](std::size_t, const std::string& line, std::size_t, std::string& text) { text = line; },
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
