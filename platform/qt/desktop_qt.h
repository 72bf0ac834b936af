#pragma once
// Desktop services through Qt: the user's language, links, the program's folder and arguments.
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

}  // namespace vx
