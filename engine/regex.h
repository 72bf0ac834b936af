#pragma once
// The one place where regular expressions are compiled: ECMAScript grammar, optional ignore case,
// with a UTF-8 locale on the traits so that \w, classes and ignore case cover every script.
#include <boost/regex.hpp>
#include <memory>
#include <string>

namespace vx {

using Regex = boost::wregex;
using RegexPtr = std::shared_ptr<Regex>;

// Throws boost::regex_error (a std::runtime_error) when the pattern does not compile.
Regex CompileRegex(const std::wstring& pattern, bool ignoreCase = false);
RegexPtr MakeRegex(const std::wstring& pattern, bool ignoreCase = false);

// The locale the regex traits use; also the word-character classification of whole-word tests.
const std::locale& RegexLocale();
bool IsWordChar(wchar_t c);

}  // namespace vx
