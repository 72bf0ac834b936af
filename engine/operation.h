#pragma once
// Text operations named by the modify commands (up, low, trim, rtrim, ltrim, quo, squo) and the
// string helpers they share with the quote commands and the line walks.
#include <string>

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

void WrapInDoubleQuotes(std::wstring& text);
void WrapInSingleQuotes(std::wstring& text);
void DropTrailingCarriageReturn(std::wstring& line);
