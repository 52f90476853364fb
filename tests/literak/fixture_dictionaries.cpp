/*
 * Keeps dictionaries in memory under lower-cased names, so that storing and finding agree whatever
 * the case of ASCII letters; storing a name again replaces its text.
 */
#include "fixture_dictionaries.h"

#include <algorithm>

#include "cp1250.h"
#include "scramble.h"

namespace literak::testing {

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

void FixtureDictionaries::Add(const std::string& name, const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += UnscrambleWord(cp1250::FromUtf8(word).bytes) + "\n";
  data_[Lower(name)] = std::move(text);
}

void FixtureDictionaries::AddBytes(const std::string& name, const std::string& bytes) {
  data_[Lower(name)] = bytes;
}

std::optional<std::string_view> FixtureDictionaries::Find(std::string_view name) const {
  const auto it = data_.find(Lower(name));
  if (it == data_.end()) return std::nullopt;
  // The view points into the map's own string, so it holds only until that name is stored again or
  // the object is destroyed.
  return std::string_view(it->second);
}

}  // namespace literak::testing
