// Small dictionaries for the window tests, in the stored form, found by name
// like the built-in ones.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dictionary.h"

namespace literak::testing {

class FixtureDictionaries : public ResourceSource {
 public:
  // Stores `words` (UTF-8) under `name`, scrambled, one a line.
  void Add(const std::string& name, const std::vector<std::string>& words);
  // Puts `bytes` under `name` as they are: a plain list where a stored one
  // belongs.
  void AddBytes(const std::string& name, const std::string& bytes);
  std::optional<std::string_view> Find(std::string_view name) const override;

 private:
  std::map<std::string, std::string> data_;
};

}  // namespace literak::testing
