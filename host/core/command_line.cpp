#include "host/core/command_line.h"

#include <algorithm>

namespace vx {

namespace {

bool IsHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

}  // namespace

bool AsksForHelp(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin() + std::min<size_t>(1, arguments.size()), arguments.end(), IsHelp);
}

StartRequest ReadStartRequest(const std::vector<std::string>& arguments) {
  StartRequest request;
  // Only the exact second argument is the switch; anything else that is no option is passed over,
  // as it always was.
  request.background = arguments.size() >= 2 && (arguments[1] == "/background" || arguments[1] == "--background");
  if (AsksForHelp(arguments)) {
    request.action = StartRequest::Action::kHelp;
    return request;
  }
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() > 1 && argument[0] == '-' && argument != "--background") {
      request.action = StartRequest::Action::kRefuse;
      request.refused = argument;
      return request;
    }
  }
  return request;
}

std::string Usage(const std::filesystem::path& database) {
  std::string text =
      "Usage: vastrode [/background | --background]\n"
      "       vastrode --help\n"
      "\n"
      "Vastrode runs in the tray and watches the clipboard. Copy a text whose last line is a\n"
      "command, such as \"vx.gl /type==\\d+/\", and paste: the result replaces the text.\n"
      "Copy \"vx.h\" for the list of commands. One copy runs per user; starting it again shows\n"
      "its window.\n"
      "\n"
      "  /background, --background  start with no window shown (the tray icon shows it)\n"
      "  -h, --help                 print this help and exit\n"
      "\n";
  if (database.empty()) {
    text += "Named arrays and settings are kept in Vastrode/Vastrode.db in $XDG_DATA_HOME or\n"
            "~/.local/share; neither can be found now.\n";
  } else {
    text += "Named arrays and settings are kept in " + database.string() + ".\n";
  }
  return text;
}

}  // namespace vx
