// "Do schowka": the found words on the clipboard as plain text.
//
// The clipboard holds Unicode text here, so the word-list text is converted
// from Windows-1250 on the way; its CR LF line ends stay as they are. More
// than 2000 words are refused with an information box, and an empty list
// puts nothing there: in both cases the clipboard keeps what it held.
#pragma once

#include <cstddef>

#include "ResultList.h"

namespace literak {

inline constexpr std::size_t kClipboardWordLimit = 2000;

void CopyWordListToClipboard(const TResultList& words, bool with_notes = false);

}  // namespace literak
