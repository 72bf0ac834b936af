/*
 * Reads the first character to choose between a literal (":"), a regex ("/") and a built-in name,
 * and fills in the matching fields.
 */
#include "engine/string_type.h"

#include "engine/pattern_form.h"
#include "engine/text.h"

std::wstring StringTypeSpec::Parse(const std::wstring& text, vx::CommandContext& processor) {
  if (!text.empty() && text.front() == L':') {
    kind = 2;
    if (text.size() < 2) return L"no literal string is specified";
    literal = text.substr(1);
    // Folds ASCII letters only.
    if (ignoreCase) vx::ToUpper(literal);
    return {};
  }
  if (!text.empty() && text.front() == L'/') {
    kind = 1;
    vx::SlashForm form;
    if (!vx::SplitSlashForm(text, form)) return L"invalid regex: " + text;
    // Either the pattern's own mode or the command's flag turns on ignore case.
    return vx::TryCompile(form.pattern, form.ignoreCase || ignoreCase, regex);
  }
  kind = 0;
  // Drops any group number given to the constructor.
  groupCapture = 0;
  std::wstring name = !text.empty() && text.front() == L'@' ? text.substr(1) : text;
  return vx::CompileBuiltIn(name, ignoreCase, processor, regex);
}

void ZeroStringTypeSpec(StringTypeSpec& spec) { spec = StringTypeSpec(); }
