#pragma once
// Facts about the user's desktop session that the host reads at start-up, free of any toolkit.
#include <filesystem>
#include <string_view>

namespace vx {

// Windows language identifiers for the locales the interface knows: zh_CN 2052, zh_TW 1028,
// en_US 1033; 0 for every other locale name ("zh_CN.UTF-8" and "zh-CN" count as zh_CN).
int LanguageIdFromLocaleName(std::string_view localeName);

// $XDG_CONFIG_HOME, or ~/.config.
std::filesystem::path ConfigHome();
// $XDG_RUNTIME_DIR when it is set and exists; otherwise a private folder under /tmp for this user.
std::filesystem::path RuntimeFolder();
// The desktop entry that starts the program at log-on: autostart/Vastrode.desktop in ConfigHome.
std::filesystem::path AutostartEntryPath();
// True when the start-at-log-on entry exists and is small enough to be ours (at most 255 bytes of
// its Exec value are read back, so a longer entry counts as missing).
bool AutostartEntryExists();

// The Exec value that starts the program hidden: the program's path quoted as the Desktop Entry
// format requires, then " /background". Empty when the path cannot be written there (a line break).
std::string AutostartExecValue(const std::filesystem::path& program);
// Writes the start-at-log-on entry for the program (creating its folder); false when it cannot.
bool WriteAutostartEntry(const std::filesystem::path& program);
// Removes the entry; a missing entry is no error and a failure is not reported.
void RemoveAutostartEntry();

}  // namespace vx
