#pragma once
// Recognising a command line at the end of copied text, and running it.
#include <string>
#include <vector>

namespace vx {
class CommandContext;
class CommandTable;
}

// True when the last non-blank line, trimmed, begins with "vx."; the text then has lost its blank
// tail. False leaves the text exactly as it came.
bool IsCommandLine(std::wstring& text);

// Cuts the text down to the body, runs the command and leaves its outcome (or the text of any
// failure) in result. Never throws. The caller holds the command lock.
void DispatchCommand(vx::CommandContext& processor, std::wstring& text, std::wstring& result);
// The same over another table of commands.
void DispatchCommandIn(const vx::CommandTable& table, vx::CommandContext& processor, std::wstring& text,
                       std::wstring& result);

// Splits the argument text (command line without its prefix) into tokens; on an unclosed quote
// appends the message to errorText and returns false.
bool SplitArguments(const std::wstring& argumentText, std::wstring& errorText, std::vector<std::wstring>& tokens);
