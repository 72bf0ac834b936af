/*
 * Builds the help and error texts that commands share. A handler calls SetUsage before
 * ParseOrExplain, because the usage written on help or on an error includes the text set there.
 */
#include "engine/usage.h"

#include <stdexcept>

#include "engine/cmdline.h"
#include "engine/constants.h"
#include "engine/regex.h"

std::wstring MakeDividerLine(const std::wstring& title) {
  // A title longer than the 72 columns gets no trailing dashes rather than a negative count.
  size_t fill = title.size() < 72 ? 72 - title.size() : 0;
  // "description" has 11 characters and gets 61 dashes after it, 87 columns in all with the
  // leading 15.
  return std::wstring(15, L'-') + title + std::wstring(fill, L'-');
}

std::wstring BuildHelpFooter(const CommandEntry& entry, std::wstring_view body) {
  // An empty body falls back to the command's own description.
  return MakeDividerLine(L"description") + lineEnd + std::wstring(body.empty() ? entry.description : body) +
         lineEnd + MakeDividerLine(vx::kWebSite);
}

std::wstring MakeExampleHeading(int n) { return L"--Example" + std::to_wstring(n) + L"--:"; }

// The whole name must match, so "a1" passes while "1a" and an empty name fail; errorText is
// written only on failure.
bool ValidateArrayName(const std::wstring& name, std::wstring& errorText) {
  static const vx::Regex pattern = vx::CompileRegex(L"[_a-zA-Z][_a-zA-Z0-9]*");
  if (boost::regex_match(name, pattern)) return true;
  errorText = L"invalid arrayName: " + name;
  return false;
}

namespace vx {

const CommandEntry& EntryForToken(const std::vector<std::wstring>& tokens) {
  // The dispatcher found the command by this name; a handler called otherwise has none.
  const CommandEntry* entry = ProgramCommands().Find(tokens.at(0));
  if (!entry) throw std::out_of_range("invalid command name");
  return *entry;
}

void SetUsage(cmdline::parser& parser, const std::vector<std::wstring>& tokens, const std::wstring& body) {
  parser.prog_name = L"vx." + tokens.at(0);
  parser.help_text = BuildHelpFooter(EntryForToken(tokens), body);
}

bool ParseOrExplain(cmdline::parser& parser, const std::vector<std::wstring>& tokens, vx::ResultBuilder& result) {
  bool ok = parser.parse(tokens);
  // Help is tested before the parse result, so asking for it wins over an error elsewhere on the
  // line.
  if (parser.exist(L"help")) {
    result += parser.usage();
    return false;
  }
  if (!ok) {
    result += ErrorWithUsage(parser.error(), parser);
    return false;
  }
  return true;
}

// The message comes first, above the usage.
std::wstring ErrorWithUsage(const std::wstring& message, const cmdline::parser& parser) {
  return message + lineEnd + parser.usage();
}

}  // namespace vx
