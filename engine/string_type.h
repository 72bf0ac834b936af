#pragma once
// What a column or string command looks for: @builtIn, /regex/mode or :literal, with the matching
// options of the command's flags.
#include <string>

#include "engine/regex.h"

namespace vx {
class CommandContext;
}

struct StringTypeSpec {
  StringTypeSpec() = default;
  StringTypeSpec(bool ignoreCase, bool wholeWord, int groupCapture, bool include)
      : groupCapture(groupCapture), wholeWord(wholeWord), ignoreCase(ignoreCase), include(include) {}

  // Empty when the text parsed, otherwise the message to show.
  std::wstring Parse(const std::wstring& text, vx::CommandContext& processor);

  int kind = 0;  // 0 built-in regex, 1 user regex, 2 literal
  std::wstring literal;
  vx::RegexPtr regex;
  int groupCapture = 0;
  bool wholeWord = false;
  bool ignoreCase = false;
  bool include = false;
};

void ZeroStringTypeSpec(StringTypeSpec& spec);
