#include "search_run.h"

#include <chrono>
#include <cstdio>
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
  char number[64];
  std::snprintf(number, sizeof number, "%.2f", static_cast<double>(milliseconds) * 0.001);
  std::string text = "Czas: ";
  for (const char* p = number; *p; ++p) text += *p == '.' ? decimal_separator : *p;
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

void RunButtonSearch(std::string_view component_name, std::string_view input,
                     const WordList& list, SearchView& view, const MillisecondClock& clock) {
  view.SetStatusText(1, "");
  if (input.empty()) {
    view.ShowWarning("Wprowadź odpowieni tekst do pola!"_cp1250);
    return;
  }
  SearchMode mode;
  if (component_name == "btnAnagram") {
    mode = SearchMode::Anagram;
  } else if (component_name == "btnRdzen") {
    mode = SearchMode::Root;
  } else if (component_name == "btnKoncowka") {
    mode = SearchMode::Ending;
  } else if (component_name == "btnUluzSam") {
    mode = SearchMode::LetterGroupPattern;
  } else {
    return;  // no button of the window has another name
  }
  const std::int64_t start = clock();
  view.DisableCommands();
  view.ClearResults();
  ScanWordList(mode, input, list, view);
  view.SetStatusText(1, ElapsedTimeText(Elapsed(clock, start)));
  view.EnableCommands();
}

}  // namespace literak
