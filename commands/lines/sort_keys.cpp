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

// Three characters' ranks from position from in one number, 0 for each beyond the line.
uint64_t RankKey(std::wstring_view line, size_t from) {
  uint64_t key = 0;
  for (size_t i = from; i < from + 3; ++i) key = key << 21 | (i < line.size() ? Utf16Rank(line[i]) : 0);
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

bool Utf16Less(std::wstring_view a, std::wstring_view b) {
  auto ia = a.begin(), ib = b.begin();
  for (;;) {
    std::tie(ia, ib) = std::mismatch(ia, a.end(), ib, b.end());
    if (ia == a.end()) return ib != b.end();
    if (ib == b.end()) return false;
    const uint64_t ra = Utf16Rank(*ia), rb = Utf16Rank(*ib);
    if (ra != rb) return ra < rb;
    ++ia, ++ib;  // two values beyond Unicode, which order alike
  }
}

void SortByUtf16(std::vector<std::wstring_view>& lines) {
  // Most comparisons are decided by the keys, side by side in one array; reaching into the lines
  // themselves, spread over the whole text, is what makes a large sort slow.
  // The keys hold the six characters after what all lines begin with: lines whose keys differ
  // compare as their keys.
  struct Keyed {
    uint64_t first, second;
    uint32_t index;
  };
  const size_t from = CommonStart(lines);
  std::vector<Keyed> keyed(lines.size());
  for (uint32_t i = 0; i < keyed.size(); ++i) keyed[i] = {RankKey(lines[i], from), RankKey(lines[i], from + 3), i};
  std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second != b.second) return a.second < b.second;
    // Equal keys, then equal lines keep their text order: the order of a stable sort.
    if (Utf16Less(lines[a.index], lines[b.index])) return true;
    if (Utf16Less(lines[b.index], lines[a.index])) return false;
    return a.index < b.index;
  });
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
