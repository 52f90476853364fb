/*
 * Builds the whole list as Windows-1250 with CR LF first and derives the UTF-8 form from that
 * text, so both carry the same words and notes.
 */
#include "ExportText.h"

#include "cp1250.h"

namespace literak {

std::string ExportedWord(const TResultList& words, std::size_t index, bool with_notes,
                         char separator) {
  std::string word(words.Word(index));
  const std::string_view note =
      with_notes && words.HasExportedNotes() ? words.Note(index) : std::string_view();
  // A word with an empty note gets no trailing separator.
  if (!note.empty()) {
    word += separator;
    word += note;
  }
  return word;
}

std::string WordListText(const TResultList& words, bool with_notes) {
  with_notes = with_notes && words.HasExportedNotes();
  std::size_t size = 0;
  // Two bytes for CR LF, one for the tab: "kot" with note "7" counts 3 + 2 + 1 + 1 = 7; an empty
  // note leaves one byte spare.
  for (std::size_t i = 0; i < words.Count(); ++i)
    size += words.Word(i).size() + 2 + (with_notes ? words.Note(i).size() + 1 : 0);
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < words.Count(); ++i) {
    if (with_notes)
      text += ExportedWord(words, i, true);
    else
      text += words.Word(i);
    text += "\r\n";
  }
  return text;
}

std::string WordListText(const TResultList& words, bool with_notes, TextForm form) {
  std::string text = WordListText(words, with_notes);
  if (form == TextForm::Windows1250CrLf) return text;
  // No word or note holds a CR: every one is a line end's.
  std::erase(text, '\r');
  return cp1250::ToUtf8(text);
}

}  // namespace literak
