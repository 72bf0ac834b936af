#pragma once
// Desktop services through Qt: the user's language, links, the program's folder and arguments.
#include <string>
#include <vector>

namespace vx {

// From the system locale: zh_CN 2052, zh_TW 1028, en_US 1033, 0 otherwise.
int UserDefaultLanguageId();
// Opens an address with the desktop's handler for it.
void OpenLink(const std::wstring& address);
// The folder that holds the executable.
std::wstring ProgramFolder();
// The process's command-line arguments, the program first.
std::vector<std::wstring> CommandLineArguments();

}  // namespace vx
