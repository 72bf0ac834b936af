// Delete column commands: the replace commands with an empty replacement.
#include "commands/columns/column_options.h"
#include "commands/columns/rewrite.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::columns {
namespace {

// Sets up four commands that cut text out of each processed line: a column itself, or the text
// after, before or between columns. The rows hold parameters, options and help, and each handler
// at the end passes one row with a Place to RunRewrite. That writes the text in front of the
// piece, the rendered template, then the text behind the piece. The rows set hasX to false and
// offer no replacement parameter. A line in which the column is not found is copied unchanged.
const std::vector<std::wstring> kAppendLines{L"  strBuf.append(\"  this is a test\");",
                                             L"  strBuf.append(\"  this is a test2\");",
                                             L"  strBuf.append(\"  he said\\\" hi\\\"  \");"};

// Must stay below kAppendLines: constants of one file are initialized in the order of their
// definition, and this row reads those lines. Only the column's own characters go, so cutting
// "abc" out of "int abc;" leaves "int ;" with its blank.
const ColumnCommand kDeleteColumn{
    .positionalNames = {L"[<nth>][<columnType>]"},
    .options = {ColumnOption(L"1@pw"), kGroupCaptureOption, kIgnoreCaseShortOption, kWholeWordOption},
    .nthPreset = 0,
    .typePreset = L"pw",
    .hasX = false,
    .sentences = {L"by default([<nth>][<columnType>] = 1@pw), it will delete the first column of Program Word.",
                  kColumnTypeLine},
    .examples = {{{L"line8.   sheet.setColumnWidth((short) 2, 8*256); ",
                   L"line9.   sheet.setColumnWidth((short) 3, 12*256);",
                   L"line10.  sheet.setColumnWidth((short) 4, 30*256); "},
                  L"vx.dc 1v"},
                 {kAppendLines, L"vx.dc 2b"}},
};

// The two callers differ in their ignore-case row, so that row is a parameter. def is the default
// shown for the option and nth the same number for the preset; neither is derived from the other,
// so change both together.
ColumnCommand DeleteBeside(const wchar_t* def, int nth, const OptionRow& ignoreCase, std::wstring sentence,
                           Example example) {
  return {.positionalNames = {L"[<nth>][<columnType>]"},
          .options = {ColumnOption(def), kGroupCaptureOption, ignoreCase, kWholeWordOption, kIncludeOption},
          .nthPreset = nth,
          .hasX = false,
          .sentences = {std::move(sentence), kColumnTypeLine},
          .examples = {std::move(example)}};
}

// If the column is the first ":", "key: val" becomes "key:"; with -d the cut starts at the column
// itself and leaves "key".
const ColumnCommand kDeleteAfterColumn = DeleteBeside(
    L"1@pw", 1, kIgnoreCaseOption,
    L"by default([<nth>][<columnType>] = 1@pw), it will delete the string after the first column of Program Word.",
    {kCommentLines, L"vx.dac 1:;"});

// An nth of -1 counts from the end of the line, so the default is the last column. In the example
// -d moves the end of the cut behind the column: with the first ";" as column, "x; // note"
// becomes " // note", and without -d "; // note".
const ColumnCommand kDeleteBeforeColumn = DeleteBeside(
    L"-1@pw", -1, kIgnoreCaseShortOption,
    L"by default([<nth>][<columnType>] = -1@pw), it will delete the string before the last column of Program Word.",
    {kCommentLines, L"vx.dbc 1/;/ -d"});

// Two column specs, so -f and -t take the place of the single column option, and no nthPreset is
// set here.
const ColumnCommand kDeleteBetweenColumn{
    .specs = Specs::Between,
    .positionalNames = {L"[<nth>][<columnType>]", L"[<mth>][<columnType>]"},
    .options = {kFromOption, kToOption, kIgnoreCaseOption, kWholeWordOption, kIncludeOption},
    .hasX = false,
    .sentences = {L"by default(from = 1@pw, to = -1@pw), it will delete the string between the first and the last "
                  L"column of Program Word.",
                  kColumnTypeLine},
    .examples = {{{L"strBuf.append(\"  this is a test\").append(\"\\r\\n\");",
                   L"strBuf.append(\"  this is a test2\").append(\"\\r\\n\");",
                   L"strBuf.append(\"  he said\\\" hi\\\"  \").append(\"\\r\\n\");"},
                  L"vx.dwc 1:\" 3w"}},
};

}  // namespace
}  // namespace vx::columns

using vx::columns::Make;
using vx::columns::Place;
// Place must fit the row: Place::Between reads a second finder and run.mth, so it belongs with the
// row whose specs is Specs::Between.
VX_COLUMN_HANDLER(RunDeleteColumn, vx::columns::RunRewrite(vx::columns::kDeleteColumn, Place::Column, Make::Render,
                                                           text, tokens, processor, result))
VX_COLUMN_HANDLER(RunDeleteAfterColumn, vx::columns::RunRewrite(vx::columns::kDeleteAfterColumn, Place::After,
                                                                Make::Render, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunDeleteBeforeColumn, vx::columns::RunRewrite(vx::columns::kDeleteBeforeColumn, Place::Before,
                                                                 Make::Render, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunDeleteBetweenColumn, vx::columns::RunRewrite(vx::columns::kDeleteBetweenColumn, Place::Between,
                                                                  Make::Render, text, tokens, processor, result))
