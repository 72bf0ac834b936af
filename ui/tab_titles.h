#pragma once
// The titles of the main window's ten tabs, blanks included; the same in every language.
#include <string>

std::wstring GetGeneralTabTitle();
std::wstring GetQuickStart1TabTitle();
std::wstring GetQuickStart2TabTitle();
std::wstring GetExamplesTabTitle();
std::wstring GetCommandsTabTitle();
std::wstring GetStringTypesTabTitle();
std::wstring GetKeyWordsTabTitle();
std::wstring GetOperationsTabTitle();
std::wstring GetArraysTabTitle();
std::wstring GetHelpTabTitle();
