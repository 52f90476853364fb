// Starting without a display. Qt ends a program whose display cannot be
// opened with a fatal message: several lines about platform plugins, then
// abort() (exit code 134, a core dump on some systems). While the
// application object connects, Qt's messages are held back; a fatal one
// becomes one line that says no display could be opened, and exit code 1.
// Once connected, the messages held back are passed on as they came.
#pragma once

namespace platform {

// Starts holding Qt's messages back; `argv0` names the program in the line.
void HoldQtMessagesWhileConnecting(const char* argv0);

// Passes on the messages held back and stops holding them.
void ConnectedToDisplay();

}  // namespace platform
