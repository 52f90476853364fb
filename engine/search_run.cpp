/*
 * Carries one search from a request to the words, count and time shown in a SearchView. Run checks
 * the input, brackets the work with disabled commands and times it, while FindWords chooses
 * between the kind's own answer, the list's prepared index and a full scan. Whichever answers
 * feeds its matches to one ResultDelivery, which passes them on at once or holds them until Finish
 * sorts and appends them. Finish must therefore come after the last match, and it also writes the
 * final count. The text helpers build the Polish status lines.
 */
#include "search_run.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <locale>

#include "cp1250.h"
#include "matchers.h"
#include "result_delivery.h"
#include "result_order.h"
#include "scramble.h"
#include "search_query.h"
#include "word_forms_search.h"

namespace literak {

using namespace cp1250::literals;

namespace {

static_assert(std::numeric_limits<std::size_t>::max() >= kMaxTextBytes,
              "the found count holds a match on every line of the longest list");

SearchRequest Request(SearchMode mode, std::string_view input) {
  SearchRequest request;
  request.mode = mode;
  request.input = input;
  return request;
}

SearchQuery QueryOf(const SearchRequest& request, const SearchKind& kind) {
  SearchQuery query;
  query.mode = request.mode;
  query.input = request.input;
  // A word check answers every word it was given, whatever its length.
  if (!kind.verdicts) query.length = request.length;
  if (kind.tiles) query.rack = Rack::Parse(request.input);
  query.vulgar = request.vulgar;
  return query;
}

// The one place that decides how a search is answered.
SearchOutcome FindWords(const SearchRequest& request, const WordList& list, SearchView& view,
                        bool scan_only) {
  const SearchKind& kind = KindOf(request.mode);
  const SearchQuery query = QueryOf(request, kind);
  ResultDelivery delivery(request, query, list, view);
  SearchPath path = SearchPath::Scan;
  // With scan_only set, neither shortcut is taken. An index whose Answer returns false must have
  // delivered nothing, because the scan then feeds the same delivery and its words would appear
  // twice.
  const PreparedList* index = scan_only ? nullptr : list.Index();
  if (kind.answer && !scan_only) {
    kind.answer(query, list, delivery);
    path = SearchPath::KindAnswer;
  } else if (index && index->Answer(query, delivery)) {
    path = SearchPath::Index;
  } else {
    kind.scan(query, list, delivery);
  }
  // Held words reach the view only inside Finish, so it is called on every path, a scan included.
  return {delivery.Finish(), path};
}

std::int64_t Elapsed(const MillisecondClock& clock, std::int64_t start) { return clock() - start; }

// Returns nothing for either sort of refusal; a search that ran but matched nothing returns an
// outcome with a count of 0.
std::optional<SearchOutcome> Run(const SearchRequest& request, const WordList& list,
                                 SearchView& view, const MillisecondClock& clock) {
  // The previous run's time is blanked first, so it is gone even when a warning then refuses the
  // input.
  view.SetStatusText(1, "");
  const auto refusal = RefusalOf(request.mode, request.input);
  // A warning refuses before anything changes.
  if (refusal && !refusal->plain_message) {
    view.ShowWarning(refusal->text);
    return std::nullopt;
  }
  const std::int64_t start = clock();
  // Delivery lets the view process pending events, so with the commands left enabled a click could
  // start a second search inside this one.
  view.DisableCommands();
  view.ClearResults();
  // A plain message refuses only after the results were emptied. The list
  // is left empty, and so is the count: the previous run's would claim
  // words the list no longer shows.
  std::optional<SearchOutcome> outcome;
  if (refusal) {
    view.SetStatusText(0, "");
    view.ShowPlainMessage(refusal->text);
  } else {
    outcome = SearchWords(request, list, view);
    view.SetStatusText(1, ElapsedTimeText(Elapsed(clock, start)));
  }
  // Reached after a plain refusal as well as after a search, so that neither leaves the commands
  // disabled.
  view.EnableCommands();
  return outcome;
}

}  // namespace

// Settles once how matches travel: kept for verdicts, bucketed by commonness, gathered for
// sorting, or sent straight on. Members initialise in the order the class declares them, so kind_
// must be declared before gather_, and gather_ before by_commonness_ and plain_. Commonness order
// without ranks, or with points shown, still gathers but uses no buckets.
ResultDelivery::ResultDelivery(const SearchRequest& request, const SearchQuery& query,
                               const WordList& list, SearchView& view)
    : request_(request),
      kind_(KindOf(request.mode)),
      view_(view),
      unscramble_(list.Text()),
      unscramble_text_(list.Text()),
      gather_(!kind_.verdicts && request.sort != SortOrder::List),
      by_commonness_(gather_ && request.sort == SortOrder::Common && !request.points &&
                     request.ranks != nullptr),
      plain_(!kind_.verdicts && !gather_ && !request.points),
      points_(query) {}

void ResultDelivery::AcceptOtherPlain(std::string_view word) {
  if (kind_.verdicts) {
    found_words_.emplace_back(word);
    return;
  }
  // A prepared structure answers with no progress points of its own; the
  // view still gets its events while millions of words are gathered.
  if (found_ % kWordsBetweenPauses == 0) Progress();
  if (by_commonness_) {
    // by_commonness_ is set only when ranks exist, so the pointer needs no check here. The class
    // is derived from the key, which saves a second lookup of the word.
    const std::uint32_t key = request_.ranks->KeyOf(word);
    Buckets().AddPlain(word, request_.ranks->ClassOfKey(key), key);
  } else if (gather_) {
    // Points are counted only where they are shown or ordered by.
    gathered_.Add(
        word, request_.points || request_.sort == SortOrder::Points ? points_(word) : std::nullopt);
  } else {
    // What is left is list order with points, which needs no gathering, so the word goes out at
    // once.
    view_.AppendScoredResult(word, points_(word));
  }
}

// Appends the bucketed words and empties the buckets, so a later call cannot deliver them again.
// Does nothing when no bucket was ever made.
void ResultDelivery::EndHigherClasses() {
  if (!by_class_) return;
  std::size_t n = 0;
  by_class_->Deliver(unscramble_, [&](std::string_view word) {
    if (++n % kWordsBetweenPauses == 0) view_.ProcessPendingEvents();
    view_.AppendResult(word);
  });
  by_class_->Clear();
}

std::size_t ResultDelivery::Finish() {
  if (kind_.verdicts) {
    // For a word check the count is of input words found, not of matches accepted, so it starts
    // afresh here; a word typed twice counts twice.
    found_ = 0;
    // The binary search below needs the words in order.
    std::sort(found_words_.begin(), found_words_.end());
    const auto in_list = [&](std::string_view word) {
      return std::binary_search(found_words_.begin(), found_words_.end(), word);
    };
    for (const std::string_view word : CheckedWords(request_.input)) {
      // A word typed in capitals is answered in the list's own spelling.
      const auto lower = LowerCaseOfCapitals(word);
      // The typed spelling wins; the lower-case one is tried and shown only when the list lacks
      // the word as typed.
      const bool as_typed = in_list(word);
      const bool found = as_typed || (lower && in_list(*lower));
      // May point into lower, which lives for this one iteration, so the view must copy what it
      // keeps.
      const std::string_view shown = found && !as_typed ? std::string_view(*lower) : word;
      if (kind_.bases)
        view_.AppendBaseForms(shown, found ? BaseFormsOf(shown) : std::vector<std::string>{});
      else
        view_.AppendVerdict(shown, found);
      found_ += found ? 1 : 0;
    }
  } else if (by_commonness_) {
    EndHigherClasses();  // what is held is all there is
  } else if (gather_) {
    std::vector<std::size_t> sorted;
    if (request_.sort == SortOrder::Common && request_.ranks != nullptr) {
      // With points shown, by commonness: the gathered words' own order.
      std::vector<std::uint64_t> ranked;
      std::vector<std::uint32_t> order;
      CommonnessOrder(
          gathered_.Size(), [&](std::size_t i) { return gathered_.Word(i); }, *request_.ranks,
          ranked, order);
      sorted.assign(order.begin(), order.end());
    } else {
      sorted = gathered_.Sorted(request_.sort);
    }
    for (std::size_t n = 0; n < sorted.size(); ++n) {
      if (n % kWordsBetweenPauses == kWordsBetweenPauses - 1) view_.ProcessPendingEvents();
      const std::size_t i = sorted[n];
      // Points may have been counted just for the ordering; they are shown only if the request
      // asks for them.
      if (request_.points)
        view_.AppendScoredResult(gathered_.Word(i), gathered_.Points(i));
      else
        view_.AppendResult(gathered_.Word(i));
    }
  }
  // Words already sent on in list order need none of the branches above, only this final count.
  view_.SetStatusText(0, FoundCountText(found_));
  return found_;
}

std::int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Zero takes the last form, like five: "0 wyrazów".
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
  // Negating after the cast to unsigned also handles the lowest 64-bit value, which has no
  // positive counterpart.
  std::uint64_t thousandths = negative ? 0 - static_cast<std::uint64_t>(milliseconds)
                                       : static_cast<std::uint64_t>(milliseconds);
  // unit is the power of ten that leaves 8 digits: 123456789 ms gives unit 10, rounds to 123456790
  // and prints as "123456,79". Below 100000000 unit stays 1 and nothing changes.
  std::uint64_t unit = 1;
  for (std::uint64_t rest = thousandths; rest >= 100'000'000; rest /= 10) unit *= 10;
  thousandths = (thousandths + unit / 2) / unit * unit;
  // 14 ms gives 19 / 10 = 1, and 15 ms gives 20 / 10 = 2, printed as "0,01" and "0,02".
  const std::uint64_t hundredths = (thousandths + 5) / 10;
  const std::uint64_t fraction = hundredths % 100;

  std::string text = "Czas: ";
  // A time that rounds to zero gets no minus: -4 ms prints "0,00".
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

std::string_view PathName(SearchPath path) {
  switch (path) {
    case SearchPath::Scan:
      return "scan";
    case SearchPath::Index:
      return "prepared index";
    case SearchPath::KindAnswer:
      return "own answer of the kind";
  }
  return "scan";
}

// Goes straight to the matcher, with no input check, so a caller that needs refusals must ask
// RefusalOf first.
std::size_t ScanWordList(const SearchRequest& request, const WordList& list, SearchView& view) {
  return FindWords(request, list, view, true).found;
}

std::size_t ScanWordList(SearchMode mode, std::string_view input, const WordList& list,
                         SearchView& view) {
  return ScanWordList(Request(mode, input), list, view);
}

SearchOutcome SearchWords(const SearchRequest& request, const WordList& list, SearchView& view) {
  return FindWords(request, list, view, false);
}

namespace {
// Collects a word check's verdicts in input order.
class VerdictView final : public SearchView {
 public:
  explicit VerdictView(std::vector<bool>& verdicts) : verdicts_(verdicts) {}
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view) override {}
  void AppendVerdict(std::string_view, bool found) override { verdicts_.push_back(found); }
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}

 private:
  std::vector<bool>& verdicts_;
};
}  // namespace

// Joins the words with spaces into one word check and pairs verdicts with words by position. That
// pairing holds only if each word comes back out of the joined input as exactly one checked word.
std::vector<bool> WordsInList(const std::vector<std::string>& words, const WordList& list) {
  std::vector<bool> verdicts;
  if (words.empty()) return verdicts;
  std::string input;
  for (const std::string& word : words) {
    if (!input.empty()) input += ' ';
    input += word;
  }
  SearchRequest request;
  request.mode = SearchMode::Check;
  request.input = input;
  VerdictView view(verdicts);
  SearchWords(request, list, view);
  // Keeps the result as long as words whatever the check answered; a missing verdict reads as not
  // found.
  verdicts.resize(words.size(), false);
  return verdicts;
}

void RunPatternSearch(std::string_view input, const WordList& list, SearchView& view,
                      const MillisecondClock& clock) {
  Run(Request(SearchMode::Pattern, input), list, view, clock);
}

void RunSearch(SearchMode mode, std::string_view input, const WordList& list, SearchView& view,
               const MillisecondClock& clock) {
  Run(Request(mode, input), list, view, clock);
}

std::optional<SearchOutcome> RunSearch(const SearchRequest& request, const WordList& list,
                                       SearchView& view, const MillisecondClock& clock) {
  return Run(request, list, view, clock);
}

}  // namespace literak
