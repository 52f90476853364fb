#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "batch_answer.h"
#include "cp1250.h"
#include "fixed_length_index.h"
#include "json_words.h"
#include "options.h"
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

}  // namespace

void RunBatch(SearchMode mode, bool count_only, const WordList& list, std::FILE* in) {
  BatchAnswerer answerer(mode, list);
  // The count comes before the words. A search that the index answers
  // counts in microseconds, so it counts first and then writes its words
  // as they come, in pieces: no answer needs a buffer as large as its
  // words. A root or ending search scans, which is done once; it gathers
  // its words as JSON text (not a JSON array, which would take several
  // times their size: a root search can find millions).
  const bool count_first = FixedLengthIndex::Serves(mode);
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  std::string line;
  JsonWords words;
  bool streaming = false;
  const std::function<void(std::string_view)> append = [&](std::string_view word) {
    words.Append(word);
    if (streaming && words.Text().size() >= kPiece) {
      WriteOut(words.Text());
      words.HandedOn();
    }
  };
  while (ReadLine(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    words.StartList();
    const BatchAnswer answer = answerer.Answer(line, count_only || count_first ? nullptr : append);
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
      out += ",\"words\":[";
      WriteOut(out);
      if (count_first) {
        streaming = true;
        answerer.Answer(line, append);
        streaming = false;
      }
      WriteOut(words.Text());
      out = "]}";
    }
    out += '\n';
    WriteOut(out);
    FlushOut();
  }
}

}  // namespace literak::find
