#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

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

// Reads the next line of `in` without its LF; false at the end of the
// input. The last line counts also without a break.
bool ReadLine(std::FILE* in, std::string& line) {
  line.clear();
  errno = 0;
  for (int c; (c = std::getc(in)) != EOF;) {
    if (c == '\n') return true;
    line += static_cast<char>(c);
  }
  if (std::ferror(in))
    throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(),
                            "cannot read standard input");
  return !line.empty();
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
  while (ReadLine(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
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
