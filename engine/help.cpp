// The help command: every command as a row of a padded table, in registration order.
#include "engine/cmdline.h"
#include "engine/constants.h"
#include "engine/usage.h"

std::wstring PadRight(const std::wstring& text, size_t width, wchar_t fill) {
  if (text.size() >= width) return text;
  return text + std::wstring(width - text.size(), fill);
}

void RunHelp(std::wstring&, std::vector<std::wstring>& tokens, vx::CommandContext&, vx::ResultBuilder& result) {
  cmdline::parser parser;
  parser.prog_name = L"vx." + tokens.at(0);
  parser.add(L"help", L'h', L"print this message");
  // The help command writes no usage body: its footer shows its description.
  parser.help_text = BuildHelpFooter(vx::EntryForToken(tokens));
  if (!vx::ParseOrExplain(parser, tokens, result)) return;

  result += PadRight(L"No--", 8, L' ') + PadRight(L"cmdName--", 24, L' ') + PadRight(L"shortCmdName--", 20, L' ') +
            PadRight(L"description--", 40, L' ') + lineEnd;
  for (const CommandEntry& entry : vx::ProgramCommands().Rows()) {
    result += PadRight(std::to_wstring(entry.id), 8, L' ') + PadRight(std::wstring(entry.longName), 24, L' ') +
              PadRight(std::wstring(entry.shortName), 20, L' ') + PadRight(std::wstring(entry.description), 40, L' ') +
              lineEnd;
  }
  result += std::wstring(28, L'-') + PadRight(vx::kWebSite, 75, L'-');
}
