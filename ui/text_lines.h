#pragma once
// How every help text is put together: lines each ended by helpNewLine, and columns padded with
// blanks.
#include <initializer_list>
#include <string>
#include <string_view>

namespace vx::help {

// The lines, each followed by "\r\n".
std::wstring Lines(std::initializer_list<std::wstring_view> lines);
// Appends one line and its "\r\n".
void AppendLine(std::wstring& text, std::wstring_view line);
// The text followed by blanks up to the width (a longer text stays whole).
std::wstring PadRight(std::wstring_view text, size_t width);

}  // namespace vx::help
