// The word-list text: the one form in which the found words leave Literak,
// on the clipboard and in a file. Each word's Windows-1250 bytes followed by
// CR LF, the last word too; nothing else (no header, no count, no byte-order
// mark). An empty list gives an empty text.
#pragma once

#include <string>

#include "ResultList.h"

namespace literak {

std::string WordListText(const TResultList& words);

}  // namespace literak
