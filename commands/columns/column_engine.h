#pragma once
// Columns of a line: the nth hit of a column type (@builtIn, /regex/mode, :literal) in one line,
// every hit when n is 0, and the ranges after, before and between columns.
#include <cstddef>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keyword_template.h"
#include "engine/match_walk.h"
#include "engine/string_type.h"
#include "engine/text.h"

namespace vx::columns {

constexpr size_t kNone = std::wstring::npos;

// "[-/@:0-9].*": whether a lone positional reads as a column specification.
const vx::Regex& ColumnSpecRegex();
bool LooksLikeColumnSpec(const std::wstring& value);

// "[<nth>][<columnType>]": overwrites nth and type with the parts the text holds, keeps the rest.
// Throws std::out_of_range ("stoi argument out of range") for a number beyond 32 bits.
void SplitColumnSpec(const std::wstring& spec, int& nth, std::wstring& type);

// A hit stands as a whole word unless a word character at its edge touches one outside it.
bool IsWholeWordColumnHit(std::wstring_view line, size_t pos, size_t length);

// One line of the text, kept as positions in the text so that regex matches refer to the text
// itself rather than to a copy of the line.
struct Line {
  std::wstring::const_iterator begin;
  std::wstring::const_iterator end;
  std::wstring_view view;
};

// One column: position and length in the line (kNone when the chosen regex group took no part),
// and the regex match holding it (null for a literal hit). The match lives only during the call.
struct Column {
  size_t pos = kNone;
  size_t length = 0;
  const RegexMatchResults* match = nullptr;
};

// Finds the columns of one parsed column type, line after line.
class ColumnFinder {
 public:
  explicit ColumnFinder(const StringTypeSpec& spec);

  // f(const Column&) for every column when nth is 0, else for the nth one if there is one
  // (negative counts from the end).
  template <class F>
  void ForEach(const Line& line, int nth, F&& f);
  // The nth column (nth != 0); nullopt when the line has no such column.
  std::optional<Column> Nth(const Line& line, int nth);

  const StringTypeSpec& spec;

 private:
  // Accepted literal hits in order; f(pos) returns false to stop.
  template <class F>
  void ForEachLiteralHit(std::wstring_view line, F&& f);
  template <class F>
  void ForEachMatch(const Line& line, F&& f);
  Column FromMatch(const RegexMatchResults& match, const Line& line) const;

  std::wstring upper;  // the line upper-cased, for literals that ignore case
  std::optional<MatchWalk> walk;  // the regex kinds
  // The last hits of a line, for a column counted from its end.
  std::vector<size_t> literalRing;
  std::vector<MatchWalk::Mark> matchRing;
};

// The range [first, second) that a command acts on beside its column(s).
using Range = std::pair<size_t, size_t>;

// Text after (include: from the start of) the nth column; nullopt when nth is 0 or the column is
// absent. Throws "invalid string position" when the chosen regex group took no part.
std::optional<Range> AfterColumn(ColumnFinder& finder, const Line& line, int nth);
// Text before (include: up to the end of) the nth column.
std::optional<Range> BeforeColumn(ColumnFinder& finder, const Line& line, int nth);
// Text between the nth column of one type and the mth of another; nullopt when either number is 0,
// either column is absent, or the range is empty or reversed.
std::optional<Range> BetweenColumns(ColumnFinder& from, int nth, ColumnFinder& to, int mth, const Line& line);

// The failure of a column whose regex group took no part in its match.
[[noreturn]] void ThrowInvalidPosition();

template <class F>
void ColumnFinder::ForEachLiteralHit(std::wstring_view line, F&& f) {
  std::wstring_view haystack = line;
  if (spec.ignoreCase) {
    upper.assign(line);
    for (wchar_t& c : upper) c = vx::ToUpper(c);
    haystack = upper;
  }
  const std::wstring& literal = spec.literal;
  for (size_t p = haystack.find(literal); p != kNone; ) {
    if (spec.wholeWord && !IsWholeWordColumnHit(line, p, literal.size())) {
      p = haystack.find(literal, p + 1);
      continue;
    }
    if (!f(p)) break;
    p = haystack.find(literal, p + literal.size());
  }
}

template <class F>
void ColumnFinder::ForEachMatch(const Line& line, F&& f) {
  walk->Start(line.begin, line.end);
  while (walk->Next()) {
    if (!f(walk->Match())) break;
  }
}

// Hits a line keeps at most for a column counted from its end; a column further from the end is
// found by walking the line a second time.
constexpr size_t kKeptHits = 4096;

// Calls visit for every hit that `each` yields when nth is 0, else for the nth one. A negative nth
// counts from the end: the line is walked once, keeping the last hits in ring as the marks that
// keep(hit) gives, from which found(mark) makes the hit again.
template <class Each, class Mark, class Keep, class Found, class Visit>
void VisitNth(Each&& each, int nth, std::vector<Mark>& ring, Keep&& keep, Found&& found, Visit&& visit) {
  if (nth < 0) {
    const size_t reach = static_cast<size_t>(-static_cast<long long>(nth));
    ring.resize(std::min(reach, kKeptHits));
    size_t seen = 0;
    each([&](const auto& hit) {
      ring[seen++ % ring.size()] = keep(hit);
      return true;
    });
    if (seen < reach) return;
    const size_t target = seen - reach;
    if (reach <= ring.size()) return visit(found(ring[target % ring.size()]));
    nth = static_cast<int>(target + 1);
  }
  long long seen = 0;
  each([&](const auto& hit) {
    if (nth != 0 && ++seen < nth) return true;
    visit(hit);
    return nth == 0;
  });
}

template <class F>
void ColumnFinder::ForEach(const Line& line, int nth, F&& f) {
  if (spec.kind == 2) {
    const size_t length = spec.literal.size();
    auto same = [](size_t pos) { return pos; };
    VisitNth([&](auto&& g) { ForEachLiteralHit(line.view, g); }, nth, literalRing, same, same,
             [&](size_t pos) { f(Column{pos, length, nullptr}); });
  } else if (nth < 0 && walk->CountsFromEnd()) {
    // A column counted from the end of the line is read from there: the last of many columns costs
    // what the end of the line holds.
    walk->Start(line.begin, line.end);
    if (walk->SeekFromEnd(static_cast<size_t>(-static_cast<long long>(nth)))) f(FromMatch(walk->Match(), line));
  } else {
    VisitNth([&](auto&& g) { ForEachMatch(line, g); }, nth, matchRing,
             [&](const RegexMatchResults&) { return walk->Here(); },
             [&](const MatchWalk::Mark& mark) -> const RegexMatchResults& {
               walk->Seek(mark);
               return walk->Match();
             },
             [&](const RegexMatchResults& match) { f(FromMatch(match, line)); });
  }
}

}  // namespace vx::columns
