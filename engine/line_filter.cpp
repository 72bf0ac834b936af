/*
 * Selects lines by a filter text that is parsed once and then tested against each line. The first
 * characters of the text, after an optional "!", choose between literal text, a slash regex, line
 * numbers and a built-in pattern; kind records the choice and tells matching which of the other
 * members to read. Matching needs a successful parse first, since it divides by the group size or
 * dereferences the regex.
 */
#include "engine/line_filter.h"

#include <algorithm>
#include <climits>

#include "engine/command_context.h"
#include "engine/convert.h"
#include "engine/pattern_form.h"
#include "engine/plain_scan.h"
#include "engine/text.h"

namespace {

constexpr wchar_t kInvalidFilter[] = L"invalid line filter: ";

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// An optional minus sign, then a digit: the line-number form.
bool LooksLikeLineNumbers(const std::wstring& text) {
  size_t first = !text.empty() && text.front() == L'-' ? 1 : 0;
  return first < text.size() && IsDigit(text[first]);
}

bool UpperEquals(wchar_t a, wchar_t b) { return vx::ToUpper(a) == b; }

}  // namespace

CLineFilter::CLineFilter(bool ignoreCase, bool wholeLine) : ignoreCase(ignoreCase), wholeLine(wholeLine) {}

// Returns an empty string on success, else the error text. An empty filter also returns empty, but
// sets nothing.
std::wstring CLineFilter::Parse(const std::wstring& filterText, vx::CommandContext& processor) {
  if (filterText.empty()) return {};
  std::wstring text = filterText;
  negate = text.front() == L'!';
  if (negate) text.erase(0, 1);
  if (text.empty()) return std::wstring(kInvalidFilter) + L"!";

  switch (text.front()) {
    case L':':
      kind = 2;
      literal = text.substr(1);
      // Raised once here, so that UpperEquals need only convert the line's characters.
      if (ignoreCase) vx::ToUpper(literal);
      return {};
    case L'/': {
      kind = 1;
      vx::SlashForm form;
      if (!vx::SplitSlashForm(text, form)) return L"invalid regex:" + text;
      // Only the mode decides case here; the command's ignore-case flag is for the other forms.
      return vx::TryCompile(form.pattern, form.ignoreCase, regex);
    }
    // The "@" forces a built-in pattern even where the rest, starting with a digit, would be read
    // as line numbers.
    case L'@':
      kind = 0;
      return vx::CompileBuiltIn(text.substr(1), ignoreCase, processor, regex);
    default:
      break;
  }
  if (LooksLikeLineNumbers(text)) {
    kind = 3;
    ParseLineNumbers(text);
    // Positions are taken modulo the group size: a size of 0 has no meaning and must not divide.
    if (groupSize == 0) return kInvalidFilter + filterText;
    return {};
  }
  kind = 0;
  return vx::CompileBuiltIn(text, ignoreCase, processor, regex);
}

void CLineFilter::ParseLineNumbers(const std::wstring& text) {
  if (std::all_of(text.begin(), text.end(), IsDigit)) {
    // Read one digit at a time: "21" is groups of 2 lines, position 1.
    groupSize = text.front() - L'0';
    for (size_t i = 1; i < text.size(); ++i) positions.insert(text[i] - L'0');
    return;
  }
  // The full range comes first, or "1-2" would be read as "1-" followed by 2.
  static const vx::Regex numberOrRange =
      vx::CompileRegex(L"(([0-9]+)-([0-9]+))|(([0-9]+)-)|(-([0-9]+))|([0-9]+)");
  bool first = true;
  for (boost::wsregex_iterator it(text.begin(), text.end(), numberOrRange), end; it != end; ++it) {
    const auto& m = *it;
    if (m[8].matched) {
      int n = vx::Stoi(m[8].str());
      if (first) groupSize = n;
      else positions.insert(n);
      first = false;
      continue;
    }
    // A range first: positions are plain line numbers.
    if (first) groupSize = INT_MAX;
    first = false;
    // An open end runs to the group's last line: "5,3-" gives 3 to 5, while "10-" alone reaches
    // INT_MAX.
    if (m[1].matched) ranges.emplace(vx::Stoi(m[2].str()), vx::Stoi(m[3].str()));
    else if (m[4].matched) ranges.emplace(vx::Stoi(m[5].str()), groupSize);
    else ranges.emplace(1, vx::Stoi(m[7].str()));
  }
}

bool CLineFilter::Match(std::wstring_view line, long long lineNumber) const {
  bool selected = false;
  switch (kind) {
    case 2:
      if (wholeLine) {
        selected = ignoreCase ? std::equal(line.begin(), line.end(), literal.begin(), literal.end(), UpperEquals)
                              : line == literal;
      } else {
        // Searching for an empty literal in an empty line returns line.end(), which looks like a
        // miss; the extra test makes it a hit, as find does.
        selected = ignoreCase ? std::search(line.begin(), line.end(), literal.begin(), literal.end(), UpperEquals) !=
                                    line.end() || literal.empty()
                              : line.find(literal) != std::wstring_view::npos;
      }
      break;
    case 3: {
      long long position = lineNumber % groupSize;
      if (position == 0) position = groupSize;
      selected = positions.count(static_cast<int>(position)) > 0 ||
                 std::any_of(ranges.begin(), ranges.end(),
                             [&](const auto& r) { return r.first <= position && position <= r.second; });
      break;
    }
    default:
      // A pattern that offers a plain scan is matched without the regex engine. begin and end only
      // receive the hit's bounds, which are not needed here.
      if (const vx::PlainScan* plain = regex->Plain()) {
        const wchar_t *first = line.data(), *last = first + line.size(), *begin = nullptr, *end = nullptr;
        selected = wholeLine ? plain->MatchesWhole(first, last) : plain->Find(first, last, false, begin, end);
      } else {
        selected = wholeLine ? boost::regex_match(line.begin(), line.end(), *regex)
                             : boost::regex_search(line.begin(), line.end(), *regex);
      }
      break;
  }
  // Acts as an exclusive or: "!" flips the outcome of every kind.
  return selected != negate;
}
