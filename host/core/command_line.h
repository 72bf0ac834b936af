#pragma once
// What the program is asked to do by its command line, read the way Linux programs read theirs.
// The toolkit takes its own options (-display, -platform, ...) out first; "/background" stays the
// switch that autostart entries use.
#include <filesystem>
#include <string>
#include <vector>

namespace vx {

struct StartRequest {
  enum class Action { kRun, kHelp, kRefuse };
  Action action = Action::kRun;
  bool background = false;
  std::string refused;  // the option refused, with kRefuse
};

// Only "--help" and "-h" are looked for: they are answered before the toolkit, which needs a
// display, is started.
bool AsksForHelp(const std::vector<std::string>& arguments);
// arguments: the program's name first, then what the toolkit left.
StartRequest ReadStartRequest(const std::vector<std::string>& arguments);
// The short help, naming the database file.
std::string Usage(const std::filesystem::path& database);

}  // namespace vx
