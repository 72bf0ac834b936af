// Delete lines: the selected lines are dropped, the others output.
#include "commands/lines/line_frame.h"
#include "commands/lines/samples.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

const LineCommand kDeleteLine{
    .form = Form::AllLines,
    .positionalNames = {L"[<lineFilter>]"},
    .rule = ParamRule::FilterOnly,
    .sentences = {L"by default, it will delete all lines."},
    .examples = {{{L"this is test", L"", L"  ", L"this is test"}, L"vx.dl /\\s*/ -w"},
                 {NumberedLines(L"this is line", 6), L"vx.dl 3,1-2 "}},
};
const LineCommand kDeleteOddLine{.form = Form::Odd, .examples = {{NumberedLines(L"this is line", 4), L"vx.dol"}}};
const LineCommand kDeleteEvenLine{.form = Form::Even, .examples = {{NumberedLines(L"this is line", 4), L"vx.del "}}};

void RunDelete(const LineCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
               vx::CommandContext& processor, vx::ResultBuilder& result) {
  LineRun run(command, tokens, processor, result);
  if (!run.Start() || !run.PrepareFilter()) return;
  // The result holds the lines that stay, which may be few.
  const LineRun::Selection selection = run.Select(text);
  result.Reserve(selection.allChars - selection.chars + 2 * (selection.selected.size() - selection.count));
  run.Walk(text, selection, [&](std::wstring_view line, bool selected) {
    if (selected) return;
    result.AppendLine(line);
  });
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunDeleteLine, vx::lines::RunDelete(vx::lines::kDeleteLine, text, tokens, processor, result))
VX_LINE_HANDLER(RunDeleteOddLine, vx::lines::RunDelete(vx::lines::kDeleteOddLine, text, tokens, processor, result))
VX_LINE_HANDLER(RunDeleteEvenLine, vx::lines::RunDelete(vx::lines::kDeleteEvenLine, text, tokens, processor, result))
