#pragma once
// The frame every column command stands on. A command is a `ColumnCommand` row (positional names,
// own options, which parameters it has, presets, usage sentences and examples); a handler goes
// through the same steps:
//
//   ColumnRun run(kRow, text, tokens, processor, result);  // parser, usage body under the name typed
//   if (!run.Start()) return;      // -h, parse error, array name, groupCapture, column types, filter
//   ... the family's own check (template, operation) ...
//   run.Build([&](auto& out, std::vector<ColumnFinder>& finders) {
//     run.Walk(out, [&](const Line& line, bool processed) { ... out.Append(...) ... });
//   });
//
// After Start(), `run.x` holds the further parameter (array name, replacement, operation, content),
// `run.nth`/`run.mth` the column numbers and `run.finders` one ColumnFinder per column type.
//
// The result is built under the output budget (engine/output_budget.h): Build may run its pass a
// second time, from within the first, to measure a result that grows far faster than the lines are
// read. Each pass therefore searches with finders of its own and keeps array elements through
// out.Keep and out.KeepRow, into the array made by NewArray.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vorn_array.h"
#include "commands/columns/column_engine.h"
#include "commands/lines/line_frame.h"
#include "engine/cmdline.h"
#include "engine/line_filter.h"
#include "engine/output_budget.h"
#include "engine/string_type.h"
#include "engine/text.h"

namespace vx {
class CommandContext;
}

namespace vx::columns {

using vx::lines::Example;
using vx::lines::OptionRow;

enum class Specs {
  None,     // no column type (getExcel, getCSVData)
  One,      // -c, or -s for splitColumn
  Between,  // -f and -t
};

struct ColumnCommand {
  Specs specs = Specs::One;
  std::vector<std::wstring> positionalNames;
  std::vector<OptionRow> options;  // added before lineFilter, ignoreCaseL, wholeLine and help
  std::wstring specOption = L"column";  // the option of a single specification
  std::wstring specUnset;               // when not empty: the column specification when its option is not given
  bool splitSpec = true;                // false: the whole column specification is the column type
  int nthPreset = 1;
  int mthPreset = -1;
  std::wstring typePreset;
  bool hasX = true;           // the further parameter: array name, replacement, operation, content
  std::wstring xOption;       // its option; empty when it is positional only
  std::wstring xDefault;
  bool xIsArrayName = false;  // checked with ValidateArrayName
  bool typeSuffix = true;     // the description line ends in " of <columnType>."
  std::vector<std::wstring> sentences;
  std::vector<Example> examples;
  std::vector<std::wstring> closing;  // lines after the last example
};

// The sentence every column type usage shows.
inline const std::wstring kColumnTypeLine = L"<columnType>:  @<builtInRegex>, /<regex>/[<mode>], :<literalString>.";

// The rows of the command's twoDim array made line by line, each printed as its cells joined by
// two blanks on a line of its own.
template <class Out>
class TableRows {
 public:
  explicit TableRows(Out& out) : out(out) {}
  void Start() {
    out.KeepRow();
    first = true;
  }
  void Cell(std::wstring_view cell) {
    if (!first) out.Append(L"  ");
    first = false;
    out.Append(cell);
    out.Keep(cell);
  }
  void End() { out.Append(lineEnd); }

 private:
  Out& out;
  bool first = true;
};

class ColumnRun {
 public:
  ColumnRun(const ColumnCommand& command, const std::wstring& text, std::vector<std::wstring>& tokens,
            vx::CommandContext& processor, vx::ResultBuilder& result);

  // Parses and runs the frame's checks; false when the result (usage, or message and usage) is final.
  bool Start();
  // Ends the run with a failed check: message, line end, usage.
  void Fail(const std::wstring& message);
  bool Has(const std::wstring& option) const;

  // Builds the result: pass(out, finders) writes all of it through out, searching with finders.
  template <class Pass>
  void Build(Pass&& pass);
  // action(line, processed) for each line of the text, in order, telling out where each line starts.
  template <class Out, class Action>
  void Walk(Out& out, Action&& action) const;
  // The result reserved for about the size of the text: always for commands that copy every line,
  // and only without a line filter for those that output the processed lines alone.
  void ReserveForText(bool copiesEveryLine);
  // The array the command saves, made through the result, with room for the characters of the
  // text when every line is processed; cellsPerLine: for a twoDim array, how many cells a line gives
  // at most, when that is known.
  std::shared_ptr<CVornArray> NewArray(const std::wstring& dimension, size_t cellsPerLine = 0) const;
  // Saves a finished array under the array name.
  void Save(std::shared_ptr<CVornArray> array);

  cmdline::parser parser;
  std::wstring x;
  int nth = 0;
  int mth = 0;
  std::vector<std::unique_ptr<StringTypeSpec>> specs;
  std::vector<ColumnFinder> finders;
  vx::CommandContext& processor;
  // The result, grown under the clipboard's limit; an array the command builds counts with it
  // against memory.
  vx::ResultBuilder& result;

 private:
  void Resolve(std::vector<std::wstring>& specTexts);
  bool ParseSpec(const std::wstring& type);
  uint64_t Lines() const;

  const ColumnCommand& command;
  const std::wstring& text;
  std::vector<std::wstring>& tokens;
  std::optional<CLineFilter> filter;
  mutable std::optional<uint64_t> lines;
};

template <class Pass>
void ColumnRun::Build(Pass&& pass) {
  vx::BuildResult(result, text.size(), [&](auto& out) {
    std::vector<ColumnFinder> own = finders;
    pass(out, own);
  });
}

template <class Out, class Action>
void ColumnRun::Walk(Out& out, Action&& action) const {
  vx::lines::ForEachLine(text, [&](std::wstring_view view, long long number) {
    const auto offset = view.data() - text.data();
    out.Read(static_cast<uint64_t>(offset));
    auto begin = text.cbegin() + offset;
    Line line{begin, begin + static_cast<std::ptrdiff_t>(view.size()), view};
    action(line, !filter || filter->Match(view, number));
  });
}

}  // namespace vx::columns

// Defines a handler of the command table as one call of a family routine.
#define VX_COLUMN_HANDLER(handler, call)                                                           \
  void handler(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor, \
               vx::ResultBuilder& result) {                                                        \
    call;                                                                                          \
  }
