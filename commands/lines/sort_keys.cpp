#include "commands/lines/sort_keys.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>

#include "engine/convert.h"
#include "engine/text.h"

namespace vx {
namespace {

// A code point's place in UTF-16 order as a 21-bit number: below U+D800 itself; then for each high
// surrogate h, h alone followed by the 1024 characters whose pair begins with h; then U+DC00 to
// U+FFFF; last every value beyond Unicode, which all order alike.
uint64_t Utf16Rank(wchar_t wc) {
  constexpr uint32_t kBlock = 1 + 0x400, kAfterPairs = 0xD800 + 0x400 * kBlock;
  auto c = static_cast<uint32_t>(wc);
  if (c < 0xD800) return c;
  if (c <= 0xDBFF) return 0xD800 + (c - 0xD800) * kBlock;
  if (c <= 0xFFFF) return kAfterPairs + (c - 0xDC00);
  if (c <= 0x10FFFF) {
    c -= 0x10000;
    return 0xD800 + (c >> 10) * kBlock + 1 + (c & 0x3FF);
  }
  return kAfterPairs + 0x2400;
}

// Three characters' ranks from position from in one number, each rank one more than Utf16Rank so
// that 0 stands for the end of the line: lines with equal keys that end within them are equal.
uint64_t RankKey(std::wstring_view line, size_t from) {
  uint64_t key = 0;
  for (size_t i = from; i < from + 3; ++i) {
    key = key << 21 | (i < line.size() ? Utf16Rank(line[i]) + 1 : 0);
  }
  return key;
}

// How many characters begin every line alike.
size_t CommonStart(const std::vector<std::wstring_view>& lines) {
  if (lines.empty()) return 0;
  size_t common = lines[0].size();
  for (std::wstring_view line : lines) {
    common = std::min(common, line.size());
    common = static_cast<size_t>(std::mismatch(line.begin(), line.begin() + common, lines[0].begin()).first - line.begin());
  }
  return common;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

size_t SkipDigits(std::wstring_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

}  // namespace

namespace {

// Negative, 0 or positive as a comes before, with or after b in UTF-16 order.
int Utf16Compare(std::wstring_view a, std::wstring_view b) {
  auto ia = a.begin(), ib = b.begin();
  for (;;) {
    std::tie(ia, ib) = std::mismatch(ia, a.end(), ib, b.end());
    if (ia == a.end()) return ib == b.end() ? 0 : -1;
    if (ib == b.end()) return 1;
    const uint64_t ra = Utf16Rank(*ia), rb = Utf16Rank(*ib);
    if (ra != rb) return ra < rb ? -1 : 1;
    ++ia, ++ib;  // two values beyond Unicode, which order alike
  }
}

}  // namespace

bool Utf16Less(std::wstring_view a, std::wstring_view b) { return Utf16Compare(a, b) < 0; }

void SortByUtf16(std::vector<std::wstring_view>& lines) {
  // Most comparisons are decided by keys, side by side in one array; reaching into the lines
  // themselves, spread over the whole text, is what makes a large sort slow. A key holds six
  // characters from a depth on; lines whose keys tie are ordered by their next six characters, and
  // so on, so lines that begin alike (indentation, the same statement) cost a few more rounds of
  // keys rather than comparisons of whole lines. Small groups are finished by comparing the rest
  // of their lines. Equal lines keep their text order, the order of a stable sort.
  struct Keyed {
    uint64_t first, second;
    uint32_t index;
  };
  struct Range {
    size_t begin, end, depth;
  };
  constexpr size_t kCompareBelow = 16;
  std::vector<Keyed> keyed(lines.size());
  for (uint32_t i = 0; i < keyed.size(); ++i) keyed[i].index = i;
  std::vector<Range> pending{{0, keyed.size(), CommonStart(lines)}};
  while (!pending.empty()) {
    const Range range = pending.back();
    pending.pop_back();
    const auto first = keyed.begin() + static_cast<std::ptrdiff_t>(range.begin);
    const auto last = keyed.begin() + static_cast<std::ptrdiff_t>(range.end);
    if (range.end - range.begin < kCompareBelow) {
      std::sort(first, last, [&](const Keyed& a, const Keyed& b) {
        const int order = Utf16Compare(lines[a.index].substr(range.depth), lines[b.index].substr(range.depth));
        return order != 0 ? order < 0 : a.index < b.index;
      });
      continue;
    }
    // The lines lie all over the text: each is asked for a few places ahead of its turn, so that
    // the reads overlap instead of waiting one after the other.
    constexpr std::ptrdiff_t kAhead = 16;
    for (auto it = first; it != last; ++it) {
      if (last - it > kAhead) {
        const std::wstring_view ahead = lines[(it + kAhead)->index];
        if (range.depth < ahead.size()) __builtin_prefetch(ahead.data() + range.depth);
      }
      it->first = RankKey(lines[it->index], range.depth);
      it->second = RankKey(lines[it->index], range.depth + 3);
    }
    std::sort(first, last, [](const Keyed& a, const Keyed& b) {
      if (a.first != b.first) return a.first < b.first;
      return a.second != b.second ? a.second < b.second : a.index < b.index;
    });
    // Groups whose keys tie and whose lines go on past them are ordered by what follows.
    for (auto group = first; group != last;) {
      auto next = group + 1;
      while (next != last && next->first == group->first && next->second == group->second) ++next;
      if (next - group > 1 && (group->second & ((uint64_t{1} << 21) - 1)) != 0) {
        pending.push_back({static_cast<size_t>(group - keyed.begin()), static_cast<size_t>(next - keyed.begin()),
                           range.depth + 6});
      }
      group = next;
    }
  }
  // Lines move to their places along the cycles of the order, so no second list of lines is made.
  constexpr uint32_t kPlaced = UINT32_MAX;
  for (uint32_t start = 0; start < keyed.size(); ++start) {
    if (keyed[start].index == kPlaced) continue;
    const std::wstring_view first = lines[start];
    uint32_t at = start;
    for (;;) {
      const uint32_t from = keyed[at].index;
      keyed[at].index = kPlaced;
      if (from == start) {
        lines[at] = first;
        break;
      }
      lines[at] = lines[from];
      at = from;
    }
  }
}

std::optional<int64_t> ReadIntegerKey(std::wstring_view line) {
  try {
    return Stoll(line);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<double> ReadDecimalKey(std::wstring_view line) {
  size_t start = line.size() - TrimLeftView(line).size();
  size_t i = start;
  if (i < line.size() && (line[i] == L'+' || line[i] == L'-')) ++i;
  size_t intEnd = SkipDigits(line, i);
  size_t end = intEnd;
  if (end < line.size() && line[end] == L'.') end = SkipDigits(line, end + 1);
  // Digits before or after the point; a lone sign or point is no number.
  if (intEnd == i && end <= intEnd + 1) return std::nullopt;
  if (end < line.size() && (line[end] == L'e' || line[end] == L'E')) {
    size_t e = end + 1;
    if (e < line.size() && (line[e] == L'+' || line[e] == L'-')) ++e;
    size_t expEnd = SkipDigits(line, e);
    if (expEnd > e) end = expEnd;
  }
  // Only ASCII digits, a sign, a point and an exponent letter remain. from_chars reads them without
  // the C locale (which the desktop host sets from the environment, decimal comma included).
  if (start < line.size() && line[start] == L'+') ++start;
  thread_local std::string narrow;
  narrow.assign(line.begin() + start, line.begin() + end);
  double value = 0;
  auto [stop, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  if (error != std::errc() || stop != narrow.data() + narrow.size()) return std::nullopt;
  return value;
}

}  // namespace vx
