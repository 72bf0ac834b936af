#pragma once
// Text conventions of the engine: wide strings of code points, CR LF line ends, and the
// classic-locale (ASCII) notions of white space and case that trimming and case mapping use.
#include <string>
#include <string_view>

// Generated text separates and ends its lines with this, the clipboard convention of the engine.
inline const std::wstring lineEnd = L"\r\n";

namespace vx {

// White space of the classic locale: space, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
// What a command line may be followed by at the end of a copy: carriage return, line feed, tab, space.
constexpr bool IsBlank(wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\t' || c == L' '; }
constexpr wchar_t ToUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? wchar_t(c - 32) : c; }
constexpr wchar_t ToLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? wchar_t(c + 32) : c; }

std::wstring_view TrimView(std::wstring_view s);
std::wstring_view TrimLeftView(std::wstring_view s);
std::wstring_view TrimRightView(std::wstring_view s);
void Trim(std::wstring& s);
void TrimLeft(std::wstring& s);
void TrimRight(std::wstring& s);
void ToUpper(std::wstring& s);
void ToLower(std::wstring& s);

// The number in decimal with a comma between groups of three digits: 20000000 is "20,000,000".
std::wstring GroupThousands(unsigned long long n);

// Conversions at the edges of the program (clipboard, database, stored form, exception texts).
std::string ToUtf8(std::wstring_view s);
// Invalid UTF-8 sequences are read byte for byte as Latin-1 so that nothing is lost.
std::wstring FromUtf8(std::string_view s);
// UTF-16 code units; characters above U+FFFF become surrogate pairs.
std::u16string ToUtf16(std::wstring_view s);
// Surrogate pairs are joined; a lone surrogate is kept as the code unit it is.
std::wstring FromUtf16(std::u16string_view s);

}  // namespace vx
