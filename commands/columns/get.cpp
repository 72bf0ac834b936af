// Get column commands: the columns of each processed line (a twoDim row), or the text after,
// before or between columns (a oneDim item), printed and saved under the array name.
#include "engine/vorn_array.h"
#include "commands/columns/column_options.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::columns {
namespace {

// Reads columns, or the text beside them, out of each processed line, prints them and saves them
// as an array. RunGetColumns builds a twoDim array with one row per processed line, while
// RunGetBeside serves the other three commands and builds a oneDim array with one item per line.
// Both go through the same order: Start, NewArray, Build with a Walk over the lines, then Save.
// Lines that are not processed leave no trace in the output or the array, whereas a processed line
// without a hit still takes its place as an empty entry.
const std::wstring kOneParamSentence =
    L"when there is only one param, it will be explained as [<nth>][<columnType>] if it begins with [@/:\\d] and "
    L"option -c is not specified, otherwise <arrayName>.";

// Runs during static initialization and reads kOneParamSentence, which therefore has to be defined
// above the rows built here. def and nth carry the same number twice and must be changed together.
ColumnCommand GetRow(const wchar_t* def, int nth, bool include, std::wstring sentence, std::vector<Example> examples) {
  ColumnCommand row{.positionalNames = {L"[<nth>][<columnType>]", L"[<arrayName>]"},
                    .options = {ColumnOption(def), kGroupCaptureOption, kIgnoreCaseOption, kWholeWordOption},
                    .nthPreset = nth,
                    .xDefault = L"a",
                    .xIsArrayName = true,
                    .sentences = {std::move(sentence), kColumnTypeLine, kOneParamSentence},
                    .examples = std::move(examples)};
  // -d decides whether the column belongs to the text beside it, so the command that gets the
  // columns themselves goes without it.
  if (include) row.options.push_back(kIncludeOption);
  return row;
}

// An nth of 0 means every column. In the second example the hits of \d+ in "var a=3*10;" are 3 and
// 10, so 2/\d+/ picks 10; the three lines give 10, 110 and 88.
const ColumnCommand kGetColumn = GetRow(
    L"0@pw", 0, false,
    L"by default(<nth> = 0 and <columnType> = @pw), it will get all columns of Program Word, and store them in an "
    L"array named a.",
    {{{L"person.setId(id);", L"person.setName(name);", L"person.setGender(gender);"}, L"vx.gc 3@pw a"},
     {{L"var a=3*10;", L"var b=22*110;", L"var c=103*88;"}, L"vx.gc 2/\\d+/ b"}});

const ColumnCommand kGetAfterColumn = GetRow(
    L"1@pw", 1, true,
    L"by default([<nth>][<columnType>] = 1@pw), it will get the string after the first column of Program Word, and "
    L"store them in an array named a.",
    {{{L"var sessionId=sessDiv.find(\"#session-id\").val();", L"var sessionName=sessDiv.find(\"#session-name\").val();",
       L"var sessionType=sessDiv.find(\"#session-type\").val();"},
      L"vx.gac 1:= a"}});

const ColumnCommand kGetBeforeColumn = GetRow(
    L"-1@pw", -1, true,
    L"by default([<nth>][<columnType>] = -1@pw), it will get the string before the last column of Program Word, and "
    L"store them in an array named a.",
    {{kSessionLines, L"vx.gbc 1:."}});

// Has its own include row because -d here takes in both border columns, which the description has
// to say. It uses the same letter as the shared option.
const ColumnCommand kGetBetweenColumn{
    .specs = Specs::Between,
    .positionalNames = {L"[<nth>][<columnType>]", L"[<mth>][<columnType>]", L"[<arrayName>]"},
    .options = {kFromOption, kToOption, kIgnoreCaseOption, kWholeWordOption,
                {L"include", L'd', L"include the nth and the mth column", std::nullopt}},
    .xDefault = L"a",
    .xIsArrayName = true,
    .sentences = {L"by default(from = 1@pw, to = -1@pw), it will get the string between the first and the last column "
                  L"of Program Word, and store them in an array named a.",
                  kColumnTypeLine},
    .examples = {{kSessionLines, L"vx.gwc  2:(  ^-1:)  a"}},
};

void RunGetColumns(std::wstring& text, std::vector<std::wstring>& tokens, vx::CommandContext& processor,
                   vx::ResultBuilder& result) {
  ColumnRun run(kGetColumn, text, tokens, processor, result);
  // When Start fails, the command ends before an array is made, so nothing is saved under the
  // name.
  if (!run.Start()) return;
  run.ReserveForText(false);
  // One column of each line, or every column.
  auto array = run.NewArray(kTwoDim, run.nth != 0 ? 1 : 0);
  // The callback can run for more than one pass, with different types of out, hence the auto&.
  // State that a pass changes, such as rows, has to be created inside it, or one pass would carry
  // over into the next.
  run.Build([&](auto& out, std::vector<ColumnFinder>& finders) {
    TableRows rows(out);
    run.Walk(out, [&](const Line& line, bool processed) {
      if (!processed) return;
      // Start and End enclose every processed line, even one without a column, so that row numbers
      // stay in step with the processed lines.
      rows.Start();
      // The kNone test has to come before substr, which throws for a position behind the end of
      // the line. The rewriting commands treat the same case as an error instead.
      finders[0].ForEach(line, run.nth, [&](const Column& column) {
        // A group that took no part gives an empty cell.
        rows.Cell(column.pos == kNone ? std::wstring_view() : line.view.substr(column.pos, column.length));
      });
      rows.End();
    });
  });
  run.Save(std::move(array));
}

enum class Beside { After, Before, Between };

// The text beside the column(s) of a line; empty when there is none.
std::wstring_view Piece(Beside beside, const ColumnRun& run, std::vector<ColumnFinder>& finders, const Line& line) {
  // Exactly one of the three tests below fills this, depending on beside; only Between needs the
  // second finder and run.mth.
  std::optional<Range> range;
  if (beside == Beside::After) range = AfterColumn(finders[0], line, run.nth);
  if (beside == Beside::Before) range = BeforeColumn(finders[0], line, run.nth);
  if (beside == Beside::Between) range = BetweenColumns(finders[0], run.nth, finders[1], run.mth, line);
  // The range is half-open, from first up to but not including second. With the first "=" as
  // column, "var sessionId=sessDiv..." has it at 13, so the text after it starts at 14. A missing
  // range and an empty one look alike to the caller. The view points into the line and must not
  // outlive it.
  return range ? line.view.substr(range->first, range->second - range->first) : std::wstring_view();
}

void RunGetBeside(const ColumnCommand& command, Beside beside, std::wstring& text, std::vector<std::wstring>& tokens,
                  vx::CommandContext& processor, vx::ResultBuilder& result) {
  ColumnRun run(command, text, tokens, processor, result);
  if (!run.Start()) return;
  run.ReserveForText(false);
  auto array = run.NewArray(kOneDim);
  run.Build([&](auto& out, std::vector<ColumnFinder>& finders) {
    run.Walk(out, [&](const Line& line, bool processed) {
      // Skipped lines are dropped, not copied as the rewriting commands do.
      if (!processed) return;
      const std::wstring_view piece = Piece(beside, run, finders, line);
      out.Append(piece);
      out.Append(lineEnd);
      // Keeps the piece without the line end that was printed after it. This also happens for an
      // empty piece, so item numbers follow the processed lines.
      out.Keep(piece);
    });
  });
  run.Save(std::move(array));
}

}  // namespace
}  // namespace vx::columns

using vx::columns::Beside;
// Whole columns need no Beside value; the other three handlers share RunGetBeside, and each must
// pass the row that fits its Beside.
VX_COLUMN_HANDLER(RunGetColumn, vx::columns::RunGetColumns(text, tokens, processor, result))
VX_COLUMN_HANDLER(RunGetAfterColumn, vx::columns::RunGetBeside(vx::columns::kGetAfterColumn, Beside::After, text,
                                                               tokens, processor, result))
VX_COLUMN_HANDLER(RunGetBeforeColumn, vx::columns::RunGetBeside(vx::columns::kGetBeforeColumn, Beside::Before, text,
                                                                tokens, processor, result))
VX_COLUMN_HANDLER(RunGetBetweenColumn, vx::columns::RunGetBeside(vx::columns::kGetBetweenColumn, Beside::Between,
                                                                 text, tokens, processor, result))
