#pragma once
// What the program is asked to do by its command line, read the way Linux programs read theirs,
// before the toolkit (which needs a display) starts. The toolkit's own options (-display,
// -platform, ...) are passed over with their values, as the toolkit takes them; "/background"
// stays the switch that autostart entries use.
#include <filesystem>
#include <string>
#include <vector>

namespace vx {

struct StartRequest {
  enum class Action { kRun, kHelp, kRefuse };
  Action action = Action::kRun;
  bool background = false;
  std::string refused;       // the option refused, with kRefuse
  bool lacksValue = false;   // with kRefuse: a toolkit option that takes a value came last, without one
  std::string display;       // the display named with -display; empty when none was
};

// Only "--help" and "-h" are looked for.
bool AsksForHelp(const std::vector<std::string>& arguments);
// arguments: the whole command line, the program's name first.
StartRequest ReadStartRequest(const std::vector<std::string>& arguments);
// The short help, naming the database file.
std::string Usage(const std::filesystem::path& database);
// The one line said when the display cannot be opened: the display named on the command line or
// in $DISPLAY (given here), or that none is set.
std::string NoDisplayLine(const std::string& display);

}  // namespace vx
