// Table split commands: each processed line is cut into cells (at tabs, as comma-separated
// values, or at a separator); the cells are printed joined by two blanks and saved as the rows of
// a twoDim array.
#include "engine/vorn_array.h"
#include "commands/columns/column_options.h"
#include "engine/text.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::columns {
namespace {

const OptionRow kTrimResultOption{L"trimResult", L't', L"trim the result", L"1"};
const std::wstring kNote = L"--Note: you can use the array as below,";
const std::wstring kStoredIn = L"by default(<arrayName> = a), the result will be stored in an array named a.";

// getExcel and getCSVData: no column type, the array name as their one parameter.
ColumnCommand TableRow(std::vector<std::wstring> sentences, Example example, std::wstring use) {
  return {.specs = Specs::None,
          .positionalNames = {L"[<arrayName>]"},
          .options = {kTrimResultOption},
          .xDefault = L"a",
          .xIsArrayName = true,
          .typeSuffix = false,
          .sentences = std::move(sentences),
          .examples = {std::move(example)},
          .closing = {kNote, std::move(use), L"vx.p"}};
}

const ColumnCommand kGetExcel = TableRow(
    {L"this command will split each line with a separator '\\t', so it equals command \"vx.spc /\\t/ <arrayName>\".",
     L"normally, you should use this command in excel.", kStoredIn},
    {{L"int\tid\tthis is a comment01", L"string\tname\tthis is a comment02", L"string\tgender\tthis is a comment03"},
     L"vx.gx b"},
    L"private $<b.1> $<b.2>;//$<b.3>");

const ColumnCommand kGetCSVData =
    TableRow({L"csv: comma separated values.",
              L"by default(<arrayName> = a), the result will be stored into an array named a."},
             {{L"this is a test,\"in, here\",\"he said \"\"this way\"\" \"", L"3.68, 2.478,-5.00"}, L"vx.csv a"},
             L"$<a.2>;//$<a.3>");

const ColumnCommand kSplitColumn{
    .positionalNames = {L"[<separator>]", L"[<arrayName>]"},
    .options = {{L"separator", L's', L"<separator>", L""}, kIgnoreCaseOption, kWholeWordOption, kTrimResultOption},
    .specOption = L"separator",
    .specUnset = L"/,/",
    .splitSpec = false,
    .xDefault = L"a",
    .xIsArrayName = true,
    .typeSuffix = false,
    .sentences = {kStoredIn,
                  L"when there is only one param, it will be explained as <separator> if it begins with [@/:\\d] and "
                  L"option -s is not specified, otherwise <arrayName>."},
    .examples = {{{L"int, id, this is a comment04", L"int, name, this is a comment05",
                   L"int, gender, this is a comment06"},
                  L"vx.spc /,/ b"}},
    .closing = {kNote, L"private $<b.1> $<b.2>;//$<b.3>", L"vx.p"},
};

// The cells of one line, trimmed when asked, into the array's row and the printed line.
template <class Out>
class RowBuilder {
 public:
  RowBuilder(TableRows<Out>& rows, bool trim) : rows(rows), trim(trim) {}
  void Emit(std::wstring_view cell) { rows.Cell(trim ? vx::TrimView(cell) : cell); }

 private:
  TableRows<Out>& rows;
  bool trim;
};

template <class Row>
void SplitLineAtTabs(std::wstring_view line, Row& row) {
  size_t start = 0;
  for (size_t tab = line.find(L'\t'); tab != kNone; tab = line.find(L'\t', start)) {
    row.Emit(line.substr(start, tab - start));
    start = tab + 1;
  }
  row.Emit(line.substr(start));
}

// Comma-separated values with double-quote quoting; a doubled quote inside quotes is one quote,
// and the one character after a closing quote is dropped.
template <class Row>
void SplitCsvLine(std::wstring_view line, Row& row, std::wstring& cell) {
  enum { Outside, Inside, QuoteSeen } state = Outside;
  cell.clear();
  for (wchar_t c : line) {
    switch (state) {
      case Outside:
        if (c == L'"') {
          state = Inside;
        } else if (c == L',') {
          row.Emit(cell);
          cell.clear();
        } else {
          cell += c;
        }
        break;
      case Inside:
        if (c == L'"') {
          state = QuoteSeen;
        } else {
          cell += c;
        }
        break;
      case QuoteSeen:
        if (c == L'"') {
          cell += c;
          state = Inside;
        } else {
          if (c == L',') {
            row.Emit(cell);
            cell.clear();
          }
          state = Outside;
        }
        break;
    }
  }
  row.Emit(cell);
}

// Cells between the hits of the separator, which the finder yields left to right.
template <class Row>
void SplitLineAtSeparators(const Line& line, ColumnFinder& separator, Row& row) {
  size_t start = 0;
  separator.ForEach(line, 0, [&](const Column& hit) {
    row.Emit(line.view.substr(start, hit.pos - start));
    start = hit.pos + hit.length;
  });
  row.Emit(line.view.substr(start));
}

enum class Splitter { Tabs, Csv, Separator };

void RunSplit(const ColumnCommand& command, Splitter splitter, std::wstring& text, std::vector<std::wstring>& tokens,
              vx::CommandContext& processor, vx::ResultBuilder& result) {
  ColumnRun run(command, text, tokens, processor, result);
  if (!run.Start()) return;
  run.ReserveForText(false);
  auto array = run.NewArray(kTwoDim);
  const bool trim = run.parser.get<bool>(L"trimResult");
  run.Build([&](auto& out, std::vector<ColumnFinder>& finders) {
    TableRows rows(out);
    RowBuilder row(rows, trim);
    std::wstring cell;
    run.Walk(out, [&](const Line& line, bool processed) {
      if (!processed) return;
      rows.Start();
      switch (splitter) {
        case Splitter::Tabs:
          SplitLineAtTabs(line.view, row);
          break;
        case Splitter::Csv:
          SplitCsvLine(line.view, row, cell);
          break;
        case Splitter::Separator:
          SplitLineAtSeparators(line, finders[0], row);
          break;
      }
      rows.End();
    });
  });
  run.Save(std::move(array));
}

}  // namespace
}  // namespace vx::columns

using vx::columns::Splitter;
VX_COLUMN_HANDLER(RunGetExcel,
                  vx::columns::RunSplit(vx::columns::kGetExcel, Splitter::Tabs, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunGetCSVData,
                  vx::columns::RunSplit(vx::columns::kGetCSVData, Splitter::Csv, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunSplitColumn, vx::columns::RunSplit(vx::columns::kSplitColumn, Splitter::Separator, text, tokens,
                                                        processor, result))
