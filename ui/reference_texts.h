#pragma once
// The texts of the Commands, String Types, Key Words, Operations and Arrays pages: the command
// language's reference and the examples a user copies to see a command work. English only.
#include <string>

std::wstring GetCommandFormatText();
std::wstring GetCommandListText();
std::wstring GetStringTypeSyntaxText();
std::wstring GetBuiltInRegexTableText();
std::wstring GetKeyWordTableText();
std::wstring GetOperationTableText();
std::wstring GetArrayNotesText();
std::wstring GetTempArrayTableText();

std::wstring GetStringTypeExample1Text();
std::wstring GetStringTypeExample2Text();
std::wstring GetStringTypeExample3Text();
std::wstring GetStringTypeExample4Text();
std::wstring GetStringTypeExample5Text();
std::wstring GetKeyWordExample1Text();
std::wstring GetKeyWordExample2Text();
std::wstring GetKeyWordExample3Text();
std::wstring GetKeyWordExample4Text();
std::wstring GetKeyWordExample5Text();
std::wstring GetOperationExample1Text();
std::wstring GetOperationExample2Text();
std::wstring GetOperationExample3Text();
std::wstring GetOperationExample4Text();
std::wstring GetOperationExample5Text();
std::wstring GetArrayExample1Text();
std::wstring GetArrayExample2Text();
std::wstring GetArrayExample3Text();
std::wstring GetArrayExample4Text();
std::wstring GetArrayExample5Text();
