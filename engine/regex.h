#pragma once
// The one place where regular expressions are compiled: ECMAScript grammar, optional ignore case,
// with a UTF-8 locale on the traits so that \w, classes and ignore case cover every script.
#include <boost/regex.hpp>
#include <memory>
#include <string>

namespace vx {

using Regex = boost::wregex;
using TextIterator = std::wstring::const_iterator;
using RegexMatchResults = boost::match_results<TextIterator>;

class PlainScan;

// A pattern that a command searches with (a line filter, a string or column type): the compiled
// expression, and where one finds exactly the same matches, a plain scan (engine/plain_scan.h).
// The scan remembers what it learns as it goes: a pattern serves one thread at a time.
class Pattern : public Regex {
 public:
  Pattern(Regex regex, std::shared_ptr<const PlainScan> plain) : Regex(std::move(regex)), plain(std::move(plain)) {}
  const PlainScan* Plain() const { return plain.get(); }

 private:
  std::shared_ptr<const PlainScan> plain;
};

using RegexPtr = std::shared_ptr<Pattern>;

// Throws boost::regex_error (a std::runtime_error) when the pattern does not compile.
Regex CompileRegex(const std::wstring& pattern, bool ignoreCase = false);
RegexPtr MakeRegex(const std::wstring& pattern, bool ignoreCase = false);

// The locale the regex traits use; also the word-character classification of whole-word tests.
const std::locale& RegexLocale();
bool IsWordChar(wchar_t c);

}  // namespace vx
