// The captions and button texts of one program's message boxes (Literak's
// are Polish, Termilo's English), chosen once at program start. Plain C++,
// free of Qt.
#pragma once

#include <array>
#include <string>

namespace platform {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// In the order in which the buttons appear.
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbHelp };
inline constexpr int kMsgDlgBtnCount = mbHelp + 1;

// Windows-1250 texts.
struct DialogTexts {
  // Of mtWarning, mtError, mtInformation and mtConfirmation, in that order;
  // mtCustom takes the application title.
  std::array<std::string, 4> captions;
  // By TMsgDlgBtn; '&' marks the access key.
  std::array<std::string, kMsgDlgBtnCount> buttons;
};

const DialogTexts& PolishDialogTexts();
const DialogTexts& EnglishDialogTexts();

// Chooses the texts of every box made from now on; English until then.
void SetDialogTexts(const DialogTexts& texts);
const DialogTexts& CurrentDialogTexts();

}  // namespace platform
