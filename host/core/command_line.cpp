/*
 * Turns the command line into a start request and builds the texts printed for help and for a
 * missing display. The arguments are first split into toolkit options, which are skipped along
 * with their values, and the rest, which alone decide the background switch and the refusals. Help
 * is looked for in the raw arguments and outranks a refusal. Nothing here prints or exits: the
 * caller acts on the returned action and strings.
 */
#include "host/core/command_line.h"

#include <algorithm>
#include <string_view>

namespace vx {

namespace {

bool IsHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

// The toolkit's options as it reads them, with one dash or two: its X11 platform's, its
// application's, its widgets'.
struct ToolkitOption {
  std::string_view name;
  bool takesValue;
  // With takesValue false and this true, the "=" form is the only one accepted.
  bool valueAfterEquals;  // may also be written -name=value
};
// Names stand without dashes and are compared whole and case-sensitively, so no abbreviation
// matches.
constexpr ToolkitOption kToolkitOptions[] = {
    {"display", true, false},        {"name", true, false},          {"visual", true, false},
    {"nograb", false, false},        {"dograb", false, false},       {"platform", true, false},
    {"platformpluginpath", true, false}, {"platformtheme", true, false}, {"plugin", true, false},
    {"qwindowgeometry", true, false}, {"geometry", true, false},     {"qwindowtitle", true, false},
    {"title", true, false},          {"qwindowicon", true, false},   {"icon", true, false},
    {"session", true, false},        {"reverse", false, false},      {"testability", false, false},
    {"style", true, true},           {"stylesheet", true, true},     {"widgetcount", false, false},
    {"qdebug", false, false},        {"qdevel", false, false},       {"qmljsdebugger", false, true},
};

// The toolkit's option that the argument names, written as the toolkit accepts it; null for any
// other. attached: the value came after "=".
const ToolkitOption* ToolkitOptionOf(std::string_view argument, bool& attached) {
  // A lone "-" ends here too, which makes reading argument[1] below valid.
  if (argument.size() < 2 || argument[0] != '-') return nullptr;
  std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
  const size_t equals = name.find('=');
  attached = equals != std::string_view::npos;
  if (attached) name = name.substr(0, equals);
  for (const ToolkitOption& option : kToolkitOptions) {
    if (option.name != name) continue;
    // "-style=x" passes, but "-display=:1" yields null, so ReadStartRequest later refuses it as an
    // unknown option.
    if (attached && !option.valueAfterEquals) return nullptr;
    // The debugger's option comes with its value only.
    if (!attached && option.name == "qmljsdebugger") return nullptr;
    return &option;
  }
  return nullptr;
}

}  // namespace

bool AsksForHelp(const std::vector<std::string>& arguments) {
  // The min keeps the start within range when the list is empty and lacks even the program's name.
  return std::any_of(arguments.begin() + std::min<size_t>(1, arguments.size()), arguments.end(), IsHelp);
}

StartRequest ReadStartRequest(const std::vector<std::string>& arguments) {
  StartRequest request;
  // What the toolkit leaves: only its first argument is the switch, exactly; anything else that
  // is no option is passed over, as it always was.
  std::vector<std::string> left;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    bool attached = false;
    const ToolkitOption* option = ToolkitOptionOf(argument, attached);
    if (option == nullptr) {
      left.push_back(argument);
      continue;
    }
    // "-reverse" and "-style=x" are complete in themselves; skipping another argument here would
    // swallow a real one.
    if (!option->takesValue || attached) continue;
    // Noted rather than returned at once, so that "--help -display" still gives help.
    if (i + 1 == arguments.size()) {
      if (request.action == StartRequest::Action::kRun) {
        request.action = StartRequest::Action::kRefuse;
        request.refused = argument;
        request.lacksValue = true;
      }
      continue;
    }
    // The next argument is the value whatever it looks like: "-title /background" does not set
    // background. With several displays the last one stands.
    ++i;
    if (option->name == "display") request.display = arguments[i];
  }
  request.background = !left.empty() && (left[0] == "/background" || left[0] == "--background");
  if (AsksForHelp(arguments)) {
    // A fresh request, so that no refusal or display is carried into the help answer.
    StartRequest help;
    help.action = StartRequest::Action::kHelp;
    help.background = request.background;
    return help;
  }
  if (request.action == StartRequest::Action::kRefuse) return request;
  for (const std::string& argument : left) {
    // A lone "-" and words without a dash are passed over, while "--" is refused. "--background"
    // is let through in any place, though it counts as the switch only when first.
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
  // An empty path means that no data directory was found, so the text names the places looked for
  // instead.
  if (database.empty()) {
    text += "Named arrays and settings are kept in Vastrode/Vastrode.db in $XDG_DATA_HOME or\n"
            "~/.local/share; neither can be found now.\n";
  } else {
    text += "Named arrays and settings are kept in " + database.string() + ".\n";
  }
  return text;
}

std::string NoDisplayLine(const std::string& display) {
  if (display.empty()) return "vastrode: no display is set (DISPLAY is empty and no -display was given)\n";
  return "vastrode: cannot open display " + display + "\n";
}

}  // namespace vx
