/*
 * Works out per-user folders from the environment and manages the desktop entry that starts the
 * program at log-on. Writing, checking and removing the entry all take its path from
 * AutostartEntryPath, so they agree on the file while the environment stays the same. File system
 * errors become false or are dropped.
 */
#include "platform/desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace vx {

namespace fs = std::filesystem;

int LanguageIdFromLocaleName(std::string_view localeName) {
  // With neither mark in the name, find_first_of gives npos and the whole name is kept.
  std::string name(localeName.substr(0, localeName.find_first_of(".@")));
  for (char& c : name)
    if (c == '-') c = '_';
  if (name == "zh_CN") return 2052;
  if (name == "zh_TW") return 1028;
  if (name == "en_US") return 1033;
  return 0;
}

namespace {

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::path("/");
}

}  // namespace

fs::path ConfigHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative path is ignored, just as an unset or empty one is.
  if (config && *config == '/') return fs::path(config);
  return HomeFolder() / ".config";
}

fs::path RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  if (runtime && *runtime == '/' && fs::is_directory(runtime, error)) return fs::path(runtime);
  // A shared /tmp lets anyone make the folder first: only a folder of our own is used there.
  fs::path folder = fs::path("/tmp") / ("vastrode-" + std::to_string(getuid()));
  fs::create_directories(folder, error);
  struct stat info {};
  // lstat does not follow a symbolic link, so a link under this name fails the directory test even
  // when it points to a folder of this user.
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
    folder = HomeFolder() / ".cache" / "vastrode-runtime";
    fs::create_directories(folder, error);
  }
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  return folder;
}

fs::path AutostartEntryPath() { return ConfigHome() / "autostart" / "Vastrode.desktop"; }

bool AutostartEntryExists() {
  std::ifstream entry(AutostartEntryPath());
  if (!entry) return false;
  std::string line;
  while (std::getline(entry, line)) {
    // The first line that starts with Exec= decides: 260 bytes in all still pass, 261 do not.
    if (line.rfind("Exec=", 0) == 0) return line.size() - 5 <= 255;
  }
  return false;
}

std::string AutostartExecValue(const fs::path& program) {
  // Inside a quoted argument '"', '`', '$' and '\\' take a backslash; then the value, being a
  // string, doubles every backslash, and "%" (a field code) is written "%%".
  std::string quoted = "\"";
  for (char c : program.string()) {
    if (c == '\n' || c == '\r') return {};
    // A $ gets two backslashes before it; a backslash gets these two and two more below, four in
    // all.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
    if (c == '\\') {
      quoted += "\\\\";
    } else if (c == '%') {
      quoted += "%%";
    } else {
      quoted += c;
    }
  }
  return quoted + "\" /background";
}

bool WriteAutostartEntry(const fs::path& program) {
  const std::string exec = AutostartExecValue(program);
  if (exec.empty()) return false;
  std::error_code error;
  fs::create_directories(AutostartEntryPath().parent_path(), error);
  std::ofstream entry(AutostartEntryPath(), std::ios::trunc);
  if (!entry) return false;
  entry << "[Desktop Entry]\nType=Application\nName=Vastrode\nExec=" << exec << "\nTerminal=false\n";
  // Closing flushes the buffer, so a write that fails only then still shows in fail().
  entry.close();
  return !entry.fail();
}

void RemoveAutostartEntry() {
  std::error_code ignored;
  fs::remove(AutostartEntryPath(), ignored);
}

}  // namespace vx
