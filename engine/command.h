#pragma once
// The command table: every command name (long and short) leads to its entry.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/command_list.h"

class CCommandProcessor;

// text: the body above the command line (the handler may change it); tokens: token 0 is the
// command name as typed; result: empty on entry, receives the output, usage or error text.
using CommandHandler = void (*)(std::wstring& text, std::vector<std::wstring>& tokens,
                                CCommandProcessor& processor, std::wstring& result);

struct CommandEntry {
  CommandEntry() = default;
  // Building an entry takes the next registration number.
  CommandEntry(CommandHandler handler, std::wstring longName, std::wstring shortName,
               std::wstring description);

  CommandHandler handler = nullptr;
  int id = -1;
  std::wstring longName;
  std::wstring shortName;
  std::wstring details;  // usage body, rewritten by the handler under the name it was typed by
  std::wstring description;
};

// Process-wide; filled once by the first CCommandProcessor, then only `details` changes, and only
// on the command worker under the command lock.
extern std::unordered_map<std::wstring, CommandEntry> commandTable;

// Fills commandTable with the 79 commands in id order; does nothing when it is already filled.
void RegisterCommands();

#define VX_DECLARE_HANDLER(handler, l, s, d)                    \
  void handler(std::wstring& text, std::vector<std::wstring>& tokens, CCommandProcessor& processor, \
               std::wstring& result);
VX_COMMAND_LIST(VX_DECLARE_HANDLER)
#undef VX_DECLARE_HANDLER
