/*
 * Swaps Qt's message handler for one that stores what it gets, then puts the previous handler back
 * and replays the store in order. The two public calls form a pair and share the variables below.
 */
#include "display_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

struct HeldMessage {
  QtMsgType type;
  // An owned copy, since the context's pointers need not outlive the handler call.
  QByteArray category;
  QString text;
};

std::string program_name;
std::vector<HeldMessage> held;
QtMessageHandler previous_handler = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(
        stderr,
        "%s: nie można otworzyć ekranu; program potrzebuje sesji graficznej (X11 albo Wayland)\n",
        program_name.c_str());
    // _Exit() flushes no streams.
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.push_back({type, QByteArray(context.category ? context.category : "default"), text});
}

}  // namespace

void HoldQtMessagesWhileConnecting(const char* argv0) {
  program_name = argv0 ? argv0 : "";
  // "/usr/bin/app" loses 9 characters; without a slash, npos + 1 wraps to 0 and nothing goes.
  program_name.erase(0, program_name.find_last_of('/') + 1);
  held.clear();
  previous_handler = qInstallMessageHandler(Hold);
}

void ConnectedToDisplay() {
  // Restored first, or the replay would land in Hold and grow the vector being walked.
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace platform
