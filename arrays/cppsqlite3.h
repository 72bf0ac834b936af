#pragma once
// A thin wide-character layer over SQLite's UTF-16 interface: every failure becomes one exception
// type with a code and a formatted message.
#include <string>

class CppSQLite3Exception {
 public:
  // The message reads "<code name>[<code>]: <text>".
  CppSQLite3Exception(int code, const std::wstring& text);
  virtual ~CppSQLite3Exception() = default;

  int ErrorCode() const { return code; }
  const std::wstring& ErrorMessage() const { return message; }
  static const wchar_t* ErrorCodeName(int code);

  // The layer's own errors (not SQLite's) carry this code.
  static constexpr int kLayerError = 1000;

 private:
  int code;
  std::wstring message;
};
