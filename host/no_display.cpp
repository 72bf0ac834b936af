#include "host/no_display.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "host/core/command_line.h"

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

QtMessageHandler handlerBefore = nullptr;
std::vector<HeldMessage> heldMessages;
std::string namedDisplay;
bool displayRefused = false;

void SayHeld() {
  for (const HeldMessage& message : heldMessages) {
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    handlerBefore(message.type, context, message.text);
  }
  heldMessages.clear();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    if (displayRefused) {
      // The toolkit's words for it ask the user to reinstall: the one thing that would not help.
      const char* fromEnvironment = std::getenv("DISPLAY");
      const std::string display = !namedDisplay.empty() ? namedDisplay : fromEnvironment ? fromEnvironment : "";
      std::fputs(vx::NoDisplayLine(display).c_str(), stderr);
      std::_Exit(1);
    }
    // Something else keeps the toolkit from starting: it is said in full, as the toolkit says it.
    SayHeld();
    handlerBefore(type, context, text);
    return;
  }
  // The X11 platform's words when the display cannot be had: it is not set, it is not there, or it
  // refuses the connection.
  if (context.category != nullptr && std::string_view(context.category) == "qt.qpa.xcb" &&
      text.startsWith(QLatin1String("could not connect to display"))) {
    displayRefused = true;
  }
  heldMessages.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                  context.category ? context.category : "", context.line, text});
}

}  // namespace

void HoldToolkitMessagesUntilTheDisplayOpens(const std::string& display) {
  namedDisplay = display;
  handlerBefore = qInstallMessageHandler(HoldMessage);
}

void ReleaseToolkitMessages() {
  qInstallMessageHandler(handlerBefore);
  SayHeld();
}
