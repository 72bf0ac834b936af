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
// In place, from the end backwards, so that a buffer kept across calls needs no new memory.
void WrapInQuotes(std::wstring& text, wchar_t quote) {
  const size_t size = text.size();
  text.resize(QuotedLength(text, quote));
  size_t to = text.size();
  text[--to] = quote;
  for (size_t from = size; from > 0;) {
    const wchar_t c = text[--from];
    text[--to] = c;
    if (NeedsEscape(c, quote)) text[--to] = L'\\';
  }
  text[--to] = quote;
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
