// Trim lines: white space (the classic locale's) is removed at the ends of the selected lines.
#include "commands/lines/line_frame.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

// Shared by the trim and ltrim rows, each of which gets its own copy. It has to stay above them:
// objects in one file are initialised from top to bottom, and the rows read it while being built.
const std::vector<std::wstring> kTrimSample = {L"  this is line 1  ", L"  this is line 2  ", L"   this is line 3  ",
                                               L"  this is line 4 "};
const std::vector<std::wstring> kRightTrimSample = {L"  this is line 1  ", L"  this is line 2  ",
                                                    L"   this is line 3     ", L"  this is line 4  "};

// The trim pointer is called without a null check, so every row must set it.
struct Row {
  LineCommand command;
  std::wstring_view (*trim)(std::wstring_view);
};

Row TrimRow(std::vector<std::wstring> sample, const wchar_t* commandLine, std::wstring_view (*trim)(std::wstring_view)) {
  return {{.form = Form::AllLines,
           .positionalNames = {L"[<lineFilter>]"},
           .rule = ParamRule::FilterOnly,
           .examples = {{std::move(sample), commandLine}}},
          trim};
}

const Row kTrim = TrimRow(kTrimSample, L" vx.trim 21", vx::TrimView);
const Row kLeftTrim = TrimRow(kTrimSample, L" vx.ltrim ", vx::TrimLeftView);
const Row kRightTrim = TrimRow(kRightTrimSample, L" vx.rtrim ", vx::TrimRightView);

void RunTrimRow(const Row& row, std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                vx::ResultBuilder& result) {
  LineRun run(row.command, tokens, processor, result);
  // When Begin returns false, no line is walked or appended here.
  if (!run.Begin(text)) return;
  run.Walk(text, [&](std::wstring_view line, bool selected) {
    result.AppendLine(selected ? row.trim(line) : line);
  });
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunTrim, vx::lines::RunTrimRow(vx::lines::kTrim, text, tokens, processor, result))
VX_LINE_HANDLER(RunLeftTrim, vx::lines::RunTrimRow(vx::lines::kLeftTrim, text, tokens, processor, result))
VX_LINE_HANDLER(RunRightTrim, vx::lines::RunTrimRow(vx::lines::kRightTrim, text, tokens, processor, result))
