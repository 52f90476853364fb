#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "batch_answer.h"
#include "cp1250.h"
#include "fixed_length_index.h"
#include "json_words.h"
#include "options.h"
#include "result_order.h"
#include "search_kinds.h"
#include "standard_output.h"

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
    return length > 0;
  }

 private:
  std::FILE* in_;
  bool after_cr_ = false;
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

// The words of an answer that is sorted or scored: gathered, sorted, and
// written with their points when asked.
std::string GatheredWords(std::vector<ScoredWord>& words, const Options& options) {
  SortResults(words, options.sort);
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
  return out;
}

// A word check's words and verdicts.
std::string Verdicts(const BatchAnswer& answer) {
  JsonWords json;
  json.StartList();
  for (const std::string& word : answer.checked) json.Append(word);
  std::string out = ",\"words\":[" + std::string(json.Text()) + "],\"found\":[";
  for (std::size_t i = 0; i < answer.in_list.size(); ++i) {
    if (i > 0) out += ',';
    out += answer.in_list[i] ? "true" : "false";
  }
  return out + "]";
}

}  // namespace

void RunBatch(const Options& options, const WordList& list, std::FILE* in) {
  const SearchMode mode = options.mode;
  const bool count_only = options.count_only;
  const bool verdicts = KindOf(mode).verdicts;
  BatchAnswerer answerer(mode, list, options.length);
  // Sorted or scored words are gathered first, as a single search gathers
  // them.
  const bool gathered = !verdicts && (options.points || options.sort != SortOrder::List);
  // The count comes before the words. A search that the index answers
  // counts in microseconds, so it counts first and then writes its words
  // as they come, in pieces: no answer needs a buffer as large as its
  // words. A root or ending search scans, which is done once; it gathers
  // its words as JSON text (not a JSON array, which would take several
  // times their size: a root search can find millions).
  const bool count_first = FixedLengthIndex::Serves(mode) && !gathered;
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  std::string line;
  std::size_t length = 0;
  InputLines lines(in);
  JsonWords words;
  std::vector<ScoredWord> scored;
  std::optional<ResultPoints> points;
  bool streaming = false;
  const std::function<void(std::string_view)> append = [&](std::string_view word) {
    if (gathered) {
      scored.push_back({std::string(word), (*points)(word)});
      return;
    }
    words.Append(word);
    if (streaming && words.Text().size() >= kPiece) {
      WriteOut(words.Text());
      words.HandedOn();
    }
  };
  while (lines.Next(line, length)) {
    if (length > kMaxLineBytes) {
      Json refused;
      refused["input"] = WholeCharacters(line);
      refused["mode"] = ModeName(mode);
      refused["error"] = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes (" +
                         std::to_string(length) + " bytes); it was not searched";
      WriteOut(Dump(refused) + '\n');
      FlushOut();
      continue;
    }
    words.StartList();
    scored.clear();
    // Points are counted on the line's own tiles; a line that is no rack
    // is refused before any word is found.
    points.emplace(mode, cp1250::FromUtf8(line).bytes);
    const bool searching_now = !count_only && !count_first;
    const BatchAnswer answer = answerer.Answer(line, searching_now ? append : nullptr);
    Json head;
    head["input"] = line;
    head["mode"] = ModeName(mode);
    if (!answer.error.empty()) {
      head["error"] = answer.error;
    } else {
      head["count"] = answer.count;
    }
    std::string out = Dump(head);
    if (answer.error.empty() && !count_only) {
      out.pop_back();  // the object's closing brace
      if (verdicts) {
        out += Verdicts(answer);
      } else if (gathered) {
        out += GatheredWords(scored, options);
      } else {
        out += ",\"words\":[";
        WriteOut(out);
        if (count_first) {
          streaming = true;
          answerer.Answer(line, append);
          streaming = false;
        }
        WriteOut(words.Text());
        out = "]";
      }
      out += '}';
    }
    out += '\n';
    WriteOut(out);
    FlushOut();
  }
}

}  // namespace literak::find
