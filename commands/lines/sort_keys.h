#pragma once
// Sort keys of the sort command: text order by UTF-16 code units, and numbers read from the start of
// a line the way the integer and decimal sorts define them.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vx {

// True when a comes before b comparing UTF-16 code units as unsigned values: the order the
// clipboard's UTF-16 text has, so a character above U+FFFF (a surrogate pair) sorts before
// U+E000..U+FFFF exactly as it did there. Values beyond Unicode, which no clipboard text holds,
// all order alike.
bool Utf16Less(std::wstring_view a, std::wstring_view b);

// Orders lines as a stable sort by Utf16Less would.
void SortByUtf16(std::vector<std::wstring_view>& lines);

// [white space][sign]digits; what follows is ignored. Empty when no digit starts the line or the
// value is outside the signed 64-bit range.
std::optional<int64_t> ReadIntegerKey(std::wstring_view line);

// [white space][sign]digits[.digits][(e|E)[sign]digits], at least one digit before the exponent;
// what follows is ignored. Empty when no number starts the line, or it overflows a double or is
// too small even for a denormal. Words such as "nan" or "inf" are no numbers, so every key is
// finite and the keys are totally ordered.
std::optional<double> ReadDecimalKey(std::wstring_view line);

}  // namespace vx
