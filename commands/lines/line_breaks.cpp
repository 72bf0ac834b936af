// Line breaks: a selected line's line end is replaced by a template (replaceNewLine) or removed
// (deleteNewLine), joining the line to whatever follows.
#include "commands/lines/line_frame.h"
#include "commands/lines/line_template.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

// Both commands work by withholding a line's own line end. Replacing takes the replacement as X
// and leaves the output to RunTemplateWalk, while deleting walks the text here and appends the
// selected lines bare. A lone positional of the replacing command is judged by its first
// character: `,` is a replacement, but `5` is a filter, so a replacement of `5` for all lines
// needs -r.
const LineCommand kReplaceNewLine{
    .form = Form::AllLines,
    .positionalNames = {L"[<replacement>]", L"[<lineFilter>]"},
    .options = {{L"replacement", L'r', L"replacement", L""}},
    .rule = ParamRule::XAndFilter,
    .xOption = L"replacement",
    .lone = LoneParam::IsFilterWhenMatches,
    .loneRegex = &LineFilterParamRegex(),
    .sentences = {L"when there is only one param, it will be explained as <lineFilter> or <replacement> based on "
                  L"condition."},
    .examples = {{{L"000001", L"000002", L"000003"}, L" vx.rnl , "}},
};

// With no filter every line is selected, so the example gives `000001,000002,000003,` with no line
// end after it.
const LineCommand kDeleteNewLine{
    .form = Form::AllLines,
    .positionalNames = {L"[<lineFilter>]"},
    .rule = ParamRule::FilterOnly,
    .examples = {{{L"000001,", L"000002,", L"000003,"}, L" vx.dnl "}},
};

void RunReplaceNewLineCommand(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                              vx::ResultBuilder& result) {
  LineRun run(kReplaceNewLine, tokens, processor, result);
  if (run.Start()) RunTemplateWalk(run, text, Placement::ReplaceNewLine);
}

void RunDeleteNewLineCommand(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                             vx::ResultBuilder& result) {
  LineRun run(kDeleteNewLine, tokens, processor, result);
  // Reserving for the whole text is enough, since dropping line ends only shortens the result.
  if (!run.Begin(text)) return;
  run.Walk(text, [&](std::wstring_view line, bool selected) {
    if (selected) result += line;
    else result.AppendLine(line);
  });
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunReplaceNewLine, vx::lines::RunReplaceNewLineCommand(text, tokens, processor, result))
VX_LINE_HANDLER(RunDeleteNewLine, vx::lines::RunDeleteNewLineCommand(text, tokens, processor, result))
