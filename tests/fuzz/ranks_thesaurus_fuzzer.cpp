// The readers of the prepared ranks and thesaurus on damaged bytes: Open
// either refuses them or gives an object whose every lookup stays inside
// them (AddressSanitizer ends the run at a stray read) and keeps its word.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "thesaurus.h"
#include "word_ranks.h"

namespace {

// The words asked for: a few fixed ones and slices of the input itself.
template <class Visit>
void ForEachProbe(std::string_view bytes, Visit&& visit) {
  for (const char* word : {"nie", "kot", "Kot", "a", "", "kot domowy"})
    visit(std::string_view(word));
  for (std::size_t at = 0; at + 4 <= bytes.size() && at < 256; at += 5)
    visit(bytes.substr(at, 1 + bytes[at] % 12));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The file is copied so that its end is where AddressSanitizer sees it.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string problem;
  if (const auto ranks = literak::WordRanks::Open(bytes, problem)) {
    ForEachProbe(bytes, [&](std::string_view word) {
      const std::uint32_t key = ranks->KeyOf(word);
      FUZZ_CHECK(key <= ranks->OtherKey());
      FUZZ_CHECK((ranks->RankOf(word).has_value()) ==
                 (ranks->TierOf(word) == literak::CommonnessTier::Ranked));
    });
  }
  if (const auto thesaurus = literak::Thesaurus::Open(bytes, problem)) {
    ForEachProbe(bytes, [&](std::string_view word) {
      const auto term = thesaurus->FindHeadword(word);
      if (!term) return;
      FUZZ_CHECK(thesaurus->Term(*term) == word);
      std::size_t related = 0;
      thesaurus->ForEachRelated(*term, [&](const literak::RelatedWord& r) {
        ++related;
        FUZZ_CHECK(r.word.size() <= bytes.size());
      });
      FUZZ_CHECK(related <= bytes.size());
    });
  }
  return 0;
}
