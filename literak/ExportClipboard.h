// "Do schowka": the found words on the clipboard as plain text.
//
// The clipboard holds Unicode text with LF line ends, as Linux programs
// paste it. More
// than 2000 words are refused with an information box, and an empty list
// puts nothing there: in both cases the clipboard keeps what it held.
#pragma once

#include <cstddef>

#include "ResultList.h"

namespace literak {

inline constexpr std::size_t kClipboardWordLimit = 2000;

void CopyWordListToClipboard(const TResultList& words, bool with_notes = false);

}  // namespace literak
