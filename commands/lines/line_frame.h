#pragma once
// The frame every line command stands on. A command is a `LineCommand` row (form, positional
// names, own options, how positionals resolve, usage sentences and examples) plus a small action
// per line. A handler goes through the same steps:
//
//   LineRun run(kRow, tokens, processor, result);   // parser, usage body under the name as typed
//   if (!run.Start()) return;                        // -h, or a parse error: result is final
//   if (!check) return run.Fail(message);           // the command's own checks, in its order
//   if (!run.PrepareFilter()) return;                // all-lines forms: the line filter check
//   run.Reserve(text);                               // the result in one allocation
//   run.Walk(text, [&](std::wstring_view line, bool selected) { ... append to result ... });
//
// The result is the handler's ResultBuilder: no append can carry it past the clipboard's limit. A
// command whose result can grow past its text (many times over, by a count or a template) works out
// its exact length first and reserves it with result.ReserveExactly, so that a result too large is
// given up before anything is built: the command ends then, unless it saves an array (made with
// result.NewArray and filled through result.Keep), which it still builds and saves.
//
// After Start(), `run.filterText` and `run.x` hold the resolved parameters (X is the command's
// other parameter: replacement, content, operation, array name, count). `run.parser` answers
// exist/get for the command's own options. Commands with a parameter rule of their own use
// ParamRule::None and read `run.parser.rest_at` themselves.
//
// Templates: `LineTemplate` (line_template.h) parses a content once and renders it per selected
// line, counting the item index. Handlers are defined with VX_LINE_HANDLER (bottom of this file).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cmdline.h"
#include "engine/line_filter.h"
#include "engine/output_budget.h"
#include "engine/regex.h"
#include "engine/text.h"

namespace vx {
class CommandContext;
}

namespace vx::lines {

// Whole-string patterns the line commands share, compiled once.
const vx::Regex& ArrayNameParamRegex();   // "[_a-zA-Z].*"
const vx::Regex& LineFilterParamRegex();  // "[-/@:0-9].*"
const vx::Regex& BlankLineRegex();        // "^\s+$"
const vx::Regex& NTimesDigitsRegex();     // "[0-9]+"
bool MatchesWhole(const std::wstring& value, const vx::Regex& pattern);

enum class Form {
  AllLines,   // the lines that pass the line filter; every line when the filter text is empty
  Odd,        // lines 1, 3, 5, ...
  Even,       // lines 2, 4, 6, ...
  WholeText,  // no selection
};

// How positionals (and the X option) become the filter text and X.
enum class ParamRule {
  None,        // the command reads what it needs itself
  FilterOnly,  // filter = -l value, else the first positional
  XOnly,       // X = the X option, else the first positional, else the default
  XAndFilter,  // X first, then the filter; a lone positional goes by LoneParam
};

enum class LoneParam {
  IsX,                  // always X
  IsFilterWhenMatches,  // the filter when loneRegex matches it whole, else X
  IsXWhenMatches,       // X when loneRegex matches it whole, else the filter
};

// One of a command's own options. Without a default it is a flag; with one, a wide-string value.
struct OptionRow {
  std::wstring name;
  wchar_t letter;
  std::wstring description;
  std::optional<std::wstring> defaultValue;
};

struct Example {
  std::vector<std::wstring> sampleLines;
  std::wstring commandLine;
};

struct LineCommand {
  Form form = Form::AllLines;
  std::vector<std::wstring> positionalNames;
  std::vector<OptionRow> options;  // added before the line selection options and help
  ParamRule rule = ParamRule::None;
  std::wstring xOption;  // the option that carries X; empty when X is only positional
  std::wstring xDefault;
  LoneParam lone = LoneParam::IsX;
  const vx::Regex* loneRegex = nullptr;
  std::vector<std::wstring> sentences;  // default sentence, lone-parameter sentence
  std::vector<Example> examples;
};

// The usage body: description, sentences, then each example; pieces joined by line ends.
std::wstring BuildUsageBody(const std::wstring& description, const LineCommand& command);
// The same from its pieces, for families with rows of their own.
std::wstring BuildUsageBody(const std::wstring& description, const std::vector<std::wstring>& sentences,
                            const std::vector<Example>& examples);

class LineRun {
 public:
  LineRun(const LineCommand& command, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
          vx::ResultBuilder& result);

  // Parses; false when the outcome (usage, or error and usage) is already the result. On true,
  // filterText and x are resolved by the command's ParamRule.
  bool Start();
  // Ends the run with a failed check: message, line end, usage.
  void Fail(const std::wstring& message);
  // Builds and parses the line filter (a no-op when the filter text is empty); reports a bad one.
  bool PrepareFilter();
  bool Selects(std::wstring_view line, long long number) const;

  // Start, PrepareFilter and Reserve, for commands without checks of their own.
  bool Begin(const std::wstring& text);

  // Reserves the result for the text, its line ends made CR LF.
  void Reserve(const std::wstring& text);

  // Hands each line (one trailing CR removed) to action(line, selected), in text order.
  template <class Action>
  void Walk(std::wstring_view text, Action&& action) const;

  // The answer for every line, asked once, with the number and length of the selected lines:
  // for commands that size their output before writing it.
  struct Selection {
    std::vector<bool> selected;
    uint64_t count = 0;
    uint64_t chars = 0;     // of the selected lines
    uint64_t allChars = 0;  // of every line, line ends not counted
  };
  Selection Select(std::wstring_view text) const;
  // Walk by answers already taken.
  template <class Action>
  void Walk(std::wstring_view text, const Selection& selection, Action&& action) const;

  cmdline::parser parser;
  std::wstring filterText;
  std::wstring x;
  vx::CommandContext& processor;
  vx::ResultBuilder& result;

 private:
  void Resolve();

  const LineCommand& command;
  std::vector<std::wstring>& tokens;
  std::optional<CLineFilter> filter;
};

// Splits at '\n'; a final piece without one is a line, a text ending in '\n' has no empty line
// after it. One '\r' at the end of a line is dropped. f(line, number from 1).
template <class F>
void ForEachLine(std::wstring_view text, F&& f) {
  long long number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring_view::npos) end = text.size();
    std::wstring_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
    f(line, ++number);
    start = end + 1;
  }
}

template <class Action>
void LineRun::Walk(std::wstring_view text, Action&& action) const {
  ForEachLine(text, [&](std::wstring_view line, long long number) { action(line, Selects(line, number)); });
}

template <class Action>
void LineRun::Walk(std::wstring_view text, const Selection& selection, Action&& action) const {
  ForEachLine(text, [&](std::wstring_view line, long long number) { action(line, selection.selected[number - 1]); });
}

// Number of lines the walk will see.
uint64_t CountLines(std::wstring_view text);

}  // namespace vx::lines

// Defines a handler of the command table as one call of a family routine.
#define VX_LINE_HANDLER(handler, call)                                                             \
  void handler(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor, \
               vx::ResultBuilder& result) {                                                        \
    call;                                                                                          \
  }
