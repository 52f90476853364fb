// The two built-in dictionaries and how they are loaded into the WordList.
//
// The engine does not know where the data live: it asks a ResourceSource by
// name. The program gives it the data library's lists, each with its
// prepared index, both used in place; tests give it small fixtures, without
// an index, which are borrowed where they lie and get their index from
// whoever loads them (index/include/background_index.h), as own lists do.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "word_list.h"

namespace literak {

enum class DictionaryKind { Standard, Extended };

// "slownik" for Standard, "scrabble" for Extended.
std::string_view ResourceName(DictionaryKind kind);

class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  // The bytes of the resource called `name` (compared without regard to
  // case), which stay valid for the life of the program; nothing if absent.
  virtual std::optional<std::string_view> Find(std::string_view name) const = 0;
  // The prepared index of the resource called `name`, checked against its
  // bytes; nothing when it has none, and the list is then split as any
  // other. A source whose index does not fit its list throws Error.
  virtual std::unique_ptr<const PreparedList> Prepared(std::string_view) const { return nullptr; }
};

// Replaces the contents of `list` with the lines of the dictionary of `kind`.
// Throws Error("Resource <name> not found") before touching the list when the
// source has no such resource, an Error that points to the own-list command
// when the resource is a plain word list rather than a stored one, and
// Error("Out of memory") when there is no memory for the lines; the list is
// then empty. The source's Error for a damaged index passes on before the
// list is touched. A resource with a prepared index is taken where it lies
// (WordList::TakePrepared), with nothing copied. `after_clear` runs between
// emptying the list and filling it (the window shows its wait text there).
void LoadDictionary(WordList& list, DictionaryKind kind, const ResourceSource& source,
                    const std::function<void()>& after_clear = {});

}  // namespace literak
