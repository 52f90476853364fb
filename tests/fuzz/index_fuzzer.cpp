// A damaged prepared index beside its list, and a damaged class table
// beside the index: the readers must refuse them or answer every kind of
// search with lines of the list, in list order and by commonness, never
// reading outside the list, the index or the table (AddressSanitizer ends
// the run at a stray read).
//
// The input patches the valid index of a fixed list: after a first byte
// (whether the header's checksum is made to fit again, so that the damage
// gets past the cheap check), records of a 32-bit offset and a 32-bit value
// written there; then the input of the searches; then records that patch
// the list's class table in the same way. An empty input is the valid
// index and table.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "commonness_classes.h"
#include "fuzz_check.h"
#include "prepared_format.h"
#include "prepared_index.h"
#include "prepared_index_builder.h"
#include "ranks_thesaurus_preparation.h"
#include "scramble.h"
#include "search_kinds.h"
#include "search_run.h"
#include "search_view.h"
#include "word_list.h"
#include "word_ranks.h"

namespace {

// Lines of every shape the index keeps apart: short and long words (past the
// columns), a rare byte (its lines kept as numbers), repeats, an empty line,
// and one length whose words lie more than 64 KiB apart (wide starts).
const std::string& StoredList() {
  static const std::string text = [] {
    std::string plain;
    const auto add = [&](const std::string& word) { plain += word + "\n"; };
    add(std::string(9, 'w'));
    for (int i = 0; i < 300; ++i) {
      add("kot" + std::to_string(i));
      add(i % 2 ? "ala" : "\xB9\xEA" + std::to_string(i % 7));
      if (i % 40 == 0) add("qx" + std::to_string(i));
    }
    add("");
    for (int i = 0; i < 1000; ++i) add(std::string(66, static_cast<char>('a' + i % 26)));
    add(std::string(9, 'w'));
    std::string stored;
    std::size_t start = 0;
    for (std::size_t end = plain.find('\n'); end != std::string::npos;
         start = end + 1, end = plain.find('\n', start))
      stored += literak::UnscrambleWord(plain.substr(start, end - start)) + "\n";
    return stored;
  }();
  return text;
}

const std::string& ValidIndex() {
  static const std::string index = [] {
    literak::WordList list;
    list.Take(literak::StoredText::Borrowed(StoredList()));
    return literak::BuildPreparedIndex(list);
  }();
  return index;
}

// Ranks of some of the list's words, prepared as the real ones are, so
// that the valid table holds every class: ranked base forms and other
// forms, seen base forms and other forms, and the rest.
const literak::WordRanks& Ranks() {
  static const std::string file = [] {
    std::string common = "[\"ala\"";
    std::string seen;
    std::vector<std::string> listed = {"ala"};
    std::vector<std::string> bases;
    for (int i = 0; i < 300; ++i) {
      const std::string word = "kot" + std::to_string(i);
      listed.push_back(word);
      if (i % 7 == 0) common += ",\"" + word + "\"";
      if (i % 3 == 0) seen += word + "\n";
      if (i % 5 == 0) bases.push_back(word);
    }
    seen += std::string(66, 'c') + "\n";
    listed.push_back(std::string(66, 'c'));
    literak::prepare::RanksReport report;
    return literak::prepare::PrepareRanks(common + "]", seen, listed, bases, report);
  }();
  static const literak::WordRanks ranks = [] {
    std::string problem;
    const auto opened = literak::WordRanks::Open(file, problem);
    FUZZ_CHECK(opened.has_value());
    return *opened;
  }();
  return ranks;
}

const std::string& ValidClasses() {
  static const std::string classes = [] {
    literak::WordList list;
    list.Take(literak::StoredText::Borrowed(StoredList()));
    return literak::BuildCommonnessClasses(list, Ranks());
  }();
  return classes;
}

// Writes the input's records of a 32-bit offset and value into `bytes`.
void Patch(FuzzedDataProvider& in, std::string& bytes) {
  for (int patches = in.ConsumeIntegralInRange(0, 8); patches > 0 && !bytes.empty(); --patches) {
    const auto at = in.ConsumeIntegral<std::uint32_t>() % bytes.size();
    const auto value = in.ConsumeIntegral<std::uint32_t>();
    std::memcpy(bytes.data() + at, &value, std::min<std::size_t>(4, bytes.size() - at));
  }
}

void Reseal(std::string& index) {
  if (index.size() < sizeof(literak::prepared::Header)) return;
  literak::prepared::Header header;
  std::memcpy(&header, index.data(), sizeof header);
  header.header_checksum = literak::prepared::ListChecksum(
      {index.data(), offsetof(literak::prepared::Header, header_checksum)});
  std::memcpy(index.data(), &header, sizeof header);
}

// Checks that every word handed over could have come from the list.
class BoundedView : public literak::SearchView {
 public:
  explicit BoundedView(bool words) : words_(words) {}
  void SetStatusText(int, std::string_view) override {}
  void AppendResult(std::string_view word) override {
    FUZZ_CHECK(word.size() <= StoredList().size());
    ++appended;
  }
  bool WantsWords() const override { return words_; }
  void AppendUncounted(std::size_t words) override { appended += words; }
  void ShowWarning(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
  std::size_t appended = 0;

 private:
  bool words_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::string index = ValidIndex();
  const bool reseal = in.ConsumeIntegral<std::uint8_t>() % 8 != 0;
  Patch(in, index);
  if (in.ConsumeBool()) index.resize(in.ConsumeIntegralInRange<std::size_t>(0, index.size()));
  if (reseal) Reseal(index);
  const bool damaged_index = index != ValidIndex();
  const std::string input = in.ConsumeRandomLengthString(24);
  std::string class_bytes = ValidClasses();
  Patch(in, class_bytes);
  if (in.ConsumeBool())
    class_bytes.resize(in.ConsumeIntegralInRange<std::size_t>(0, class_bytes.size()));

  std::string problem;
  auto prepared = literak::PreparedIndex::Open(index, StoredList(), problem);
  if (!prepared) {
    FUZZ_CHECK(!problem.empty());
    return 0;
  }
  // The table is copied so that its end is where AddressSanitizer sees it.
  const auto classes = literak::CommonnessClasses::Open(class_bytes, problem);
  const bool taken = classes && prepared->TakeClasses(*classes, Ranks().Bytes(), problem);
  // The valid table fits the sound index.
  if (!damaged_index && class_bytes == ValidClasses()) FUZZ_CHECK(taken);
  literak::WordList list;
  list.TakePrepared(StoredList(), std::move(prepared));
  const std::string_view text = list.Text();
  for (std::size_t i = 0; i < list.Count(); i += 1 + i / 8) {
    const std::string_view line = list.Line(i);
    FUZZ_CHECK(line.data() >= text.data() &&
               line.data() + line.size() <= text.data() + text.size());
  }
  for (const literak::SearchKind& kind : literak::SearchKinds()) {
    literak::SearchRequest request;
    request.mode = kind.mode;
    request.input = input;
    for (const bool words : {true, false}) {
      std::size_t found[2] = {0, 0};
      for (const bool by_commonness : {false, true}) {
        request.sort = by_commonness ? literak::SortOrder::Common : literak::SortOrder::List;
        request.ranks = by_commonness ? &Ranks() : nullptr;
        BoundedView view(words);
        const literak::SearchOutcome outcome = literak::SearchWords(request, list, view);
        // A word check counts the input's words, which may repeat.
        if (!kind.verdicts) FUZZ_CHECK(outcome.found <= list.Count() + 1);
        found[by_commonness] = outcome.found;
      }
      // Whatever the table says, the order by commonness finds what list
      // order finds, through a sound index.
      if (!damaged_index) FUZZ_CHECK(found[0] == found[1]);
    }
  }
  return 0;
}
