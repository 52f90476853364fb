#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "batch_answer.h"
#include "commonness.h"
#include "cp1250.h"
#include "json_words.h"
#include "options.h"
#include "ordered_answers.h"
#include "result_order.h"
#include "search_kinds.h"
#include "standard_output.h"
#include "word_forms_search.h"

namespace literak::find {
namespace {

using Json = nlohmann::ordered_json;  // keys in the order written

// Invalid UTF-8 in an input that is echoed becomes U+FFFD; the "error"
// says where it was.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The longest input line searched; a longer one is answered with an error.
// Only this much of a line is ever held, so memory stays bounded whatever
// the input.
constexpr std::size_t kMaxLineBytes = std::size_t{64} << 10;

// The most threads that answer a batch's lines: the answers are written by
// one, which more than a few outrun.
constexpr std::size_t kMostWorkers = 4;

// The input lines of `in`. CR LF, CR and LF each end a line, as in own
// lists; an LF that follows a CR is skipped when it arrives, so that the
// answer to a line ended by CR never waits for the next byte.
class InputLines {
 public:
  explicit InputLines(std::FILE* in) : in_(in) {}

  // Reads the next line into `line` (its first kMaxLineBytes bytes at most)
  // and its whole length into `length`; false at the end of the input. The
  // last line counts also without a break.
  bool Next(std::string& line, std::size_t& length) {
    bool more = Read(line, length);
    // A byte-order mark that starts the input is dropped, as an own list's
    // is: an editor or a Windows program may write one.
    if (std::exchange(first_, false) && line.starts_with(kByteOrderMark)) {
      line.erase(0, kByteOrderMark.size());
      length -= kByteOrderMark.size();
      more = length > 0 || !at_end_;  // a mark alone is no line
    }
    return more;
  }

 private:
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  bool Read(std::string& line, std::size_t& length) {
    line.clear();
    length = 0;
    errno = 0;
    for (int c; (c = std::getc(in_)) != EOF;) {
      const bool after_cr = std::exchange(after_cr_, false);
      if (c == '\n' && after_cr) continue;
      if (c == '\n') return true;
      if (c == '\r') {
        after_cr_ = true;
        return true;
      }
      if (length++ < kMaxLineBytes) line += static_cast<char>(c);
    }
    if (std::ferror(in_))
      throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(),
                              "cannot read standard input");
    at_end_ = true;
    return length > 0;
  }

  std::FILE* in_;
  bool after_cr_ = false;
  bool first_ = true;
  bool at_end_ = false;  // the last line read ended with the input, not a break
};

// The start of a line cut at kMaxLineBytes, without a character cut in two.
std::string WholeCharacters(std::string start) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(start[i]); };
  std::size_t lead = start.size();
  for (int k = 0; k < 3 && lead > 0 && (byte(lead - 1) & 0xC0) == 0x80; ++k) --lead;
  if (lead == 0 || byte(lead - 1) < 0xC0) return start;
  --lead;
  const std::size_t length = byte(lead) >= 0xF0 ? 4 : byte(lead) >= 0xE0 ? 3 : 2;
  if (lead + length > start.size()) start.resize(lead);
  return start;
}

// `"base":[["kot"],[],…]`: each word's base forms, in the words' order.
std::string BaseLists(const std::vector<std::string_view>& words) {
  std::string out = ",\"base\":[";
  JsonWords json;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += ',';
    json.StartList();
    for (const std::string& base : BaseFormsOf(words[i])) json.Append(base);
    out += '[';
    out += json.Text();
    out += ']';
  }
  return out + "]";
}

// The words of an answer that is sorted, scored or given with base forms:
// gathered, sorted, and written with their points and base forms when asked.
std::string GatheredWords(std::vector<ScoredWord>& words, const Options& options) {
  SortResults(words, options.sort, &BuiltInRanks());
  JsonWords json;
  json.StartList();
  for (const ScoredWord& word : words) json.Append(word.word);
  std::string out = ",\"words\":[" + std::string(json.Text()) + "]";
  if (options.points) {
    out += ",\"points\":[";
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i > 0) out += ',';
      out += words[i].points ? std::to_string(*words[i].points) : "null";
    }
    out += ']';
  }
  if (options.base) {
    std::vector<std::string_view> plain;
    for (const ScoredWord& word : words) plain.push_back(word.word);
    out += BaseLists(plain);
  }
  return out;
}

// A word check's words and verdicts.
std::string Verdicts(const BatchAnswer& answer, bool bases) {
  JsonWords json;
  json.StartList();
  for (const std::string& word : answer.checked) json.Append(word);
  std::string out = ",\"words\":[" + std::string(json.Text()) + "],\"found\":[";
  for (std::size_t i = 0; i < answer.in_list.size(); ++i) {
    if (i > 0) out += ',';
    out += answer.in_list[i] ? "true" : "false";
  }
  out += "]";
  // A base search names each word's base forms beside its verdict.
  if (bases) out += BaseLists({answer.checked.begin(), answer.checked.end()});
  return out;
}

// Answers one line at a time, the whole answer as one line of JSON text.
// Each thread of a batch has its own: the buffers are reused from line to
// line.
class LineAnswerer {
 public:
  LineAnswerer(const Options& options, const WordList& list)
      : options_(options),
        verdicts_(KindOf(options.mode).verdicts),
        // A noted kind's words come in the answer's own order.
        noted_(KindOf(options.mode).noted),
        // Words by commonness alone come in that order from the entry
        // point, which reads a built-in list's classes from its index.
        common_(OrdersByCommonnessAlone(options)),
        // Sorted or scored words are gathered first, as a single search
        // gathers them.
        gathered_(!verdicts_ && !noted_ && !common_ &&
                  (options.points || options.base || options.sort != SortOrder::List)),
        answerer_(options.mode, list, options.length, options.vulgar,
                  common_ ? &BuiltInRanks() : nullptr) {}

  // Writes the answer into `out`, replacing what it held (its memory is
  // used again).
  void Answer(const std::string& line, std::size_t length, std::string& out) {
    const SearchMode mode = options_.mode;
    if (length > kMaxLineBytes) {
      Json refused;
      refused["input"] = WholeCharacters(line);
      refused["mode"] = ModeName(mode);
      refused["error"] = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes (" +
                         std::to_string(length) + " bytes); it was not searched";
      out.assign(Dump(refused));
      out += '\n';
      return;
    }
    // The words are written into `out` itself, and the head goes in front
    // of them once the count is known: a worker holds no second copy of a
    // long answer.
    words_.StartList(std::move(out));
    scored_.clear();
    // Gathered words carry their points, counted on the line's own tiles;
    // a line that is no rack is refused before any word is found.
    if (gathered_) points_.emplace(mode, cp1250::FromUtf8(line).bytes);
    // The words are gathered whole, as JSON text (a JSON array would take
    // several times their size: a root search can find millions), since
    // the count comes before them.
    const std::function<void(std::string_view)> append = [&](std::string_view word) {
      if (gathered_)
        scored_.push_back({std::string(word), options_.points || options_.sort == SortOrder::Points
                                                  ? (*points_)(word)
                                                  : std::nullopt});
      else
        words_.Append(word);
    };
    const BatchAnswer answer = answerer_.Answer(line, options_.count_only ? nullptr : append);
    Json head;
    head["input"] = line;
    head["mode"] = ModeName(mode);
    if (!answer.error.empty()) {
      head["error"] = answer.error;
    } else {
      head["count"] = answer.count;
      if (!answer.answer_note.empty()) head["note"] = cp1250::ToUtf8(answer.answer_note);
    }
    std::string text = Dump(head);
    out = words_.TakeText();
    if (answer.error.empty() && !options_.count_only) {
      text.pop_back();  // the object's closing brace
      if (verdicts_) {
        text += Verdicts(answer, KindOf(mode).bases);
      } else if (gathered_) {
        text += GatheredWords(scored_, options_);
      } else {
        text += ",\"words\":[";
        out.insert(0, text);
        out += ']';
        if (noted_) AppendNotes(answer.notes, out);
        out += "}\n";
        return;
      }
      text += '}';
    }
    out.assign(text);
    out += '\n';
  }

 private:
  // `,"relations":[…]`: each word's note, beside the words.
  void AppendNotes(const std::vector<std::string>& notes, std::string& out) {
    notes_.StartList();
    for (const std::string& note : notes) notes_.Append(note);
    out += ",\"relations\":[";
    out += notes_.Text();
    out += ']';
  }

  const Options& options_;
  const bool verdicts_;
  const bool noted_;
  const bool common_;
  const bool gathered_;
  BatchAnswerer answerer_;
  JsonWords words_;
  JsonWords notes_;
  std::vector<ScoredWord> scored_;
  std::optional<ResultPoints> points_;
};

void WriteAnswer(const std::string& text) {
  WriteOut(text);
  FlushOut();
}

// How many threads answer the lines. A list with prepared answers (a
// built-in one) answers every line from them, so a batch of words takes the
// machine's cores. A count is answered in microseconds, and an own list is
// scanned until its index, built meanwhile on a thread of its own, is
// there: both stay on one thread.
std::size_t Workers(const Options& options, const WordList& list) {
  if (options.count_only || list.Prepared() == nullptr) return 1;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
}

}  // namespace

bool OrdersByCommonnessAlone(const Options& options) {
  const SearchKind& kind = KindOf(options.mode);
  return !kind.verdicts && !kind.noted && !options.points && !options.base &&
         options.sort == SortOrder::Common;
}

void RunBatch(const Options& options, const WordList& list, std::FILE* in) {
  std::string line;
  std::size_t length = 0;
  InputLines lines(in);
  const std::size_t workers = Workers(options, list);
  if (workers == 1) {
    LineAnswerer answerer(options, list);
    std::string text;
    while (lines.Next(line, length)) {
      answerer.Answer(line, length, text);
      WriteAnswer(text);
    }
    return;
  }
  std::vector<std::unique_ptr<LineAnswerer>> answerers;
  for (std::size_t w = 0; w < workers; ++w)
    answerers.push_back(std::make_unique<LineAnswerer>(options, list));
  OrderedAnswers answers(
      workers,
      [&](std::size_t worker, const std::string& text, std::size_t whole, std::string& answer) {
        answerers[worker]->Answer(text, whole, answer);
      },
      WriteAnswer);
  try {
    while (lines.Next(line, length)) answers.Add(line, length);
  } catch (...) {
    // The lines read before the input failed are still answered.
    try {
      answers.Finish();
    } catch (...) {
    }
    throw;
  }
  answers.Finish();
}

}  // namespace literak::find
