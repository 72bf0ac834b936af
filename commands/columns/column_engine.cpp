/*
 * Turns a column number and type into positions within one line. A specification is split into its
 * number and type, a ColumnFinder searches the line for hits, and the range functions turn the
 * chosen hit into half-open offsets, with spec.include deciding on which side of the column the
 * cut falls. Offsets count from the start of the line, not of the text. A finder keeps a reference
 * to its StringTypeSpec, so the spec has to outlive it.
 */
#include "commands/columns/column_engine.h"

#include <stdexcept>

#include "engine/convert.h"

namespace vx::columns {

const vx::Regex& ColumnSpecRegex() {
  static const vx::Regex pattern = vx::CompileRegex(L"[-/@:0-9].*");
  return pattern;
}

bool LooksLikeColumnSpec(const std::wstring& value) { return boost::regex_match(value, ColumnSpecRegex()); }

void SplitColumnSpec(const std::wstring& spec, int& nth, std::wstring& type) {
  // Both groups are optional: "-1@pw" gives -1 and "@pw", "3" sets only nth, and "-/x/" sets only
  // type, because a minus without digits falls to the second group.
  static const vx::Regex pattern = vx::CompileRegex(L"(-?[0-9]+)?(.+)?");
  if (spec.empty()) return;
  boost::wsmatch parts;
  if (!boost::regex_match(spec, parts, pattern)) return;
  if (parts[1].matched) nth = vx::Stoi(parts[1].str());
  if (parts[2].matched) type = parts[2].str();
}

bool IsWholeWordColumnHit(std::wstring_view line, size_t pos, size_t length) {
  // Keeps pos + length - 1 from wrapping for an empty hit at position 0, and line[pos] from being
  // read at the end of the line.
  if (length == 0) return true;
  const size_t last = pos + length - 1;
  if (pos > 0 && vx::IsWordChar(line[pos]) && vx::IsWordChar(line[pos - 1])) return false;
  if (last + 1 < line.size() && vx::IsWordChar(line[last]) && vx::IsWordChar(line[last + 1])) return false;
  return true;
}

ColumnFinder::ColumnFinder(const StringTypeSpec& spec) : spec(spec) {
  // Literal types (kind 2) leave walk empty. ForEach dereferences it for the other kinds, so both
  // tests must agree.
  if (spec.kind != 2) walk.emplace(*spec.regex);
}

void ThrowInvalidPosition() { throw std::out_of_range("invalid string position"); }

Column ColumnFinder::FromMatch(const RegexMatchResults& match, const Line& line) const {
  const size_t group = static_cast<size_t>(spec.groupCapture);
  // A group beyond the pattern's, or one that took no part, has no position.
  if (group >= match.size() || !match[group].matched) return Column{kNone, 0, &match};
  // The match refers to the whole text; subtracting line.begin gives the offset in the line.
  return Column{static_cast<size_t>(match[group].first - line.begin), static_cast<size_t>(match[group].length()),
                &match};
}

std::optional<Column> ColumnFinder::Nth(const Line& line, int nth) {
  std::optional<Column> found;
  // With nth 0 the callback would run for every hit and leave the last one, so callers rule out 0
  // first.
  ForEach(line, nth, [&](const Column& column) {
    found = column;
    found->match = nullptr;  // the match does not outlive the search
  });
  return found;
}

namespace {

// The chosen column of an after or before range; its regex group must have taken part.
std::optional<Column> ChosenColumn(ColumnFinder& finder, const Line& line, int nth) {
  if (nth == 0) return std::nullopt;
  std::optional<Column> column = finder.Nth(line, nth);
  if (column && column->pos == kNone) ThrowInvalidPosition();
  return column;
}

}  // namespace

std::optional<Range> AfterColumn(ColumnFinder& finder, const Line& line, int nth) {
  std::optional<Column> column = ChosenColumn(finder, line, nth);
  if (!column) return std::nullopt;
  // For "ab cd ef" and a column at 3 of length 2, the cut is 5 and the range holds " ef"; with
  // include it is 3, giving "cd ef".
  size_t cut = finder.spec.include ? column->pos : column->pos + column->length;
  return Range{cut, line.view.size()};
}

std::optional<Range> BeforeColumn(ColumnFinder& finder, const Line& line, int nth) {
  std::optional<Column> column = ChosenColumn(finder, line, nth);
  if (!column) return std::nullopt;
  size_t cut = finder.spec.include ? column->pos + column->length : column->pos;
  return Range{0, cut};
}

std::optional<Range> BetweenColumns(ColumnFinder& from, int nth, ColumnFinder& to, int mth, const Line& line) {
  if (nth == 0 || mth == 0) return std::nullopt;
  std::optional<Column> first = from.Nth(line, nth);
  // Unlike ChosenColumn, a group that took no part gives no range here instead of throwing.
  if (!first || first->pos == kNone) return std::nullopt;
  std::optional<Column> second = to.Nth(line, mth);
  if (!second || second->pos == kNone) return std::nullopt;
  size_t start = from.spec.include ? first->pos : first->pos + first->length;
  size_t end = to.spec.include ? second->pos + second->length : second->pos;
  if (start >= end) return std::nullopt;
  return Range{start, end};
}

}  // namespace vx::columns
