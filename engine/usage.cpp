#include "engine/usage.h"

#include "engine/cmdline.h"
#include "engine/constants.h"
#include "engine/regex.h"

std::wstring MakeDividerLine(const std::wstring& title) {
  // A title longer than the 72 columns gets no trailing dashes rather than a negative count.
  size_t fill = title.size() < 72 ? 72 - title.size() : 0;
  return std::wstring(15, L'-') + title + std::wstring(fill, L'-');
}

std::wstring BuildHelpFooter(const CommandEntry& entry) {
  return MakeDividerLine(L"description") + lineEnd + (entry.details.empty() ? entry.description : entry.details) +
         lineEnd + MakeDividerLine(vx::kWebSite);
}

std::wstring MakeExampleHeading(int n) { return L"--Example" + std::to_wstring(n) + L"--:"; }

bool ValidateArrayName(const std::wstring& name, std::wstring& errorText) {
  static const vx::Regex pattern = vx::CompileRegex(L"[_a-zA-Z][_a-zA-Z0-9]*");
  if (boost::regex_match(name, pattern)) return true;
  errorText = L"invalid arrayName: " + name;
  return false;
}

namespace vx {

CommandEntry& EntryForToken(const std::vector<std::wstring>& tokens) { return commandTable.at(tokens.at(0)); }

void SetUsage(cmdline::parser& parser, const std::vector<std::wstring>& tokens, const std::wstring& body) {
  parser.prog_name = L"vx." + tokens.at(0);
  CommandEntry& entry = EntryForToken(tokens);
  entry.details = body;
  parser.help_text = BuildHelpFooter(entry);
}

bool ParseOrExplain(cmdline::parser& parser, const std::vector<std::wstring>& tokens, std::wstring& result) {
  bool ok = parser.parse(tokens);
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

std::wstring ErrorWithUsage(const std::wstring& message, const cmdline::parser& parser) {
  return message + lineEnd + parser.usage();
}

}  // namespace vx
