// Modify lines: one text operation (up, low, trim, rtrim, ltrim, quo, squo) on the selected lines.
#include "commands/lines/line_frame.h"
#include "commands/lines/samples.h"
#include "engine/operation.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

const std::vector<std::wstring> kModifySample = NumberedLines(L" this is test", 4);

// The rows are built on first use: operationHelp lives in another file, whose static
// initialisation may come after this one's.
OptionRow OperationOption() { return {L"operation", L'o', operationHelp, L"up"}; }

const LineCommand& ModifyLineRow() {
  static const LineCommand row{
      .form = Form::AllLines,
      .positionalNames = {L"<operation>", L"[<lineFilter>]"},
      .options = {OperationOption()},
      .rule = ParamRule::XAndFilter,
      .xOption = L"operation",
      .xDefault = L"up",
      .lone = LoneParam::IsFilterWhenMatches,
      .loneRegex = &LineFilterParamRegex(),
      .sentences = {L"by default(<operation> = up), it will upperCase all lines.",
                    L"when there is only one param, it will be explained as <lineFilter> or <operation> based on "
                    L"condition."},
      .examples = {{kModifySample, L" vx.ml up 21"}, {kModifySample, L" vx.ml squo"}},
  };
  return row;
}

LineCommand ModifyOddEven(Form form, std::vector<std::wstring> sentences, const wchar_t* commandLine) {
  return {.form = form,
          .positionalNames = {L"<operation>"},
          .options = {OperationOption()},
          .rule = ParamRule::XOnly,
          .xOption = L"operation",
          .xDefault = L"up",
          .sentences = std::move(sentences),
          .examples = {{kModifySample, commandLine}}};
}

const LineCommand& ModifyOddLineRow() {
  static const LineCommand row =
      ModifyOddEven(Form::Odd, {L"by default(<operation> = up), it will upperCase all odd lines."}, L" vx.mol quo");
  return row;
}
const LineCommand& ModifyEvenLineRow() {
  static const LineCommand row = ModifyOddEven(Form::Even, {}, L" vx.mel trim");
  return row;
}

void RunModify(const LineCommand& command, std::wstring& text, std::vector<std::wstring>& tokens,
               vx::CommandContext& processor, vx::ResultBuilder& result) {
  LineRun run(command, tokens, processor, result);
  if (!run.Start()) return;
  COperation operation;
  // The operation word is checked before the filter, so it is the one reported when both are wrong.
  if (!operation.Parse(run.x)) return run.Fail(operation.errorText);
  if (!run.PrepareFilter()) return;
  run.Reserve(text);
  std::wstring changed;
  run.Walk(text, [&](std::wstring_view line, bool selected) {
    if (selected) {
      changed.assign(line);
      operation.Apply(changed);
      result.AppendLine(changed);
    } else {
      result.AppendLine(line);
    }
  });
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunModifyLine, vx::lines::RunModify(vx::lines::ModifyLineRow(), text, tokens, processor, result))
VX_LINE_HANDLER(RunModifyOddLine, vx::lines::RunModify(vx::lines::ModifyOddLineRow(), text, tokens, processor, result))
VX_LINE_HANDLER(RunModifyEvenLine, vx::lines::RunModify(vx::lines::ModifyEvenLineRow(), text, tokens, processor, result))
