// Replace lines: each selected line becomes the rendering of the replacement template.
#include "commands/lines/line_frame.h"
#include "commands/lines/line_template.h"
#include "commands/lines/samples.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

// Must stay above the rows: they copy it during static initialisation, which runs in order of
// definition within one source file.
const OptionRow kReplacementOption{L"replacement", L'r',
                                   L"replacement, especially when the <replacement> begins with '-' character", L""};

// In the example, three of the seven sample lines contain typeName; the if/else lines around them
// do not.
const LineCommand kReplaceLine{
    .form = Form::AllLines,
    .positionalNames = {L"[<replacement>]", L"[<lineFilter>]"},
    .options = {kReplacementOption},
    .rule = ParamRule::XAndFilter,
    .xOption = L"replacement",
    .lone = LoneParam::IsFilterWhenMatches,
    .loneRegex = &LineFilterParamRegex(),
    .sentences = {L"by default, it will replace each lines with an empty string.",
                  L"when there is only one param, it will be explained as <lineFilter> or <replacement> based on "
                  L"condition."},
    .examples = {{kTypeNameSample, L"vx.rl '\tname = \"$<yourArrayName>\"' /typeName/"}},
};

// Builds the row for both parities. The word in which only reaches the help sentence, while form
// goes into the row, so a caller must pass a matching pair. The std::wstring around the literal is
// needed because two wide character pointers cannot be added.
LineCommand ReplaceOddEven(Form form, const wchar_t* which, const wchar_t* commandLine) {
  return {.form = form,
          .positionalNames = {L"[<replacement>]"},
          .options = {kReplacementOption},
          .rule = ParamRule::XOnly,
          .xOption = L"replacement",
          .sentences = {std::wstring(L"by default, it will replace each ") + which + L" lines with an empty string."},
          .examples = {{NumberedLines(L"this is line", 4), commandLine}}};
}

const LineCommand kReplaceOddLine = ReplaceOddEven(Form::Odd, L"odd", L"vx.rol 'this is odd line'");
const LineCommand kReplaceEvenLine = ReplaceOddEven(Form::Even, L"even", L"vx.rel 'this is even line'");

// One body serves the three handlers; they differ only in the row they pass.
void RunReplace(const LineCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
                vx::CommandContext& processor, vx::ResultBuilder& result) {
  LineRun run(command, tokens, processor, result);
  // The filter is not checked here, as RunTemplateWalk does that before it parses run.x. Replace
  // still writes a line end after each rendering, so an empty rendering leaves an empty line and
  // the number of lines stays the same.
  if (run.Start()) RunTemplateWalk(run, text, Placement::Replace);
}

}  // namespace
}  // namespace vx::lines

// The handlers stand outside the namespaces, hence the full names; the rows in the unnamed
// namespace can be reached only from this source file.
VX_LINE_HANDLER(RunReplaceLine, vx::lines::RunReplace(vx::lines::kReplaceLine, text, tokens, processor, result))
VX_LINE_HANDLER(RunReplaceOddLine, vx::lines::RunReplace(vx::lines::kReplaceOddLine, text, tokens, processor, result))
VX_LINE_HANDLER(RunReplaceEvenLine,
                vx::lines::RunReplace(vx::lines::kReplaceEvenLine, text, tokens, processor, result))
