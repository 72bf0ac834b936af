/*
 * Compiles patterns under one shared locale and pairs each searchable pattern with its plain scan.
 */
#include "engine/regex.h"

#include "engine/plain_scan.h"

namespace vx {

const std::locale& RegexLocale() {
  static const std::locale loc = [] {
    // The first UTF-8 locale installed wins; std::locale throws for a name the system lacks.
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
      try {
        return std::locale(name);
      } catch (const std::runtime_error&) {
      }
    }
    return std::locale::classic();
  }();
  return loc;
}

Regex CompileRegex(const std::wstring& pattern, bool ignoreCase) {
  Regex re;
  // The locale must be set before assign, as imbue discards an expression already compiled.
  re.imbue(RegexLocale());
  Regex::flag_type flags = boost::regex_constants::ECMAScript;
  if (ignoreCase) flags = flags | boost::regex_constants::icase;
  re.assign(pattern, flags);
  return re;
}

RegexPtr MakeRegex(const std::wstring& pattern, bool ignoreCase) {
  // The scan may be null, which leaves the pattern to the engine.
  return std::make_shared<Pattern>(CompileRegex(pattern, ignoreCase), PlainScan::For(pattern, ignoreCase));
}

bool IsWordChar(wchar_t c) {
  static const auto& ctype = std::use_facet<std::ctype<wchar_t>>(RegexLocale());
  return c == L'_' || ctype.is(std::ctype_base::alnum, c);
}

}  // namespace vx
