#include "engine/command.h"

#include <mutex>

std::unordered_map<std::wstring, CommandEntry> commandTable;

namespace {
int nextCommandId = 0;
}

CommandEntry::CommandEntry(CommandHandler h, std::wstring l, std::wstring s, std::wstring d)
    : handler(h), id(nextCommandId++), longName(std::move(l)), shortName(std::move(s)), description(std::move(d)) {}

void RegisterCommands() {
  // Several processors may be built in one process (tests, the golden runner); the commands are
  // numbered and entered only once.
  static std::once_flag once;
  std::call_once(once, [] {
#define VX_REGISTER(h, l, s, d) \
  {                             \
    CommandEntry entry(h, l, s, d); \
    commandTable[entry.longName] = entry;                     \
    commandTable[entry.shortName] = entry;                    \
  }
    VX_COMMAND_LIST(VX_REGISTER)
#undef VX_REGISTER
  });
}
