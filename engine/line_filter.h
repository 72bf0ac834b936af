#pragma once
// Which lines a command works on: @builtIn, /regex/mode, :literal, or line numbers and ranges
// repeating in groups; "!" in front inverts the answer.
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/regex.h"

namespace vx {
class CommandContext;
}

class CLineFilter {
 public:
  CLineFilter(bool ignoreCase, bool wholeLine);

  // Empty when the text parsed, otherwise the message to show. Throws std::out_of_range for a line
  // number beyond the int range.
  std::wstring Parse(const std::wstring& text, vx::CommandContext& processor);
  // line: without its line end; lineNumber: from 1 among all lines of the text.
  bool Match(std::wstring_view line, long long lineNumber) const;

  int kind = 0;  // 0 built-in regex, 1 user regex, 2 literal, 3 line numbers
  vx::RegexPtr regex;
  std::wstring literal;
  bool negate = false;
  bool ignoreCase;
  bool wholeLine;
  int groupSize = 0;
  std::set<int> positions;
  std::set<std::pair<int, int>> ranges;

 private:
  void ParseLineNumbers(const std::wstring& text);
};
