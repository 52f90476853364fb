// The programs' message boxes: MessageDlg with its kinds and buttons, and
// ShowMessage, built on QMessageBox.
//
// A box of a kind carries the kind's caption and icon; the buttons the
// caller asks for appear left to right in one fixed order, whatever order
// they were asked in: Yes, No, OK, Cancel, Abort, Retry, Ignore, All, Help.
// Enter presses OK if shown, else Yes, else Retry; Esc presses Cancel if
// shown, else No, else OK, and does nothing when none of them is shown.
// Captions and button texts come from the program's table (dialog_texts.h:
// Literak's Polish, Termilo's English), chosen once at program start.
//
// Texts are Windows-1250; a carriage return, alone or before a line feed,
// starts a new line, as it does in the programs' messages.
#pragma once

#include <QMessageBox>
#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "dialog_texts.h"

class QPushButton;

namespace platform {

// A set of buttons: MessageDlg(text, mtWarning, {mbOK}, 0).
class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (const TMsgDlgBtn button : buttons) bits_ |= 1u << button;
  }
  constexpr bool Contains(TMsgDlgBtn button) const { return (bits_ >> button & 1u) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }

 private:
  unsigned bits_ = 0;
};

// What a box answers: the button that closed it.
enum TModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

// A message box, ready to be shown with exec(). Kept apart from the showing
// so that its caption, icon, text and buttons can be looked at.
class TMessageForm : public QMessageBox {
 public:
  TMessageForm(std::string_view text, std::string_view caption, QMessageBox::Icon icon,
               TMsgDlgButtons buttons);

  // The button that closed the box; mrCancel when it was closed through the
  // title bar with no cancel button shown, mrNone while it is open.
  TModalResult ModalResult() const { return result_; }

  // The box's button of that kind, or nullptr when not shown.
  QPushButton* Button(TMsgDlgBtn button) const { return buttons_[button]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Clicked(QAbstractButton* button);

  std::array<QPushButton*, kMsgDlgBtnCount> buttons_{};
  QPushButton* escape_ = nullptr;
  TModalResult result_ = mrNone;
};

// The box MessageDlg shows.
std::unique_ptr<TMessageForm> CreateMessageDialog(std::string_view text, TMsgDlgType type,
                                                  TMsgDlgButtons buttons);

// The box the default error handler shows: the error icon, the application
// title as caption, one button OK.
std::unique_ptr<TMessageForm> CreateErrorDialog(std::string_view text);

// Shows a modal box centred on the screen and returns the button pressed.
// With no buttons asked for, the box shows OK, so that it can be closed.
// There is no help system: `help_context` is accepted and unused, and Help
// leaves the box open.
TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int help_context);

// A modal box with the application title as caption, no icon and one button
// OK.
void ShowMessage(std::string_view text);

}  // namespace platform
