// Replace strings: each selected hit becomes the rendering of the replacement template.
#include "commands/strings/string_frame.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::strings {
namespace {

// Must stay above the rows: they are built from top to bottom, and MatchOptions copies this option
// through its pointer while building them.
const OptionRow kReplacementOption{
    L"replacement", L'r', L"replacement, especially when the <replacement> begins with '-' character", L""};

const wchar_t kLoneTypeOrReplacement[] =
    L"when there is only one param, it will be explained as <stringType> or <replacement> based on condition.";

// ignoreCaseText and defaultLine only feed the usage text; matching does not depend on them.
StringCommand ReplaceCommand(Selection selection, const std::wstring& ignoreCaseText, const std::wstring& defaultLine,
                             std::vector<vx::lines::Example> examples) {
  // With no xDefault, x stays empty unless a replacement is typed, which is the empty string the
  // default line speaks of.
  return {.selection = selection,
          .positionalNames = {L"[<stringType>]", L"[<replacement>]"},
          .options = MatchOptions(&kReplacementOption, ignoreCaseText),
          .xOption = L"replacement",
          .sentences = {defaultLine, kTypeLine, kLoneTypeOrReplacement},
          .examples = std::move(examples)};
}

// In the second example the two positionals resolve to typeText /t\./ and x field#1. Each line
// holds two hits, so the template is rendered four times, with index 0 to 3.
const StringCommand kReplaceString = ReplaceCommand(
    Selection::Every, L"ignore case", L"by default(<stringType> = @pw), it will replace each Program Word with an empty string.",
    {{{L"if (\"1\".equals(type)) {", L"\ttypeName = \"apple\";", L"} else if (\"3\".equals(type)) {",
       L"\ttypeName =\"banana\";", L"}"},
      L"vx.rs @d  #01"},
     {{L"<tr><td>t.</td><td>t.</td></tr>", L"<tr><td>t.</td><td>t.</td></tr>"}, L"vx.rs /t\\./ field#1"}});

// The word in which is passed bare, as the spaces around it are added here: "odd" yields "all odd
// Program Word".
StringCommand ReplaceOddEven(Selection selection, const std::wstring& which, const std::wstring& commandLine) {
  return ReplaceCommand(selection, L"ignore case ",
                        L"by default(<stringType> = @pw), it will replace all " + which +
                            L" Program Word with empty string.",
                        {{{L"int id, string name, string gender"}, commandLine}});
}

const StringCommand kReplaceOddString = ReplaceOddEven(Selection::Odd, L"odd", L"vx.ros @w  $<yourArrayName>");
const StringCommand kReplaceEvenString = ReplaceOddEven(Selection::Even, L"even", L"vx.res @w  $<yourArrayName>");

void RunReplace(const StringCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
                vx::CommandContext& processor, vx::ResultBuilder& result) {
  StringRun run(command, tokens, processor, result);
  // Check reads the typeText that Start settles, so the order matters, and a failure of either
  // skips the rewrite. Placement::Replace adds no copy of the hit, so the piece is the rendering
  // alone, and an empty rendering deletes the hit.
  if (run.Start() && run.Check(false)) RewriteWithTemplate(run, text, Placement::Replace);
}

}  // namespace
}  // namespace vx::strings

VX_STRING_HANDLER(RunReplaceString,
                  vx::strings::RunReplace(vx::strings::kReplaceString, text, tokens, processor, result))
VX_STRING_HANDLER(RunReplaceOddString,
                  vx::strings::RunReplace(vx::strings::kReplaceOddString, text, tokens, processor, result))
VX_STRING_HANDLER(RunReplaceEvenString,
                  vx::strings::RunReplace(vx::strings::kReplaceEvenString, text, tokens, processor, result))
