#pragma once
// A thin wide-character layer over SQLite's UTF-16 interface: every failure becomes one exception
// type with a code and a formatted message.
#include <cstddef>
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Exception {
 public:
  // The message reads "<code name>[<code>]: <text>".
  CppSQLite3Exception(int code, const std::wstring& text);
  virtual ~CppSQLite3Exception() = default;

  int ErrorCode() const { return code; }
  const std::wstring& ErrorMessage() const { return message; }
  static const wchar_t* ErrorCodeName(int code);
  // Another connection holds the file (SQLITE_BUSY, SQLITE_LOCKED): the same work may succeed later.
  bool IsBusy() const { return code == 5 || code == 6; }
  // The layer's error for work asked of a connection that is not open.
  static CppSQLite3Exception NotOpen();

  // The layer's own errors (not SQLite's) carry this code.
  static constexpr int kLayerError = 1000;

 private:
  int code;
  std::wstring message;
};

// The rows of a stepped statement. Only the first row is ever read; a query at its end reads
// every column as NULL.
class CppSQLite3Query {
 public:
  CppSQLite3Query() = default;
  CppSQLite3Query(sqlite3* database, sqlite3_stmt* statement, bool atEnd, bool ownsStatement);
  CppSQLite3Query(CppSQLite3Query&& other) noexcept;
  CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
  CppSQLite3Query(const CppSQLite3Query&) = delete;
  CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
  virtual ~CppSQLite3Query();

  bool Eof() const { return atEnd; }
  int ColumnIndex(const std::wstring& name) const;
  std::wstring GetText(const std::wstring& name) const;
  int GetInteger(const std::wstring& name) const;
  // The same for values beyond 32 bits, such as row IDs.
  int64_t GetInteger64(const std::wstring& name) const;
  // The bytes stay valid until the query or its statement moves on; a NULL column gives none.
  const unsigned char* GetBlob(const std::wstring& name, size_t& count) const;
  void Finalize();

 private:
  friend class CppSQLite3DB;  // QueryInteger reads the first column directly

  int CheckedIndex(const std::wstring& name) const;
  bool IsNull(int index) const;

  sqlite3* database = nullptr;
  sqlite3_stmt* statement = nullptr;
  bool atEnd = true;
  int32_t columnCount = 0;
  bool ownsStatement = false;
};

// A prepared statement that binds its parameters (numbered from 1) and finalizes itself.
class CppSQLite3Statement {
 public:
  CppSQLite3Statement() = default;
  CppSQLite3Statement(sqlite3* database, sqlite3_stmt* statement);
  CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
  CppSQLite3Statement& operator=(CppSQLite3Statement&& other) noexcept;
  CppSQLite3Statement(const CppSQLite3Statement&) = delete;
  CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
  virtual ~CppSQLite3Statement();

  // Text is bound up to its first U+0000, as a terminated string would be.
  void BindText(int index, const std::wstring& text);
  void BindInteger(int index, int64_t value);
  void BindBlob(int index, const void* bytes, size_t count);
  // The same without SQLite's own copy, for a large blob that outlives every step of the statement.
  void BindBlobUncopied(int index, const void* bytes, size_t count);
  // Runs a statement that returns no rows; returns the number of rows it changed.
  int ExecuteUpdate();
  // The query borrows the statement.
  CppSQLite3Query ExecuteQuery();
  void Reset();
  void Finalize();

 private:
  void CheckStatement() const;
  void BindBlob(int index, const void* bytes, size_t count, bool copy);
  [[noreturn]] void ThrowAfterReset();

  sqlite3* database = nullptr;
  sqlite3_stmt* statement = nullptr;
};

// One connection, used by one thread at a time.
class CppSQLite3DB {
 public:
  CppSQLite3DB() = default;
  CppSQLite3DB(const CppSQLite3DB&) = delete;
  CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
  virtual ~CppSQLite3DB();

  // path: the file's path as the file system spells it; the file is created when missing, unless
  // readOnly, which opens an existing file for reading only.
  void Open(const std::string& path, bool readOnly = false);
  void Close();
  bool IsOpen() const { return handle != nullptr; }
  // Applies at once when open, and after every later open.
  void SetBusyTimeout(int32_t milliseconds);
  // The file that was opened has been deleted, renamed or replaced since.
  bool HasMoved() const;
  // The ID of the row that this connection's last successful INSERT made.
  int64_t LastInsertRowId() const;
  // Gives back the memory of the pages that the connection keeps but does not use now.
  void ReleaseMemory();

  sqlite3_stmt* Prepare(const std::wstring& sql);
  CppSQLite3Statement CreateStatement(const std::wstring& sql);
  // For statements that return no rows.
  int ExecuteDML(const std::wstring& sql);
  // The query owns its statement.
  CppSQLite3Query ExecuteQuery(const std::wstring& sql);
  // The first column of the first row, read as a decimal integer.
  int QueryInteger(const std::wstring& sql);

 private:
  void CheckOpen() const;

  sqlite3* handle = nullptr;
  int32_t busyTimeoutMs = 60000;
};
