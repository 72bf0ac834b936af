/*
 * Builds help text by appending to one growing string; the last line gets helpNewLine too, and an
 * empty list gives an empty string.
 */
#include "ui/text_lines.h"

#include "ui/language.h"

namespace vx::help {

void AppendLine(std::wstring& text, std::wstring_view line) {
  text.append(line);
  text.append(helpNewLine);
}

std::wstring Lines(std::initializer_list<std::wstring_view> lines) {
  std::wstring text;
  for (std::wstring_view line : lines) AppendLine(text, line);
  return text;
}

std::wstring PadRight(std::wstring_view text, size_t width) {
  std::wstring padded(text);
  // The sizes are unsigned: without the check, 5 characters in a width of 3 would ask for a huge
  // count, not -2.
  if (padded.size() < width) padded.append(width - padded.size(), L' ');
  return padded;
}

}  // namespace vx::help
