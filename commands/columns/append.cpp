// Append column commands: the rendered content goes right after or right before a column, or
// beside every column of the line when n is 0.
#include "commands/columns/column_options.h"
#include "commands/columns/rewrite.h"

// Rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vx::columns {
namespace {

ColumnCommand AppendBeside(std::wstring sentence, Example example) {
  return {.positionalNames = {L"[<nth>][<columnType>]", L"[<content>]"},
          .options = {ColumnOption(L"1@pw"),
                      {L"content", L'k', L"content, especially when the <content> begins with '-' character", L""},
                      kGroupCaptureOption, kIgnoreCaseOption, kWholeWordOption},
          .nthPreset = 1,
          .xOption = L"content",
          .sentences = {std::move(sentence), kColumnTypeLine},
          .examples = {std::move(example)}};
}

const ColumnCommand kAppendAfterColumn = AppendBeside(
    L"by default([<nth>][<columnType>] = 1@pw), it will append <content> after the first column of Program Word.",
    {{L"comment on column emp.id", L"  is '';", L"comment on column emp.name", L"  is '';",
      L"comment on column emp.leader_id", L"  is '';"},
     L"  vx.aac '1:\\'' 'this is $<yourArrayName>' -l /;/"});

const ColumnCommand kAppendBeforeColumn = AppendBeside(
    L"by default([<nth>][<columnType>] = 1@pw), it will append <content> before the last column of Program Word.",
    {{L"font8*6", L"width9*7", L"height10*8"}, L"vx.abc 1i ^-"});

}  // namespace
}  // namespace vx::columns

using vx::columns::Make;
using vx::columns::Place;
VX_COLUMN_HANDLER(RunAppendAfterColumn, vx::columns::RunRewrite(vx::columns::kAppendAfterColumn, Place::Column,
                                                                Make::RenderAfter, text, tokens, processor, result))
VX_COLUMN_HANDLER(RunAppendBeforeColumn, vx::columns::RunRewrite(vx::columns::kAppendBeforeColumn, Place::Column,
                                                                 Make::RenderBefore, text, tokens, processor, result))
