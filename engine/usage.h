#pragma once
// The pieces of every command's usage text: divider lines, the help footer, example headings,
// and the check of array names.
#include <string>
#include <string_view>
#include <vector>

#include "engine/command.h"
#include "engine/output_budget.h"
#include "engine/text.h"

namespace cmdline {
class parser;
}

std::wstring MakeDividerLine(const std::wstring& title);
// Shows the usage body when there is one, else the command's description.
std::wstring BuildHelpFooter(const CommandEntry& entry, std::wstring_view body = {});
std::wstring MakeExampleHeading(int n);
bool ValidateArrayName(const std::wstring& name, std::wstring& errorText);

namespace vx {

// The entry under the name the command was typed by (token 0).
const CommandEntry& EntryForToken(const std::vector<std::wstring>& tokens);

// Builds the parser's identity the way every handler does: program name "vx." + name as typed,
// and the footer after the option list, which shows the usage body of this run. The help flag is
// added by the caller last, after its own options.
void SetUsage(cmdline::parser& parser, const std::vector<std::wstring>& tokens, const std::wstring& body);

// What every handler answers before running: the usage alone on -h, the first error, a line end
// and the usage after a failed parse. Returns true when the command should run.
bool ParseOrExplain(cmdline::parser& parser, const std::vector<std::wstring>& tokens, vx::ResultBuilder& result);

// The message, a line end and the usage text: how a handler reports a failed check.
std::wstring ErrorWithUsage(const std::wstring& message, const cmdline::parser& parser);

}  // namespace vx
