#pragma once
// The command table: every command as one constant row, found by its long or its short name.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/command_list.h"

namespace vx {
class CommandContext;
class ResultBuilder;
}

// text: the body above the command line (the handler may change it); tokens: token 0 is the
// command name as typed; result: empty on entry, receives the output, usage or error text, held to
// the clipboard's limit as it grows.
using CommandHandler = void (*)(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                                vx::ResultBuilder& result);

struct CommandEntry {
  CommandHandler handler = nullptr;
  int id = -1;  // the registration number: the row's place in the table, from 0
  std::wstring_view longName;
  std::wstring_view shortName;
  std::wstring_view description;
};

namespace vx {

// Names to rows, compared exactly: both names of every row lead to it. Built once, never changed.
class CommandTable {
 public:
  explicit CommandTable(std::span<const CommandEntry> rows);
  // Null when no command has the name.
  const CommandEntry* Find(std::wstring_view name) const;
  // In id order.
  std::span<const CommandEntry> Rows() const { return rows; }

 private:
  std::span<const CommandEntry> rows;
  std::vector<std::pair<std::wstring_view, const CommandEntry*>> byName;  // sorted by name
};

}  // namespace vx

// The 79 commands of the program, ids 0 to 78 in registration order.
namespace vx {
const CommandTable& ProgramCommands();
}

#define VX_DECLARE_HANDLER(handler, l, s, d)                                                           \
  void handler(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor, \
               vx::ResultBuilder& result);
VX_COMMAND_LIST(VX_DECLARE_HANDLER)
#undef VX_DECLARE_HANDLER
