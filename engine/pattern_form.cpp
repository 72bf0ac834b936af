/*
 * Splits slash-delimited text and compiles patterns, typed or looked up by name, through
 * MakeRegex. A malformed user pattern comes back as message text, not as an exception, and out
 * keeps its old value on failure.
 */
#include "engine/pattern_form.h"

#include "engine/command_context.h"
#include "engine/convert.h"

namespace vx {

bool SplitSlashForm(const std::wstring& text, SlashForm& form) {
  size_t last = text.rfind(L'/');
  // A lone "/" has last == 0 and is refused, while "//" passes with an empty pattern; "/a/b/i"
  // gives "a/b".
  if (text.empty() || text.front() != L'/' || last == 0 || last == std::wstring::npos) return false;
  form.pattern = text.substr(1, last - 1);
  form.ignoreCase = text.find(L'i', last + 1) != std::wstring::npos;
  return true;
}

std::wstring TryCompile(const std::wstring& pattern, bool ignoreCase, RegexPtr& out) {
  try {
    out = MakeRegex(pattern, ignoreCase);
  } catch (const boost::regex_error& e) {
    return WidenMessage(e.what());
  }
  return {};
}

std::wstring CompileBuiltIn(const std::wstring& name, bool ignoreCase, const vx::CommandContext& processor,
                            RegexPtr& out) {
  auto it = processor.BuiltInRegexes().find(name);
  if (it == processor.BuiltInRegexes().end()) return L"unknown builtInRegex: " + name;
  // The table's patterns are fixed and all compile.
  out = MakeRegex(it->second, ignoreCase);
  return {};
}

}  // namespace vx
