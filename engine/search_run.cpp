#include "search_run.h"

#include <chrono>
#include <limits>
#include <locale>

#include "cp1250.h"
#include "matchers.h"
#include "scramble.h"

namespace literak {

using namespace cp1250::literals;

namespace {

constexpr std::size_t kProgressStep = 1000;

// Runs `test` over every stored line; appends each match, unscrambled, and
// reports the count at every 1000th line, after that line's own match.
static_assert(std::numeric_limits<std::size_t>::max() >= kMaxTextBytes,
              "the found count holds a match on every line of the longest list");

template <class Test>
std::size_t Scan(const Test& test, const WordList& list, SearchView& view) {
  std::size_t found = 0;
  std::size_t next_progress = 0;
  LineUnscrambler unscramble(list.Text());
  list.ForEachLine([&](std::size_t i, std::string_view line) {
    if (test(line)) {
      view.AppendResult(unscramble(line));
      ++found;
    }
    if (i == next_progress) {
      view.ProcessPendingEvents();
      view.SetStatusText(0, FoundCountText(found));
      next_progress += kProgressStep;
    }
  });
  view.SetStatusText(0, FoundCountText(found));
  return found;
}

template <class Matcher>
std::size_t ScanWith(std::string_view input, const WordList& list, SearchView& view) {
  const Matcher matcher(input, ScrambleKey);
  const char* text_end = list.Text().data() + list.Text().size();
  return Scan(
      [&](std::string_view line) {
        // Lines lie inside the text, so a matcher that reads whole blocks may
        // read on past a line up to the end of the text.
        if constexpr (requires { matcher.Test(line, std::size_t{}); })
          return matcher.Test(line, static_cast<std::size_t>(text_end - line.data()));
        else
          return matcher.Test(line);
      },
      list, view);
}

std::int64_t Elapsed(const MillisecondClock& clock, std::int64_t start) { return clock() - start; }

}  // namespace

std::int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string_view WordCountText(std::size_t count) {
  if (count == 1) return " wyraz";
  if (count >= 2 && count <= 4) return " wyrazy";
  return " wyrazów"_cp1250;
}

std::string FoundCountText(std::size_t count) {
  std::string text = "Znaleziono ";
  text += std::to_string(count);
  text += WordCountText(count);
  return text;
}

std::string ElapsedTimeText(std::int64_t milliseconds, char decimal_separator) {
  // The seconds are rounded in decimal on the millisecond count, half up:
  // first to 8 significant digits, then to hundredths. A binary double holds
  // 0.015 as 0.01499..., which would round down to "0,01".
  const bool negative = milliseconds < 0;
  std::uint64_t thousandths = negative ? 0 - static_cast<std::uint64_t>(milliseconds)
                                       : static_cast<std::uint64_t>(milliseconds);
  std::uint64_t unit = 1;
  for (std::uint64_t rest = thousandths; rest >= 100'000'000; rest /= 10) unit *= 10;
  thousandths = (thousandths + unit / 2) / unit * unit;
  const std::uint64_t hundredths = (thousandths + 5) / 10;
  const std::uint64_t fraction = hundredths % 100;

  std::string text = "Czas: ";
  if (negative && hundredths != 0) text += '-';
  text += std::to_string(hundredths / 100);
  text += decimal_separator;
  text += static_cast<char>('0' + fraction / 10);
  text += static_cast<char>('0' + fraction % 10);
  text += " sekundy";
  return text;
}

std::string ElapsedTimeText(std::int64_t milliseconds) {
  const char separator = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
  return ElapsedTimeText(milliseconds, separator);
}

std::size_t ScanWordList(SearchMode mode, std::string_view input, const WordList& list,
                         SearchView& view) {
  switch (mode) {
    case SearchMode::Pattern: return ScanWith<MatchPattern>(input, list, view);
    case SearchMode::Anagram: return ScanWith<MatchAnagram>(input, list, view);
    case SearchMode::Root: return ScanWith<MatchRoot>(input, list, view);
    case SearchMode::Ending: return ScanWith<MatchEnding>(input, list, view);
    case SearchMode::LetterGroupPattern: return ScanWith<MatchLetterGroups>(input, list, view);
  }
  return 0;
}

void RunPatternSearch(std::string_view input, const WordList& list, SearchView& view,
                      const MillisecondClock& clock) {
  view.SetStatusText(1, "");
  const std::int64_t start = clock();
  view.DisableCommands();
  view.ClearResults();
  // The input is checked only after the list was emptied: a refused pattern
  // leaves an empty list and the previous count.
  if (input.find('?') != std::string_view::npos) {
    ScanWordList(SearchMode::Pattern, input, list, view);
    view.SetStatusText(1, ElapsedTimeText(Elapsed(clock, start)));
  } else {
    view.ShowPlainMessage("W polu musi być znak zapytania"_cp1250);
  }
  view.EnableCommands();
}

void RunSearch(SearchMode mode, std::string_view input, const WordList& list, SearchView& view,
               const MillisecondClock& clock) {
  if (mode == SearchMode::Pattern) return RunPatternSearch(input, list, view, clock);
  view.SetStatusText(1, "");
  if (input.empty()) {
    view.ShowWarning("Wprowadź odpowieni tekst do pola!"_cp1250);
    return;
  }
  const std::int64_t start = clock();
  view.DisableCommands();
  view.ClearResults();
  ScanWordList(mode, input, list, view);
  view.SetStatusText(1, ElapsedTimeText(Elapsed(clock, start)));
  view.EnableCommands();
}

}  // namespace literak
