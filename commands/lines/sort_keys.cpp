#include "commands/lines/sort_keys.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/convert.h"
#include "engine/text.h"

namespace vx {
namespace {

// A code point's UTF-16 units as one number: the first unit in the high half, the second (for a
// surrogate pair) in the low half, so comparing keys compares the units in order.
uint32_t Utf16OrderKey(wchar_t wc) {
  auto c = static_cast<uint32_t>(wc);
  if (c < 0x10000) return c << 16;
  if (c > 0x10FFFF) return UINT32_MAX;
  c -= 0x10000;
  return ((0xD800 + (c >> 10)) << 16) | (0xDC00 + (c & 0x3FF));
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

size_t SkipDigits(std::wstring_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

}  // namespace

bool Utf16Less(std::wstring_view a, std::wstring_view b) {
  auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (ia == a.end()) return ib != b.end();
  if (ib == b.end()) return false;
  return Utf16OrderKey(*ia) < Utf16OrderKey(*ib);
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
