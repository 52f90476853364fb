// A look at a dictionary file given by path: in a stored word list every
// byte of a word is a letter or a sign, scrambled with key bytes that keep
// it above the control characters. A control character other than a line
// break means the file is something else (a plain text with tabs, a system
// file named by mistake), and its "words" are garbage.
#pragma once

#include <cstddef>
#include <optional>

#include "word_list.h"

namespace literak::find {

// The number (from 1) of the first line whose plain word holds a control
// character; nothing when there is none.
std::optional<std::size_t> FirstLineWithControlCharacter(const WordList& list);

}  // namespace literak::find
