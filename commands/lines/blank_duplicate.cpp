// Blank and duplicate lines: deleteBlankLine drops empty or white-space lines, deleteDuplicateLine
// keeps the first occurrence of each line, duplicateLine repeats the selected lines.
#include <unordered_set>

#include "commands/lines/line_frame.h"
#include "commands/lines/samples.h"
#include "engine/convert.h"
#include "engine/limits.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::lines {
namespace {

const LineCommand kDeleteBlankLine{
    .form = Form::WholeText,
    .options = {{L"onlyEmpty", L'e', L"only empty lines(not containing any characters)"},
                {L"onlyBlank", L'b', L"only blank lines(consisting only of whitespace, and length>1)"}},
    .examples = {{{L"this is test", L"", L"this is test"}, L" vx.dbl "}},
};

const LineCommand kDeleteDuplicateLine{
    .form = Form::WholeText,
    .examples = {{{L"this is line1", L"this is line1", L"this is line2", L"this is line2", L"this is line3"},
                  L" vx.ddl "}},
};

const LineCommand kDuplicateLine{
    .form = Form::AllLines,
    .positionalNames = {L"[<nTimes>]", L"[<lineFilter>]"},
    .examples = {{NumberedLines(L"this is line", 3), L" vx.dupe 3 "}},
};

void RunDeleteBlank(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                    vx::ResultBuilder& result) {
  LineRun run(kDeleteBlankLine, tokens, processor, result);
  if (!run.Start()) return;
  bool onlyEmpty = run.parser.exist(L"onlyEmpty"), onlyBlank = run.parser.exist(L"onlyBlank");
  if (onlyEmpty && onlyBlank) return run.Fail(L"conflict option: onlyEmpty, onlyBlank.");
  run.Reserve(text);
  run.Walk(text, [&](std::wstring_view line, bool) {
    bool empty = line.empty();
    bool blank = !empty && boost::regex_match(line.begin(), line.end(), BlankLineRegex());
    bool keep = onlyEmpty ? !empty : onlyBlank ? !blank : !empty && !blank;
    if (keep) result.AppendLine(line);
  });
}

void RunDeleteDuplicate(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                        vx::ResultBuilder& result) {
  LineRun run(kDeleteDuplicateLine, tokens, processor, result);
  if (!run.Begin(text)) return;
  // The views point into the text, which outlives the set.
  std::unordered_set<std::wstring_view> seen;
  run.Walk(text, [&](std::wstring_view line, bool) {
    if (seen.insert(line).second) result.AppendLine(line);
  });
}

// The count: all digits, fewer than eight characters (leading zeros count), at most 100,000.
// Empty when good, else the message.
std::wstring CheckTimes(const std::wstring& value, int& nTimes) {
  if (!MatchesWhole(value, NTimesDigitsRegex())) return L"invalid nTimes:" + value;
  if (value.size() >= 8) return vx::kMaxTimesError;
  nTimes = vx::Stoi(value);
  return nTimes > vx::kMaxTimes ? vx::kMaxTimesError : std::wstring();
}

void RunDuplicate(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                  vx::ResultBuilder& result) {
  LineRun run(kDuplicateLine, tokens, processor, result);
  if (!run.Start()) return;
  const auto& parser = run.parser;
  size_t positionals = parser.rest().size();
  std::optional<std::wstring> times;
  if (parser.exist(L"lineFilter")) {
    run.filterText = parser.get<std::wstring>(L"lineFilter");
    if (positionals > 0) times = parser.rest_at(0);
  } else if (positionals == 1) {
    // A lone positional of digits is always the count, never a line filter.
    std::wstring lone = parser.rest_at(0);
    if (MatchesWhole(lone, NTimesDigitsRegex())) times = lone;
    else run.filterText = lone;
  } else if (positionals >= 2) {
    times = parser.rest_at(0);
    run.filterText = parser.rest_at(1);
  }
  int nTimes = 2;
  if (times) {
    std::wstring error = CheckTimes(*times, nTimes);
    if (!error.empty()) return run.Fail(error);
  }
  if (!run.PrepareFilter()) return;

  // The result can be 100,000 times the text: size it before building it. The filter runs once
  // per line; its answers are kept for the output pass.
  std::vector<bool> selection;
  uint64_t chars = 0;
  run.Walk(text, [&](std::wstring_view line, bool selected) {
    selection.push_back(selected);
    chars += uint64_t(selected ? nTimes : 1) * (line.size() + lineEnd.size());
  });
  result.ReserveExactly(chars);
  ForEachLine(text, [&](std::wstring_view line, long long number) {
    for (int i = selection[number - 1] ? nTimes : 1; i > 0; --i) result.AppendLine(line);
  });
}

}  // namespace
}  // namespace vx::lines

VX_LINE_HANDLER(RunDeleteBlankLine, vx::lines::RunDeleteBlank(text, tokens, processor, result))
VX_LINE_HANDLER(RunDeleteDuplicateLine, vx::lines::RunDeleteDuplicate(text, tokens, processor, result))
VX_LINE_HANDLER(RunDuplicateLine, vx::lines::RunDuplicate(text, tokens, processor, result))
