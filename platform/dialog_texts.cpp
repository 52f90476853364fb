/*
 * Builds the Polish and English tables at their first use and keeps one shared table in force,
 * which starts as a copy of the English one. Choosing texts copies a whole table into that shared
 * object, so references handed out by CurrentDialogTexts() stay valid and show the new texts.
 */
#include "dialog_texts.h"

#include <string_view>

#include "cp1250.h"

namespace platform {
namespace {

using namespace cp1250::literals;

// Texts go in by position, in the order of TMsgDlgType and TMsgDlgBtn. A text left out at the end
// compiles and gives an empty string.
DialogTexts MakeTexts(std::array<std::string_view, 4> captions,
                      std::array<std::string_view, kMsgDlgBtnCount> buttons) {
  DialogTexts texts;
  for (std::size_t i = 0; i < captions.size(); ++i) texts.captions[i] = captions[i];
  for (std::size_t i = 0; i < buttons.size(); ++i) texts.buttons[i] = buttons[i];
  return texts;
}

DialogTexts& Current() {
  static DialogTexts texts = EnglishDialogTexts();
  return texts;
}

}  // namespace

// The access keys differ from each other, so that any set of buttons works
// with Alt and a letter.
const DialogTexts& PolishDialogTexts() {
  static const DialogTexts texts =
      MakeTexts({"Ostrzeżenie"_cp1250, "Błąd"_cp1250, "Informacja"_cp1250, "Potwierdź"_cp1250},
                {"&Tak"_cp1250, "&Nie"_cp1250, "OK"_cp1250, "Anuluj"_cp1250, "&Przerwij"_cp1250,
                 "P&onów"_cp1250, "&Ignoruj"_cp1250, "&Wszystkie"_cp1250, "Po&moc"_cp1250});
  return texts;
}

const DialogTexts& EnglishDialogTexts() {
  static const DialogTexts texts =
      MakeTexts({"Warning", "Error", "Information", "Confirm"},
                {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "&Help"});
  return texts;
}

void SetDialogTexts(const DialogTexts& texts) { Current() = texts; }

const DialogTexts& CurrentDialogTexts() { return Current(); }

}  // namespace platform
