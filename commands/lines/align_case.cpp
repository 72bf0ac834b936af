// Align and case: give every line the first line's indent; change the case of the whole text.
#include <algorithm>

#include "commands/lines/line_frame.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

const LineCommand kAlign{
    .form = Form::WholeText,
    .sentences = {L"note: some editor may modify the format automatically after the paste"},
    .examples = {{{L"    the first line", L"this is a test1", L"this is a test2", L"this is a test3"}, L" vx.align"}},
};

// The case commands' samples end with a blank and, unlike the other line commands, their command
// lines have no leading blank.
const LineCommand kUpperCase{
    .form = Form::WholeText,
    .examples = {{{L"this is a test. "}, L"vx.up "}},
};

const LineCommand kLowerCase{
    .form = Form::WholeText,
    .examples = {{{L"THIS IS A TEST. "}, L"vx.low "}},
};

void RunAlignLines(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                   vx::ResultBuilder& result) {
  LineRun run(kAlign, tokens, processor, result);
  if (!run.Start()) return;
  // The indent is what precedes the first line's first character that is neither tab nor blank
  // (all of it when there is none); every line then loses all its leading white space.
  std::wstring_view indent;
  ForEachLine(std::wstring_view(text).substr(0, text.find(L'\n')), [&](std::wstring_view line, long long) {
    indent = line.substr(0, std::min(line.find_first_not_of(L"\t "), line.size()));
  });
  // A long indent times many lines can pass the limit: the result is sized before it is built.
  uint64_t chars = 0;
  run.Walk(text, [&](std::wstring_view line, bool) {
    chars += indent.size() + vx::TrimLeftView(line).size() + lineEnd.size();
  });
  result.ReserveExactly(chars);
  run.Walk(text, [&](std::wstring_view line, bool) {
    result.Append(indent).AppendLine(vx::TrimLeftView(line));
  });
}

// The whole text at once, line breaks included, one character for one.
void ChangeCase(const LineCommand& command, void (*change)(std::wstring&), std::wstring& text,
                std::vector<std::wstring>& tokens, vx::CommandContext& processor, vx::ResultBuilder& result) {
  LineRun run(command, tokens, processor, result);
  if (!run.Begin(text)) return;
  change(text);
  result += text;
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunAlign, vx::lines::RunAlignLines(text, tokens, processor, result))
VX_LINE_HANDLER(RunUpperCase, vx::lines::ChangeCase(vx::lines::kUpperCase, vx::ToUpper, text, tokens, processor, result))
VX_LINE_HANDLER(RunLowerCase, vx::lines::ChangeCase(vx::lines::kLowerCase, vx::ToLower, text, tokens, processor, result))
