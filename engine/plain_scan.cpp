#include "engine/plain_scan.h"

#include <optional>
#include <string_view>

namespace vx {
namespace {

bool IsHexDigit(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// Characters with a meaning of their own outside a set. "]" and "}" alone are literal to the
// engine but read like a mistake; they are left to it.
bool IsSpecial(wchar_t c) { return std::wstring_view(L"^$\\.*+?()[]{}|").find(c) != std::wstring_view::npos; }

// One element of a pattern that takes exactly one character, read from p at i.
struct Atom {
  std::wstring source;  // the element as it compiles alone
  std::optional<wchar_t> literal;  // the character it stands for when it is one character as such
};

// "\x{hex}" at p[i] (the backslash); the length of the escape, or 0.
size_t HexEscapeLength(const std::wstring& p, size_t i) {
  if (i + 3 >= p.size() || p[i + 1] != L'x' || p[i + 2] != L'{') return 0;
  size_t j = i + 3;
  while (j < p.size() && IsHexDigit(p[j])) ++j;
  if (j == i + 3 || j >= p.size() || p[j] != L'}') return 0;
  return j + 1 - i;
}

// Punctuation that a backslash turns into the character itself. Not all of it: "\<", "\>", "\`"
// and "\'" are assertions to the engine.
bool IsEscapedLiteral(wchar_t c) {
  return std::wstring_view(L"^$\\.*+?()[]{}|/-,=:!\"#%&;@~").find(c) != std::wstring_view::npos;
}

// An escape that stands for one character or one class, in or out of a set: "\d" and its kin,
// "\x{hex}", or a backslash before punctuation (that character itself). 0 for anything else.
size_t EscapeLength(const std::wstring& p, size_t i) {
  if (i + 1 >= p.size()) return 0;
  const wchar_t e = p[i + 1];
  if (std::wstring_view(L"dDwWsS").find(e) != std::wstring_view::npos) return 2;
  if (e == L'x') return HexEscapeLength(p, i);
  return IsEscapedLiteral(e) ? 2 : 0;
}

// "[...]" at p[i]: simple members, ranges, escapes and classes. Nothing that could be a collating
// element ("[.ch.]", "[=a=]") or a named class ("[:alpha:]"), and no "]" first, whose meaning
// differs between grammars.
size_t SetLength(const std::wstring& p, size_t i) {
  size_t j = i + 1;
  if (j < p.size() && p[j] == L'^') ++j;
  if (j >= p.size() || p[j] == L']') return 0;
  while (j < p.size() && p[j] != L']') {
    if (p[j] == L'\\') {
      size_t n = EscapeLength(p, j);
      if (n == 0) return 0;
      j += n;
    } else if (p[j] == L'[') {
      if (j + 1 < p.size() && std::wstring_view(L":.=").find(p[j + 1]) != std::wstring_view::npos) return 0;
      ++j;
    } else {
      ++j;
    }
  }
  return j < p.size() ? j + 1 - i : 0;
}

std::optional<Atom> ReadAtom(const std::wstring& p, size_t& i) {
  const wchar_t c = p[i];
  size_t n = 0;
  std::optional<wchar_t> literal;
  if (c == L'[') {
    n = SetLength(p, i);
  } else if (c == L'\\') {
    n = EscapeLength(p, i);
    if (n == 2 && IsEscapedLiteral(p[i + 1])) literal = p[i + 1];
  } else if (c == L'.') {
    n = 1;
  } else if (!IsSpecial(c)) {
    n = 1;
    literal = c;
  }
  if (n == 0) return std::nullopt;
  Atom atom{p.substr(i, n), literal};
  i += n;
  return atom;
}

}  // namespace

CharClass::CharClass(const std::wstring& source, bool ignoreCase) : alone(CompileRegex(source, ignoreCase)) {
  for (uint32_t u = 0; u < kAscii; ++u) ascii[u] = Ask(static_cast<wchar_t>(u));
}

bool CharClass::Ask(wchar_t c) const {
  const wchar_t one[1] = {c};
  return boost::regex_match(one, one + 1, alone);
}

bool CharClass::HasWide(uint32_t u) const {
  // Beyond Unicode there is nothing to remember by; ask every time.
  if (u >= 0x110000) return Ask(static_cast<wchar_t>(u));
  if (!pages) pages = std::make_unique<std::unique_ptr<uint8_t[]>[]>(kPages);
  auto& page = pages[u >> kPageBits];
  if (!page) page = std::make_unique<uint8_t[]>(size_t{1} << kPageBits);
  uint8_t& known = page[u & ((1u << kPageBits) - 1)];
  if (known == 0) known = Ask(static_cast<wchar_t>(u)) ? 2 : 1;
  return known == 2;
}

std::unique_ptr<PlainScan> PlainScan::For(const std::wstring& pattern, bool ignoreCase) {
  try {
    return Recognise(pattern, ignoreCase);
  } catch (const std::exception&) {
    return nullptr;  // an element that does not compile alone: leave the pattern to the engine
  }
}

std::unique_ptr<PlainScan> PlainScan::Recognise(const std::wstring& pattern, bool ignoreCase) {
  std::vector<Atom> atoms;
  size_t i = 0;
  bool repeat = false, star = false;
  bool allLiteral = !ignoreCase;
  while (i < pattern.size()) {
    std::optional<Atom> atom = ReadAtom(pattern, i);
    if (!atom) break;
    allLiteral = allLiteral && atom->literal.has_value();
    // Past the longest run, only plain characters found as text can still serve.
    if (atoms.size() >= kMaxRun && !allLiteral) return nullptr;
    atoms.push_back(std::move(*atom));
  }
  // One class and "+" or "*" as the very last character: the repeat form.
  if (atoms.size() == 1 && i + 1 == pattern.size() && (pattern[i] == L'+' || pattern[i] == L'*')) {
    repeat = true;
    star = pattern[i] == L'*';
    ++i;
  }
  if (atoms.empty() || i != pattern.size()) return nullptr;

  auto scan = std::make_unique<PlainScan>();
  scan->form = repeat ? Form::Repeat : Form::Run;
  scan->emptyAllowed = star;
  allLiteral = allLiteral && !repeat;
  if (allLiteral) {
    for (const Atom& atom : atoms) scan->literal += *atom.literal;
    // The characters read as themselves; the engine must agree before its search is replaced.
    if (!boost::regex_match(scan->literal, CompileRegex(pattern, ignoreCase))) return nullptr;
    return scan;
  }
  // One class for each distinct element: "aaaa" asks the engine about "a" once. The loop above let
  // no more than kMaxRun elements through to here.
  std::vector<const std::wstring*> sources;
  for (const Atom& atom : atoms) {
    size_t k = 0;
    while (k < sources.size() && *sources[k] != atom.source) ++k;
    if (k == sources.size()) sources.push_back(&atom.source);
    scan->run.push_back(static_cast<uint8_t>(k));
  }
  scan->classes.reserve(sources.size());
  for (const std::wstring* source : sources) scan->classes.emplace_back(*source, ignoreCase);
  return scan;
}

bool PlainScan::Find(const wchar_t* from, const wchar_t* last, bool notInitialNull, const wchar_t*& begin,
                     const wchar_t*& end) const {
  if (form == Form::Repeat) return FindRepeat(from, last, notInitialNull, begin, end);
  if (!FindRun(from, last, begin)) return false;
  end = begin + (literal.empty() ? run.size() : literal.size());
  return true;
}

bool PlainScan::FindRepeat(const wchar_t* from, const wchar_t* last, bool notInitialNull, const wchar_t*& begin,
                           const wchar_t*& end) const {
  const CharClass& c = classes.front();
  const wchar_t* p = from;
  if (emptyAllowed) {
    // Every position matches, empty where its character is not in the class; only the start may be
    // barred from an empty match, and then the next position serves.
    if (notInitialNull && (p == last || !c.Has(*p))) {
      if (p == last) return false;
      ++p;
    }
  } else {
    while (p != last && !c.Has(*p)) ++p;
    if (p == last) return false;
  }
  begin = p;
  while (p != last && c.Has(*p)) ++p;
  end = p;
  return true;
}

const wchar_t* PlainScan::NthSearchFromEnd(const wchar_t* first, const wchar_t* last, size_t n) const {
  const CharClass& c = classes.front();
  const wchar_t* p = last;
  for (; n > 0; --n) {
    while (p != first && !c.Has(p[-1])) --p;
    if (p == first) return nullptr;
    while (p != first && c.Has(p[-1])) --p;
  }
  while (p != first && !c.Has(p[-1])) --p;
  return p;
}

bool PlainScan::RunAt(const wchar_t* at) const {
  for (uint8_t k : run) {
    if (!classes[k].Has(*at++)) return false;
  }
  return true;
}

bool PlainScan::FindRun(const wchar_t* from, const wchar_t* last, const wchar_t*& begin) const {
  const size_t length = literal.empty() ? run.size() : literal.size();
  if (static_cast<size_t>(last - from) < length) return false;
  if (!literal.empty()) {
    const std::wstring_view text(from, static_cast<size_t>(last - from));
    const size_t found = text.find(literal);
    if (found == std::wstring_view::npos) return false;
    begin = from + found;
    return true;
  }
  const CharClass& first = classes[run.front()];
  for (const wchar_t* p = from; p + length <= last; ++p) {
    if (first.Has(*p) && RunAt(p)) {
      begin = p;
      return true;
    }
  }
  return false;
}

bool PlainScan::MatchesWhole(const wchar_t* first, const wchar_t* last) const {
  const size_t size = static_cast<size_t>(last - first);
  if (form == Form::Run) {
    if (!literal.empty()) return std::wstring_view(first, size) == literal;
    return size == run.size() && RunAt(first);
  }
  if (size == 0) return emptyAllowed;
  for (const wchar_t* p = first; p != last; ++p) {
    if (!classes.front().Has(*p)) return false;
  }
  return true;
}

}  // namespace vx
