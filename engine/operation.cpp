#include "engine/operation.h"

#include <array>
#include <utility>

#include "engine/text.h"

const std::wstring operationHelp = L"operation: up, low, trim, ltrim, rtrim, quo, squo";

namespace {

// Tried in this order; the first word equal to the whole argument wins.
const std::array<std::pair<const wchar_t*, OperationCode>, 7> kOperationWords = {{
    {L"up", Up},
    {L"low", Low},
    {L"trim", TrimOp},
    {L"rtrim", RTrimOp},
    {L"ltrim", LTrimOp},
    {L"quo", Quo},
    {L"squo", Squo},
}};

bool NeedsEscape(wchar_t c, wchar_t quote) { return c == quote || c == L'\\'; }

}  // namespace

// A backslash goes before every quote and every backslash, then the quotes go around it all.
void WrapInQuotes(std::wstring& text, wchar_t quote) {
  std::wstring out;
  out.reserve(text.size() + 2 + text.size() / 8);
  out += quote;
  for (wchar_t c : text) {
    if (NeedsEscape(c, quote)) out += L'\\';
    out += c;
  }
  out += quote;
  text.swap(out);
}

size_t QuotedLength(std::wstring_view text, wchar_t quote) {
  size_t escapes = 0;
  for (wchar_t c : text) escapes += NeedsEscape(c, quote);
  return text.size() + escapes + 2;
}

bool COperation::Parse(const std::wstring& word) {
  for (const auto& [name, value] : kOperationWords) {
    if (word == name) {
      code = value;
      return true;
    }
  }
  errorText += L"unknown operation: " + word;
  return false;
}

void COperation::Apply(std::wstring& text) const {
  switch (code) {
    case Up: vx::ToUpper(text); break;
    case Low: vx::ToLower(text); break;
    case TrimOp: vx::Trim(text); break;
    case RTrimOp: vx::TrimRight(text); break;
    case LTrimOp: vx::TrimLeft(text); break;
    case Quo: WrapInDoubleQuotes(text); break;
    case Squo: WrapInSingleQuotes(text); break;
  }
}

void WrapInDoubleQuotes(std::wstring& text) { WrapInQuotes(text, L'"'); }
void WrapInSingleQuotes(std::wstring& text) { WrapInQuotes(text, L'\''); }

void DropTrailingCarriageReturn(std::wstring& line) {
  if (!line.empty() && line.back() == L'\r') line.pop_back();
}
