/*
 * Each function builds its title anew and returns it by value; the blanks on both sides belong to
 * the string, so code that compares or measures a title has to count them.
 */
#include "ui/tab_titles.h"

std::wstring GetGeneralTabTitle() { return L"    General    "; }
std::wstring GetQuickStart1TabTitle() { return L"  Quick Start 1  "; }
std::wstring GetQuickStart2TabTitle() { return L"  Quick Start 2  "; }
std::wstring GetExamplesTabTitle() { return L"    Examples    "; }
std::wstring GetCommandsTabTitle() { return L"    Commands    "; }
std::wstring GetStringTypesTabTitle() { return L"  String Types  "; }
std::wstring GetKeyWordsTabTitle() { return L"  Key Words  "; }
std::wstring GetOperationsTabTitle() { return L"  Operations  "; }
std::wstring GetArraysTabTitle() { return L"    Arrays    "; }
std::wstring GetHelpTabTitle() { return L"    Help    "; }
