#include "dialogs.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

#include "application.h"
#include "screen.h"
#include "text.h"

namespace platform {
namespace {

constexpr std::array<const char*, kMsgDlgBtnCount> kButtonNames = {
    "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "Help"};

constexpr std::array<TModalResult, kMsgDlgBtnCount> kButtonResults = {
    mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNone};

// The programs end lines of a message with a lone CR, or with CR LF.
QString MessageText(std::string_view text) {
  QString shown = FromCp1250(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QPushButton* FirstShown(const std::array<QPushButton*, kMsgDlgBtnCount>& buttons,
                        std::initializer_list<TMsgDlgBtn> choices) {
  for (const TMsgDlgBtn choice : choices)
    if (buttons[choice] != nullptr) return buttons[choice];
  return nullptr;
}

}  // namespace

TMessageForm::TMessageForm(std::string_view text, std::string_view caption, QMessageBox::Icon icon,
                           TMsgDlgButtons buttons) {
  setWindowTitle(FromCp1250(caption));
  setIcon(icon);
  setTextFormat(Qt::PlainText);
  setText(MessageText(text));
  if (buttons.Empty()) buttons = {mbOK};

  // One role for all: the button box keeps the buttons of one role in the
  // order they were added, where it would sort different roles by the
  // desktop's conventions.
  const DialogTexts& texts = CurrentDialogTexts();
  for (int i = 0; i < kMsgDlgBtnCount; ++i) {
    const auto kind = static_cast<TMsgDlgBtn>(i);
    if (!buttons.Contains(kind)) continue;
    QPushButton* button = addButton(FromCp1250(texts.buttons[kind]), QMessageBox::ActionRole);
    button->setObjectName(QString::fromLatin1(kButtonNames[kind]));
    buttons_[kind] = button;
  }
  // There is no help system to open: Help stays, does nothing and closes
  // nothing, so it is cut off from the box's closing on a click.
  if (QPushButton* help = buttons_[mbHelp])
    QObject::disconnect(help, &QAbstractButton::clicked, findChild<QDialogButtonBox*>(), nullptr);
  if (QPushButton* button = FirstShown(buttons_, {mbOK, mbYes, mbRetry})) setDefaultButton(button);
  escape_ = FirstShown(buttons_, {mbCancel, mbNo, mbOK});
  if (escape_ != nullptr) setEscapeButton(escape_);
  connect(this, &QMessageBox::buttonClicked, this, &TMessageForm::Clicked);
}

void TMessageForm::Clicked(QAbstractButton* button) {
  for (int i = 0; i < kMsgDlgBtnCount; ++i)
    if (buttons_[i] == button) result_ = kButtonResults[i];
}

void TMessageForm::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // settles the box's size
  CenterOnScreen(*this);
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
  // QMessageBox makes a lone button the Esc button; here Esc presses only
  // Cancel, No or OK.
  if (escape_ == nullptr && event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void TMessageForm::closeEvent(QCloseEvent* event) {
  // The title bar's close box answers like Esc, or cancels when no button
  // would.
  if (escape_ != nullptr) {
    escape_->click();
    event->accept();
    return;
  }
  result_ = mrCancel;
  QDialog::closeEvent(event);
}

std::unique_ptr<TMessageForm> CreateMessageDialog(std::string_view text, TMsgDlgType type,
                                                  TMsgDlgButtons buttons) {
  static constexpr std::array<QMessageBox::Icon, 5> kIcons = {
      QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information, QMessageBox::Question,
      QMessageBox::NoIcon};
  const std::string caption =
      type == mtCustom ? ApplicationTitle() : CurrentDialogTexts().captions[type];
  return std::make_unique<TMessageForm>(text, caption, kIcons[type], buttons);
}

std::unique_ptr<TMessageForm> CreateErrorDialog(std::string_view text) {
  return std::make_unique<TMessageForm>(text, ApplicationTitle(), QMessageBox::Critical,
                                        TMsgDlgButtons{mbOK});
}

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*help_context*/) {
  const std::unique_ptr<TMessageForm> box = CreateMessageDialog(text, type, buttons);
  box->exec();
  return box->ModalResult();
}

void ShowMessage(std::string_view text) { MessageDlg(text, mtCustom, {mbOK}, 0); }

}  // namespace platform
