// The application object: the one QApplication of a program, with the
// facilities its windows call on.
//
// - The title, which plain message boxes and the error box carry as caption.
// - The message loop, which runs until the main window closes, and the
//   processing of pending events that a long run calls now and then.
// - The keyboard given back to the window a message box or dialog covered
//   when it closes (modal_focus.h).
// - The default error handler. An exception that escapes an event handler
//   is caught at one place, `notify`, through which Qt delivers every event;
//   its text is shown in a modal error box captioned with the title, and the
//   program goes on with the next event. Handlers therefore need no catch of
//   their own for failures they cannot repair (a missing resource, a file
//   that cannot be created).
#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace platform {

class TModalFocusReturn;

class TApplication : public QApplication {
  Q_OBJECT

 public:
  // The arguments are Qt's own (-platform, -style ...); the programs read none.
  // Without a display it ends the program with one line and exit code 1
  // (display_guard.h).
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The application title, in Windows-1250; the executable's name until set.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title);

  // Handles every event that is waiting (painting, input, timers), then
  // returns.
  void ProcessMessages();

  // Shows `main_form` and runs the message loop until it closes (or is
  // destroyed), however many other windows are still open; returns the
  // program's exit code.
  int Run(QWidget& main_form);

  // Shows `error`'s text in a modal box with the error icon, captioned with
  // the title. What the default error handler does with an escaped
  // exception; a handler that catches one itself may pass it here too.
  void ShowException(const std::exception& error);

  // Delivers every event; catches what escapes a handler (see above).
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::string title_;
  QPointer<QWidget> main_form_;
  TModalFocusReturn* modal_focus_return_;
};

// The running application object, or nullptr when there is none (or the
// program runs on a plain QApplication).
TApplication* Application();

// Shows `error` as the default error handler does, with or without an
// application object of ours.
void ShowException(const std::exception& error);

// Runs one of our event handlers and shows an error that escapes it the way
// the default error handler does. The error is caught here, inside our own
// frame: unwinding through Qt's GUI libraries, which are built without
// exception support, skips their clean-up and leaks their state. `notify`
// stays the backstop for handlers connected without this.
void RunHandler(const std::function<void()>& handler);

// A slot for connect(): `Handler(this, &TfrmMain::btnSzukajClick)`.
template <class Object>
auto Handler(Object* object, void (Object::*method)()) {
  return [object, method] { RunHandler([object, method] { (object->*method)(); }); };
}

// The title that captions plain message boxes: the application object's,
// else the executable's name.
std::string ApplicationTitle();

}  // namespace platform
