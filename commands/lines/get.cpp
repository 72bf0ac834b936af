// Get lines: the selected lines become the result and a oneDim array (default name "a").
#include "engine/command_context.h"
#include "commands/lines/line_frame.h"
#include "commands/lines/samples.h"
#include "engine/usage.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

const LineCommand kGetLine{
    .form = Form::AllLines,
    .positionalNames = {L"[<arrayName>]", L"[<lineFilter>]"},
    .rule = ParamRule::XAndFilter,
    .xDefault = L"a",
    .lone = LoneParam::IsXWhenMatches,
    .loneRegex = &ArrayNameParamRegex(),
    .sentences = {L"by default, it will get all lines and store them in an array named a.",
                  L"when there is only one param, it will be explained as <arrayName> or <lineFilter> based on "
                  L"condition."},
    .examples = {{kTypeNameSample, L"vx.gl a /typeName/"}, {NumberedLines(L"this is line", 4, L";"), L"vx.gl 21"}},
};

LineCommand GetOddEven(Form form, const wchar_t* which, const wchar_t* commandLine) {
  return {.form = form,
          .positionalNames = {L"[<arrayName>]"},
          .rule = ParamRule::XOnly,
          .xDefault = L"a",
          .sentences = {std::wstring(L"by default, it will get all ") + which +
                        L" lines and store them in an array named a."},
          .examples = {{NumberedLines(L"this is line", 4, L";"), commandLine}}};
}

const LineCommand kGetOddLine = GetOddEven(Form::Odd, L"odd", L"vx.gol a");
const LineCommand kGetEvenLine = GetOddEven(Form::Even, L"even", L"vx.gel a");

void RunGet(const LineCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
            vx::CommandContext& processor, vx::ResultBuilder& result) {
  LineRun run(command, tokens, processor, result);
  if (!run.Start()) return;
  std::wstring error;
  if (!ValidateArrayName(run.x, error)) return run.Fail(error);
  if (!run.PrepareFilter()) return;
  // Few lines may be selected out of many: they are gathered in one walk, and the result and the
  // array take what they hold.
  std::vector<std::wstring_view> selected;
  uint64_t chars = 0;
  run.Walk(text, [&](std::wstring_view line, bool chosen) {
    if (!chosen) return;
    selected.push_back(line);
    chars += line.size();
  });
  auto array = result.NewArray(kOneDim);
  result.Reserve(chars + 2 * selected.size());
  result.ReserveArray({.strings = selected.size(), .chars = chars});
  for (std::wstring_view line : selected) {
    result.AppendLine(line);
    result.Keep(line);
  }
  processor.SaveArray(run.x, std::move(array));
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunGetLine, vx::lines::RunGet(vx::lines::kGetLine, text, tokens, processor, result))
VX_LINE_HANDLER(RunGetOddLine, vx::lines::RunGet(vx::lines::kGetOddLine, text, tokens, processor, result))
VX_LINE_HANDLER(RunGetEvenLine, vx::lines::RunGet(vx::lines::kGetEvenLine, text, tokens, processor, result))
