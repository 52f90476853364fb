/*
 * Puts the found words on the clipboard as text from WordListText, after turning away lists that
 * are too long or empty.
 */
#include "ExportClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ExportText.h"
#include "cp1250.h"
#include "dialogs.h"
#include "text.h"

using namespace cp1250::literals;

namespace literak {

void CopyWordListToClipboard(const TResultList& words, bool with_notes) {
  // Exactly 2000 words are still copied; 2001 bring up the box.
  if (words.Count() > kClipboardWordLimit) {
    // The lone CR is the box's line break.
    platform::MessageDlg(
        "Maksymalna liczba możliwa do skopiowania wynosi 2000.\r"
        "Wybierz eksport do pliku lub zawęż kryteria wyszukiwania"_cp1250,
        platform::mtInformation, {platform::mbOK}, 0);
    return;
  }
  // Without this return, setText would replace the clipboard's content for an empty list too.
  if (words.Count() == 0) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(WordListText(words, with_notes, TextForm::Utf8Lf)));
}

}  // namespace literak
