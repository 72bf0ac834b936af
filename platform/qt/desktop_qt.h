#pragma once
// Desktop services through Qt: the user's language, links, the program's folder and arguments, and
// the display the windows are on.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vx {

// From the system locale: zh_CN 2052, zh_TW 1028, en_US 1033, 0 otherwise.
int UserDefaultLanguageId();
// Opens an address with the desktop's handler for it. `failed` runs later, on the UI thread, when
// nothing opened it: no handler could be started, or the handler ended saying it could not (as
// xdg-open does on a desktop with no browser or mail program, which the toolkit's own opener takes
// as done).
void OpenLink(const std::wstring& address, std::function<void()> failed = {});
// The folder that holds the executable.
std::wstring ProgramFolder();
// The process's command-line arguments, the program first.
std::vector<std::wstring> CommandLineArguments();
// Hands what the windows asked of the display to it and waits until it has done it, at most for
// the bound, without running the event loop. False when the display did not answer in time or is
// gone; the toolkit's connection must then not be waited on again.
bool SyncDisplay(std::chrono::milliseconds bound);

}  // namespace vx
