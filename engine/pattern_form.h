#pragma once
// What the line filter and the string type share: the "/pattern/mode" form, compiling a user's
// pattern with the library's own message on failure, and the built-in expressions by name.
#include <string>

#include "engine/regex.h"

namespace vx {
class CommandContext;
}

namespace vx {

struct SlashForm {
  std::wstring pattern;  // up to the last "/"
  bool ignoreCase = false;  // an "i" anywhere in the mode after the last "/"
};

// text begins with "/"; false when it has no second "/".
bool SplitSlashForm(const std::wstring& text, SlashForm& form);

// Empty on success (out set), otherwise the regular-expression library's description.
std::wstring TryCompile(const std::wstring& pattern, bool ignoreCase, RegexPtr& out);

// Empty on success (out set), otherwise "unknown builtInRegex: " + name.
std::wstring CompileBuiltIn(const std::wstring& name, bool ignoreCase, const vx::CommandContext& processor,
                            RegexPtr& out);

}  // namespace vx
