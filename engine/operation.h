#pragma once
// Text operations named by the modify commands (up, low, trim, rtrim, ltrim, quo, squo) and the
// string helpers they share with the quote commands and the line walks.
#include <cstddef>
#include <string>
#include <string_view>

enum OperationCode : int32_t { Up = 0, Low = 1, TrimOp = 2, RTrimOp = 3, LTrimOp = 4, Quo = 5, Squo = 6 };

// The description of the modify commands' option `operation`.
extern const std::wstring operationHelp;

class COperation {
 public:
  // False (and the message appended to errorText) for a word that names no operation.
  bool Parse(const std::wstring& word);
  void Apply(std::wstring& text) const;

  std::wstring errorText;
  OperationCode code = Up;
};

// The text in the quote character, with a backslash before each quote and backslash inside it.
void WrapInQuotes(std::wstring& text, wchar_t quote);
void WrapInDoubleQuotes(std::wstring& text);
void WrapInSingleQuotes(std::wstring& text);
// The length WrapInQuotes gives the text.
size_t QuotedLength(std::wstring_view text, wchar_t quote);
void DropTrailingCarriageReturn(std::wstring& line);
