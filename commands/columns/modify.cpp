// Modify column commands: a column, or the text after, before or between columns, runs through an
// operation (up, low, trim, ltrim, rtrim, quo, squo).
#include "commands/columns/column_options.h"
#include "commands/columns/rewrite.h"
#include "engine/operation.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::columns {
namespace {

// Sets up four commands that run a column, or the text after, before or between columns, through
// an operation and put the result back in its place. The rows sit in functions as local statics
// because the operation help is defined in another file, and the order in which files initialize
// their constants is not fixed. Each handler fetches its row and calls RunRewrite with
// Make::Operate, which parses run.x as the operation before any line is walked. If that parse
// fails, the error is reported and no text is rewritten. Otherwise each piece is copied to a
// buffer, changed there and written between the untouched parts of its line.
OptionRow OperationOption() { return {L"operation", L'o', operationHelp, L"up"}; }

// Made from literals alone, so it can be a plain constant, unlike the rows that need the operation
// help.
const std::vector<std::wstring> kAppendLines{L"strBuf.append(\"  this is a test1 \").append(\"\\r\\n\");",
                                             L"strBuf.append(\"this is a test2\").append(\"\\r\\n\");",
                                             L"strBuf.append(\"  he said\\\" hi\\\"  \").append(\"\\r\\n\");"};

// Builds the row on the first call and returns the same object from then on, so the reference
// stays valid while commands run. If the column is the fourth character, "up" turns "setid" into
// "setId".
const ColumnCommand& ModifyColumn() {
  static const ColumnCommand row{
      .positionalNames = {L"[<nth>][<columnType>]", L"[<operation>]"},
      .options = {ColumnOption(L"1@pw"), OperationOption(), kGroupCaptureOption, kIgnoreCaseShortOption,
                  kWholeWordOption},
      .nthPreset = 0,
      .typePreset = L"pw",
      .xOption = L"operation",
      .xDefault = L"up",
      .sentences = {L"by default([<nth>][<columnType>] = 1@pw, <operation>=up), it will upperCase the first column of "
                    L"Program Word.",
                    kColumnTypeLine,
                    L"when there is only one param, it will be explained as [<nth>][<columnType>] or <operation> "
                    L"based on condition."},
      .examples = {{{L"setid", L"setname", L"setgender"}, L"vx.mc 4ch up"},
                   {{L"id: 0001", L"name: jack", L"age: 28"}, L"vx.mc 2w squo"}},
  };
  return row;
}

// xOption has to match the name given in OperationOption, and xDefault repeats the default "up"
// set there; change them together. The column description is a parameter because the two callers
// word it differently.
ColumnCommand ModifyBeside(const wchar_t* def, const wchar_t* columnDescription, int nth, std::wstring sentence,
                           const wchar_t* commandLine) {
  return {.positionalNames = {L"[<nth>][<columnType>]", L"[<operation>]"},
          .options = {ColumnOption(def, columnDescription), OperationOption(), kGroupCaptureOption, kIgnoreCaseOption,
                      kWholeWordOption, kIncludeOption},
          .nthPreset = nth,
          .xOption = L"operation",
          .xDefault = L"up",
          .sentences = {std::move(sentence), kColumnTypeLine},
          .examples = {{kAppendLines, commandLine}}};
}

// Built on first use: the operation help is another file's constant.
const ColumnCommand& ModifyAfterColumn() {
  // If the column is the first quote, the piece of the first sample line starts with the two
  // blanks before "this", and ltrim removes them. The second sample line has no blank there and
  // stays as it is.
  static const ColumnCommand row = ModifyBeside(
      L"1@pw", L"[<nth>][<columnType>], especially when teh <nth> is negative", 1,
      L"by default([<nth>][<columnType>] = 1@pw, <operation>=up), it will upperCase the string after the first column "
      L"of Program Word.",
      L"vx.mac 1:\" ltrim");
  return row;
}

const ColumnCommand& ModifyBeforeColumn() {
  // Counted from the end, the third quote of the first sample line is the one that closes "  this
  // is a test1 ". The piece before it ends in a blank, which rtrim removes; the blanks at the
  // start of the string stay, as they lie inside the piece.
  static const ColumnCommand row = ModifyBeside(
      L"-1@pw", L"[<nth>][<columnType>], especially when the <nth> is negative", -1,
      L"by default([<nth>][<columnType>] = -1@pw, <operation>=up), it will upperCase the string before the last "
      L"column of Program Word.",
      L"vx.mbc ^-3:\" rtrim");
  return row;
}

const ColumnCommand& ModifyBetweenColumn() {
  // The operation comes third among the parameters, after both columns. Between works with two
  // column specs, so -f and -t stand in for the single column option.
  static const ColumnCommand row{
      .specs = Specs::Between,
      .positionalNames = {L"[<nth>][<columnType>]", L"[<mth>][<columnType>]", L"[<operation>]"},
      .options = {kFromOption, kToOption, OperationOption(), kIgnoreCaseOption, kWholeWordOption, kIncludeOption},
      .xOption = L"operation",
      .xDefault = L"up",
      .sentences = {L"by default(from = 1@pw, to = -1@pw, operation = up), it will upperCase the string between the "
                    L"first and the last column of Program Word.",
                    kColumnTypeLine},
      .examples = {{kSessionLines, L"vx.mwc  2:(  ^-1:)  trim"}},
  };
  return row;
}

}  // namespace
}  // namespace vx::columns

using vx::columns::Make;
using vx::columns::Place;
// The row functions are called when a command runs, not at startup, and this is what delays
// building the rows until the operation help exists. A line without the wanted column is copied
// and never reaches the operation.
VX_COLUMN_HANDLER(RunModifyColumn, vx::columns::RunRewrite(vx::columns::ModifyColumn(), Place::Column, Make::Operate,
                                                           text, tokens, processor, result))
VX_COLUMN_HANDLER(RunModifyAfterColumn, vx::columns::RunRewrite(vx::columns::ModifyAfterColumn(), Place::After,
                                                                Make::Operate, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunModifyBeforeColumn, vx::columns::RunRewrite(vx::columns::ModifyBeforeColumn(), Place::Before,
                                                                 Make::Operate, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunModifyBetweenColumn, vx::columns::RunRewrite(vx::columns::ModifyBetweenColumn(), Place::Between,
                                                                  Make::Operate, text, tokens, processor, result))
