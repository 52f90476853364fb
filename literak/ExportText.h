// The word-list text: the one form in which the found words leave Literak,
// on the clipboard and in a file. Each word followed by a line end, the last
// word too; nothing else (no header, no count, no byte-order mark). An empty
// list gives an empty text. It is UTF-8 with LF, as Linux programs read
// text, or, for files exchanged with Windows programs, Windows-1250 with
// CR LF.
//
// Only when the user asks for them do the notes (points, verdicts) go along:
// then a word with a note is written as the word, a tab and the note, as
// literak-find --points writes it. Shown-only notes (a search by meaning's
// groups) never do.
#pragma once

#include <string>

#include "ResultList.h"

namespace literak {

// One word as exported: with its note after `separator` where asked for.
std::string ExportedWord(const TResultList& words, std::size_t index, bool with_notes,
                         char separator = '\t');

// The Windows form: the words' Windows-1250 bytes, each with CR LF.
std::string WordListText(const TResultList& words, bool with_notes = false);

enum class TextForm { Utf8Lf, Windows1250CrLf };

std::string WordListText(const TResultList& words, bool with_notes, TextForm form);

}  // namespace literak
