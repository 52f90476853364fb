/*
 * Answers searches by meaning, either a single one or a batch of lines. Both entries build the
 * same options and the same list check, parse the clue against the built-in thesaurus and pass the
 * query to FindMeaning; they differ in how they write the answer. A single search prints
 * tab-separated text, a count or benchmark timings, while a batch writes one JSON object a line.
 * Clues go in as Windows-1250, and the engine's texts are turned into UTF-8 on the way out.
 */
#include "meaning_answer.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "commonness.h"
#include "cp1250.h"
#include "encoding_problem.h"
#include "meaning_search.h"
#include "search_run.h"
#include "search_view.h"
#include "standard_output.h"
#include "word_forms_search.h"

namespace literak::find {
namespace {

// The list's own word check, through the search entry point, answers
// which words it holds.
InList InListOf(const WordList& list) {
  // The function holds a reference to the list, not a copy, so the list must outlive every search
  // that uses it.
  return [&list](const std::vector<std::string>& words) { return WordsInList(words, list); };
}

// The base forms of an inflected clue, through the built-in word forms (a
// word's bases through the extended list, which holds every form), so that
// "kotem" asks the thesaurus for "kot". Without the data, none: a clue is
// looked up as typed and in lower case.
ClueBases ClueBaseForms() {
  return [](std::string_view word) { return BaseFormsOf(word); };
}

// The ranks are set whatever --sort says, because a search by meaning goes by group and commonness
// and has no other order.
MeaningOptions OptionsOf(const Options& options) {
  MeaningOptions meaning;
  meaning.length = options.length;
  meaning.vulgar = options.vulgar;
  meaning.ranks = &BuiltInRanks();
  meaning.base_forms = ClueBaseForms();
  return meaning;
}

using Json = nlohmann::ordered_json;

std::string Utf8(std::string_view cp1250_text) { return cp1250::ToUtf8(cp1250_text); }

}  // namespace

int RunMeaning(const Options& options, const std::string& input_cp1250, const WordList& list) {
  const Thesaurus& thesaurus = BuiltInThesaurus();
  MeaningQuery query;
  // A returned refusal ends the search with status 1; without one, `query` is filled and ready for
  // FindMeaning.
  if (const auto refusal = ParseMeaningInput(input_cp1250, thesaurus, query)) {
    std::fprintf(stderr, "literak-find: %s\n", Utf8(refusal->text).c_str());
    return 1;
  }
  const MeaningOptions meaning = OptionsOf(options);
  const InList in_list = InListOf(list);
  const MeaningAnswer answer = FindMeaning(query, thesaurus, meaning, in_list);
  if (options.bench_runs > 0) {
    std::vector<double> ms;
    for (int i = 0; i < options.bench_runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const MeaningAnswer again = FindMeaning(query, thesaurus, meaning, in_list);
      const auto end = std::chrono::steady_clock::now();
      ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      // Each timed run must find as many words as the untimed one above; a different count ends
      // the benchmark with status 2 before any timing is printed.
      if (again.words.size() != answer.words.size()) return 2;
    }
    std::sort(ms.begin(), ms.end());
    char line[160];
    // The sorted times are never empty here, as bench_runs is above 0. The median is the element
    // at size / 2: the third of five runs, and also the third of four.
    std::snprintf(line, sizeof line,
                  "found %zu; meaning: fastest %.3f ms, median %.3f ms (%d runs)\n",
                  answer.words.size(), ms.front(), ms[ms.size() / 2], options.bench_runs);
    WriteOut(line);
    FlushOut();
    return 0;
  }
  if (!options.count_only) {
    std::string out;
    for (const MeaningWord& word : answer.words) {
      cp1250::AppendUtf8(out, word.word);
      out += '\t';
      cp1250::AppendUtf8(out, RelationGroupName(word.relation));
      out += '\n';
    }
    WriteOut(out);
  } else {
    WriteOut(std::to_string(answer.words.size()) + "\n");
  }
  // The words go out before the note and the count are written to standard error, so that the
  // count speaks of words already delivered.
  FlushOut();
  if (!answer.clue_known) std::fprintf(stderr, "%s\n", Utf8(UnknownClueNote()).c_str());
  std::fprintf(stderr, "%s\n", Utf8(FoundCountText(answer.words.size())).c_str());
  return 0;
}

void RunMeaningBatch(const Options& options, const WordList& list, std::FILE* in) {
  const Thesaurus& thesaurus = BuiltInThesaurus();
  const MeaningOptions meaning = OptionsOf(options);
  const InList in_list = InListOf(list);
  // As the other searches' batch: only this much of a line is held, and a
  // longer line is answered with an error.
  constexpr std::size_t kMaxLineBytes = std::size_t{64} << 10;
  std::string line;
  // `c` carries the end of input from one line to the next: a last line without a line break is
  // still answered, and then the loop stops.
  for (int c = 0; c != EOF;) {
    line.clear();
    std::size_t length = 0;
    bool any = false;
    while ((c = std::getc(in)) != EOF && c != '\n') {
      any = true;
      // `length` counts every byte while `line` stops growing at 65,536, so memory stays bounded
      // and the error can still give the full length.
      if (length++ < kMaxLineBytes) line += static_cast<char>(c);
    }
    // `any` tells an empty line, which gets an answer, from the end of input, which does not:
    // "kot" and a line break give one answer, not two.
    if (!any && c == EOF) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Json json;
    json["input"] = line;
    json["mode"] = "meaning";
    const auto encoded = cp1250::FromUtf8(line);
    MeaningQuery query;
    std::optional<InputRefusal> refusal;
    // Length is tested first, so a line cut at the limit is neither searched nor blamed for a
    // character that the cut split.
    if (length > kMaxLineBytes) {
      json["error"] = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes (" +
                      std::to_string(length) + " bytes); it was not searched";
    } else if (auto problem = EncodingProblem(encoded, "the line")) {
      json["error"] = *problem;
    } else if ((refusal = ParseMeaningInput(encoded.bytes, thesaurus, query))) {
      json["error"] = Utf8(refusal->text);
    } else {
      const MeaningAnswer answer = FindMeaning(query, thesaurus, meaning, in_list);
      json["count"] = answer.words.size();
      if (!answer.clue_known) json["note"] = Utf8(UnknownClueNote());
      if (!options.count_only) {
        // The two arrays run in parallel: relations[i] is the group of words[i].
        Json words = Json::array();
        Json relations = Json::array();
        for (const MeaningWord& word : answer.words) {
          words.push_back(Utf8(word.word));
          relations.push_back(Utf8(RelationGroupName(word.relation)));
        }
        json["words"] = std::move(words);
        json["relations"] = std::move(relations);
      }
    }
    // "input" repeats the line as it was read, perhaps with invalid UTF-8, on which a strict dump
    // would throw; `replace` writes a substitute character instead and the batch goes on.
    WriteOut(json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
    // Flushing after each line lets a program that sends one line and waits for its answer go on.
    FlushOut();
  }
}

}  // namespace literak::find
