#pragma once
// Checked number conversions and substrings that fail with the system's own texts
// ("invalid stoi argument", "stoll argument out of range", "invalid string position", ...),
// whatever the standard library would have said.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// Like the standard string-to-number conversions: leading white space is skipped, a sign is
// accepted, the digits that follow are read and anything after them is ignored.
int Stoi(std::wstring_view s);
long long Stoll(std::wstring_view s);
unsigned long long Stoull(std::wstring_view s);

// Throws std::out_of_range("invalid string position") when pos is beyond the end.
std::wstring Substr(const std::wstring& s, size_t pos, size_t count = std::wstring::npos);

// Narrow exception text to wide: UTF-8 where it is valid, else each byte as one character.
std::wstring WidenMessage(const char* text);

}  // namespace vx
