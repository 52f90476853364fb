#include "ExportText.h"

namespace literak {

std::string WordListText(const TResultList& words) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < words.Count(); ++i) size += words.Word(i).size() + 2;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < words.Count(); ++i) {
    text += words.Word(i);
    text += "\r\n";
  }
  return text;
}

}  // namespace literak
