#include "application.h"

#include <QEvent>
#include <QWidget>

#include "dialogs.h"
#include "display_guard.h"
#include "modal_focus.h"
#include "text.h"
#include "text_error.h"

namespace platform {

namespace {

// The arguments, after Qt's messages are held back for the connection to
// the display (display_guard.h).
int& HoldingQtMessages(int& argc, char** argv) {
  HoldQtMessagesWhileConnecting(argc > 0 ? argv[0] : nullptr);
  return argc;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(HoldingQtMessages(argc, argv), argv),
      title_(ToCp1250(applicationName())),
      modal_focus_return_(new TModalFocusReturn(this)) {
  ConnectedToDisplay();
}

TApplication::~TApplication() = default;

void TApplication::SetTitle(std::string_view title) { title_ = title; }

void TApplication::ProcessMessages() { processEvents(QEventLoop::AllEvents); }

int TApplication::Run(QWidget& main_form) {
  main_form_ = &main_form;
  // The main form's close ends the program, not the last window's: a window
  // left open elsewhere must not keep the program alive, nor may a dialog
  // closing after the main form end it early.
  const bool quit_on_last_window = quitOnLastWindowClosed();
  setQuitOnLastWindowClosed(false);
  const QMetaObject::Connection destroyed =
      connect(&main_form, &QObject::destroyed, this, [] { exit(0); });
  main_form.show();
  const int code = exec();
  // An exit asked for outside the loop would end every later loop at once.
  disconnect(destroyed);
  main_form_ = nullptr;
  setQuitOnLastWindowClosed(quit_on_last_window);
  return code;
}

void TApplication::ShowException(const std::exception& error) {
  const std::unique_ptr<TMessageForm> box = CreateErrorDialog(error.what());
  // A text naming a path shows the path as the file system spells it.
  if (const auto* text_error = dynamic_cast<const TextError*>(&error))
    box->setText(text_error->Text());
  box->exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  try {
    handled = QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
    return false;
  }
  // A close that went ahead on the main form ends the message loop; one that
  // a handler refused leaves the program running.
  if (event->type() == QEvent::Close && receiver == main_form_ && event->isAccepted()) exit(0);
  return handled;
}

void ShowException(const std::exception& error) {
  if (TApplication* application = Application())
    application->ShowException(error);
  else
    CreateErrorDialog(error.what())->exec();
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

TApplication* Application() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

std::string ApplicationTitle() {
  if (const TApplication* application = Application()) return application->Title();
  return ToCp1250(QCoreApplication::applicationName());
}

}  // namespace platform
