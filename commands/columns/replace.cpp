// Replace column commands: a column, or the text after, before or between columns, gives way to
// the rendered replacement template.
#include "commands/columns/column_options.h"
#include "commands/columns/rewrite.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::columns {
namespace {

// Sets up four commands that put a rendered template in place of a column or of the text after,
// before or between columns. The handlers pass a row, a Place and Make::Render to RunRewrite,
// which parses the template once and renders it for each piece found. The template also receives
// an index that starts at 0 and grows by one per processed line, whether or not the line had a
// hit. Several columns replaced in one line therefore share an index. With the default empty
// replacement the commands delete the piece.
const OptionRow kReplacementOption{L"replacement", L'r',
                                   L"replacement, especially when the <replacement> begins with '-' character", L""};

// xOption must stay equal to the name in kReplacementOption. In the first example, if -l limits
// the run to lines with "equals", the first and third lines are processed and get index 0 and 1;
// the lines between and after them are copied and do not count.
const ColumnCommand kReplaceColumn{
    .positionalNames = {L"[<nth>][<columnType>]", L"[<replacement>]"},
    .options = {ColumnOption(L"1@pw"), kReplacementOption, kGroupCaptureOption, kIgnoreCaseOption, kWholeWordOption},
    .nthPreset = 1,
    .typePreset = L"@pw",
    .xOption = L"replacement",
    .sentences = {L"by default([<nth>][<columnType>] = 1@pw), it will replace the first column of Program Word with an "
                  L"empty string.",
                  kColumnTypeLine,
                  L"when there is only one param, it will be explained as [<nth>][<columnType>] or <replacement> "
                  L"based on condition."},
    .examples = {{{L"if (\"02\".equals(type)) {", L"\ttypeName1 = \"apple\";", L"} else if (\"01\".equals(type)) {",
                   L"\ttypeName1 =\"banana\";", L"}"},
                  L"vx.rc 1/\\d+/  #<01>  -l :equals"},
                 {{L"<option value = \"2\" class = \"mp4\">MP4</option>",
                   L"<option value = \"3\" class = \"pdf\">PDF</option>",
                   L"<option value = \"1\" class = \"pic\">PIC</option>",
                   L"<option value = \"4\" class = \"url\">URL</option>"},
                  L"vx.rc 1i #1"}},
};

// Sets no xDefault, unlike the modify rows, and adds kIncludeOption so that -d can draw the column
// into the replaced text. def and nth state the same number and must agree.
ColumnCommand ReplaceBeside(const wchar_t* def, int nth, std::wstring sentence, Example example) {
  return {.positionalNames = {L"[<nth>][<columnType>]", L"[<replacement>]"},
          .options = {ColumnOption(def), kReplacementOption, kGroupCaptureOption, kIgnoreCaseOption, kWholeWordOption,
                      kIncludeOption},
          .nthPreset = nth,
          .xOption = L"replacement",
          .sentences = {std::move(sentence), kColumnTypeLine},
          .examples = {std::move(example)}};
}

// In the first sample line "=" is at 17, so the replaced text starts at 18 and includes the blank
// after "=". The template has no leading blank, which gives "=row1.createCell(" in the result.
const ColumnCommand kReplaceAfterColumn = ReplaceBeside(
    L"1@pw", 1,
    L"by default([<nth>][<columnType>] = 1@pw), it will replace the string after the first column of Program Word "
    L"with an empty string.",
    {{L"HSSFCell cell1_8 = row1.createCell((short) 9);", L"HSSFCell cell1_9 = row1.createCell((short) 10);",
      L"HSSFCell cell1_10 = row1.createCell((short) 11);"},
     L"vx.rac 1:= 'row1.createCell((short) #8);'"});

// The text before "=" in "int field1 = obj.val[9];" is its first 11 characters, including the
// blank, so the rendered template directly touches "= obj.val[9];". The quotes in the example keep
// a template with a blank in it together as one parameter.
const ColumnCommand kReplaceBeforeColumn = ReplaceBeside(
    L"-1@pw", -1,
    L"by default([<nth>][<columnType>] = -1@pw), it will replace the string before the last column of Program Word "
    L"with an empty string.",
    {{L"int field1 = obj.val[9];", L"String field2 = obj.val[10];", L"String field3 = obj.val[11];"},
     L"vx.rbc 1/=/ '$<yourArrayName.1> $<yourArrayName.2>'"});

// The example passes the second column through -t because "-1:)" begins with "-". The replacement
// is then the next plain parameter.
const ColumnCommand kReplaceBetweenColumn{
    .specs = Specs::Between,
    .positionalNames = {L"[<nth>][<columnType>]", L"[<mth>][<columnType>]", L"[<replacement>]"},
    .options = {kFromOption, kToOption, kReplacementOption, kIgnoreCaseOption, kWholeWordOption, kIncludeOption},
    .xOption = L"replacement",
    .sentences = {L"by default(from = 1@pw, to = -1@pw), it will replace the string between the first and the last "
                  L"column of Program Word with an empty string.",
                  kColumnTypeLine},
    .examples = {{kSessionLines, L"vx.rwc  2:(  -t -1:)  field#<1>"}},
};

}  // namespace
}  // namespace vx::columns

using vx::columns::Make;
using vx::columns::Place;
// Make::Render drops the old piece; RenderAfter and RenderBefore would keep it beside the
// template. The row and the Place are paired by hand here, and Between needs the row with two
// column specs.
VX_COLUMN_HANDLER(RunReplaceColumn, vx::columns::RunRewrite(vx::columns::kReplaceColumn, Place::Column, Make::Render,
                                                            text, tokens, processor, result))
VX_COLUMN_HANDLER(RunReplaceAfterColumn, vx::columns::RunRewrite(vx::columns::kReplaceAfterColumn, Place::After,
                                                                 Make::Render, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunReplaceBeforeColumn, vx::columns::RunRewrite(vx::columns::kReplaceBeforeColumn, Place::Before,
                                                                  Make::Render, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunReplaceBetweenColumn, vx::columns::RunRewrite(vx::columns::kReplaceBetweenColumn, Place::Between,
                                                                   Make::Render, text, tokens, processor, result))
