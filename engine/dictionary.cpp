#include "dictionary.h"

#include <new>
#include <string>

#include "cp1250.h"
#include "error.h"
#include "scramble.h"
#include "stored_text.h"

using namespace cp1250::literals;

namespace literak {

std::string_view ResourceName(DictionaryKind kind) {
  return kind == DictionaryKind::Standard ? "slownik" : "scrabble";
}

void LoadDictionary(WordList& list, DictionaryKind kind, const ResourceSource& source,
                    const std::function<void()>& after_clear) {
  const std::string_view name = ResourceName(kind);
  const auto data = source.Find(name);
  if (!data) throw Error("Resource " + std::string(name) + " not found");
  // Taken as stored, a plain list's words would come out as garbage. The
  // first lines tell, and cost next to nothing to look at.
  if (ReadsAsPlainText(data->substr(0, 4096)))
    throw Error(
        std::string("Zasób "_cp1250) + std::string(name) +
        std::string(" to zwykła lista wyrazów, nie słownik programu; taką listę otwiera polecenie "
                    "„Własna lista...” w menu „Słownik”."_cp1250));
  std::unique_ptr<const PreparedList> prepared = source.Prepared(name);
  list.Clear();
  if (after_clear) after_clear();
  if (prepared) {
    list.TakePrepared(*data, std::move(prepared));
    return;
  }
  // Linked bytes live as long as the program: borrowed where they lie.
  try {
    list.Take(StoredText::Borrowed(*data));
  } catch (const std::bad_alloc&) {
    // The toolkit's own text for this failure.
    throw Error("Out of memory");
  }
}

}  // namespace literak
