#include "dictionary.h"

#include <new>
#include <string>

#include "error.h"
#include "loading.h"

namespace literak {

std::string_view ResourceName(DictionaryKind kind) {
  return kind == DictionaryKind::Standard ? "slownik" : "scrabble";
}

void LoadDictionary(WordList& list, DictionaryKind kind, const ResourceSource& source,
                    const std::function<void()>& after_clear) {
  const std::string_view name = ResourceName(kind);
  const auto data = source.Find(name);
  if (!data) throw Error("Resource " + std::string(name) + " not found");
  list.Clear();
  if (after_clear) after_clear();
  try {
    list.Take(LoadLinked(*data));
  } catch (const std::bad_alloc&) {
    // The toolkit's own text for this failure.
    throw Error("Out of memory");
  }
}

}  // namespace literak
