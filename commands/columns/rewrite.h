#pragma once
// The walk of the rewriting column commands (replace, delete, modify, append): in every processed
// line one piece (each column, the text after, before or between columns) gives way to what the
// command makes of it; every other part of the line, and every other line, is copied.
#include <string>
#include <vector>

#include "commands/columns/column_frame.h"

namespace vx::columns {

enum class Place {
  Column,   // the nth column, or every column when n is 0
  After,    // after the nth column (with -d from its start)
  Before,   // before the nth column (with -d up to its end)
  Between,  // between the nth column of -f and the mth of -t
};

enum class Make {
  Render,        // the template rendered in place of the piece
  RenderAfter,   // the piece, then the template
  RenderBefore,  // the template, then the piece
  Operate,       // the piece run through the operation
};

void RunRewrite(const ColumnCommand& command, Place place, Make make, std::wstring& text,
                std::vector<std::wstring>& tokens, vx::CommandContext& processor, vx::ResultBuilder& result);

}  // namespace vx::columns
