#include "polish_order.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "cp1250.h"
#include "preparation_error.h"

namespace literak::prepare {
namespace {

std::unique_ptr<icu::Collator> PolishCollator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale("pl"), status));
  if (U_FAILURE(status))
    throw PreparationError(std::string("ICU has no collator for Polish: ") + u_errorName(status));
  // Without its Polish data ICU falls back to the root order, which puts "ą"
  // beside "a" instead of after every word of "a".
  const icu::Locale valid = collator->getLocale(ULOC_VALID_LOCALE, status);
  if (U_FAILURE(status) || std::string_view(valid.getLanguage()) != "pl")
    throw PreparationError("ICU has no collation data for Polish");
  collator->setStrength(icu::Collator::TERTIARY);
  return collator;
}

}  // namespace

void SortInPolishOrder(std::vector<std::string>& cp1250_words) {
  const auto collator = PolishCollator();

  // One sort key per word, all in one buffer: millions of words would
  // otherwise cost millions of small allocations.
  struct Entry {
    std::size_t key_offset;
    std::size_t key_length;
    std::size_t word;
  };
  std::string keys;
  std::vector<Entry> entries;
  entries.reserve(cp1250_words.size());
  icu::UnicodeString text;
  std::vector<std::uint8_t> key(64);
  for (std::size_t i = 0; i < cp1250_words.size(); ++i) {
    text.remove();
    for (char c : cp1250_words[i])
      text.append(static_cast<UChar32>(cp1250::ToUnicode(static_cast<std::uint8_t>(c))));
    auto length = collator->getSortKey(text, key.data(), static_cast<int32_t>(key.size()));
    if (static_cast<std::size_t>(length) > key.size()) {
      key.resize(static_cast<std::size_t>(length));
      length = collator->getSortKey(text, key.data(), length);
    }
    // The key ends with a NUL that no key has inside; it is left out.
    const std::size_t key_length = static_cast<std::size_t>(length) - 1;
    entries.push_back({keys.size(), key_length, i});
    keys.append(reinterpret_cast<const char*>(key.data()), key_length);
  }

  const std::string_view all_keys = keys;
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const int order = all_keys.substr(a.key_offset, a.key_length)
                          .compare(all_keys.substr(b.key_offset, b.key_length));
    if (order != 0) return order < 0;
    return cp1250_words[a.word] < cp1250_words[b.word];
  });

  std::vector<std::string> sorted;
  sorted.reserve(cp1250_words.size());
  for (const Entry& e : entries) sorted.push_back(std::move(cp1250_words[e.word]));
  cp1250_words = std::move(sorted);
}

}  // namespace literak::prepare
