/*
 * Wraps the SQLite C interface so that failures become exceptions and handles are released by
 * destructors. A connection prepares SQL either into a statement, which is bound, run and reset
 * for reuse, or straight into a query that owns what it prepared. A query made from a statement
 * borrows it instead, so the statement has to outlive the query and be reset before it is bound
 * again. Queries arrive already stepped to their first row, or marked as at the end. Statements
 * and owning queries must be gone before the connection can close.
 */
#include "arrays/cppsqlite3.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

#include "engine/text.h"

namespace {

constexpr const wchar_t* kNotOpen = L"Database not open";
constexpr const wchar_t* kNoStatement = L"Null Virtual Machine pointer";
// Schema changes between prepare and step are retried as SQLite itself does, but not forever.
constexpr int kSchemaRetries = 50;

std::wstring FromSqliteText(const void* text) {
  if (text == nullptr) return {};
  return vx::FromUtf16(static_cast<const char16_t*>(text));
}

// SQLite keeps the message of the latest failed call on the connection, so this has to run before
// another call replaces it. Without a connection, the general text for the code is used.
[[noreturn]] void ThrowError(sqlite3* database, int code) {
  throw CppSQLite3Exception(code, database ? FromSqliteText(sqlite3_errmsg16(database))
                                           : std::wstring(vx::FromUtf8(sqlite3_errstr(code))));
}

[[noreturn]] void ThrowLayerError(const wchar_t* text) {
  throw CppSQLite3Exception(CppSQLite3Exception::kLayerError, text);
}

// As the C library reads an int: leading white space, a sign, digits up to the first other character.
int ReadDecimal(std::wstring_view text) {
  size_t i = 0;
  while (i < text.size() && vx::IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

// ---- CppSQLite3Query ----

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* stmt, bool end, bool owns)
    : database(db), statement(stmt), atEnd(end), columnCount(stmt ? sqlite3_column_count(stmt) : 0),
      ownsStatement(owns) {}

// Taking the pointer out of other leaves it with nothing to finalize, so the statement is released
// once.
CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : database(other.database), statement(std::exchange(other.statement, nullptr)), atEnd(other.atEnd),
      columnCount(other.columnCount), ownsStatement(other.ownsStatement) {}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept {
  if (this != &other) {
    // The old statement's error is dropped because a noexcept function that lets an exception out
    // ends the program.
    try {
      Finalize();
    } catch (...) {
    }
    database = other.database;
    statement = std::exchange(other.statement, nullptr);
    atEnd = other.atEnd;
    columnCount = other.columnCount;
    ownsStatement = other.ownsStatement;
  }
  return *this;
}

CppSQLite3Query::~CppSQLite3Query() {
  try {
    Finalize();
  } catch (...) {
  }
}

// The comparison is exact, case included, and the first of several equally named columns wins. An
// empty name is refused like an unknown one.
int CppSQLite3Query::ColumnIndex(const std::wstring& name) const {
  if (statement == nullptr) ThrowLayerError(kNoStatement);
  if (!name.empty()) {
    const std::u16string wanted = vx::ToUtf16(name);
    for (int i = 0; i < columnCount; ++i) {
      const void* columnName = sqlite3_column_name16(statement, i);
      if (columnName != nullptr && wanted == static_cast<const char16_t*>(columnName)) return i;
    }
  }
  ThrowLayerError(L"Invalid field name requested");
}

int CppSQLite3Query::CheckedIndex(const std::wstring& name) const {
  int index = ColumnIndex(name);
  if (statement == nullptr) ThrowLayerError(kNoStatement);
  if (index < 0 || index >= columnCount) ThrowLayerError(L"Invalid field index requested");
  return index;
}

// Past the end there is no row to read, so every column counts as null there. The getters then
// return empty text, 0 or a null pointer for an empty result.
bool CppSQLite3Query::IsNull(int index) const {
  return atEnd || sqlite3_column_type(statement, index) == SQLITE_NULL;
}

std::wstring CppSQLite3Query::GetText(const std::wstring& name) const {
  int index = CheckedIndex(name);
  if (IsNull(index)) return {};
  // The text call comes first because it may convert the value to UTF-16; the byte count asked for
  // afterwards belongs to that converted form. Three UTF-16 units give 6 bytes, halved again to 3
  // below.
  const void* text = sqlite3_column_text16(statement, index);
  int bytes = sqlite3_column_bytes16(statement, index);
  if (text == nullptr) return {};
  // The column may hold U+0000; its byte count, not a terminator, says where it ends.
  return vx::FromUtf16(std::u16string_view(static_cast<const char16_t*>(text), static_cast<size_t>(bytes) / 2));
}

int CppSQLite3Query::GetInteger(const std::wstring& name) const {
  int index = CheckedIndex(name);
  if (IsNull(index)) return 0;
  return sqlite3_column_int(statement, index);
}

int64_t CppSQLite3Query::GetInteger64(const std::wstring& name) const {
  int index = CheckedIndex(name);
  if (IsNull(index)) return 0;
  return sqlite3_column_int64(statement, index);
}

// The returned memory belongs to SQLite and lasts until the statement is stepped, reset or
// finalized, or the column is read as another type. A blob of length zero also gives a null
// pointer, with count 0.
const unsigned char* CppSQLite3Query::GetBlob(const std::wstring& name, size_t& count) const {
  int index = CheckedIndex(name);
  count = 0;
  if (IsNull(index)) return nullptr;
  auto bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, index));
  count = static_cast<size_t>(sqlite3_column_bytes(statement, index));
  return bytes;
}

void CppSQLite3Query::Finalize() {
  if (statement == nullptr) return;
  // The pointer is cleared before anything can throw, so a second call, such as the destructor's,
  // does not finalize it twice. A borrowed statement is just let go, neither finalized nor reset.
  sqlite3_stmt* held = std::exchange(statement, nullptr);
  if (!ownsStatement) return;
  int rc = sqlite3_finalize(held);
  if (rc != SQLITE_OK) ThrowError(database, rc);
}

// ---- CppSQLite3Statement ----

CppSQLite3Statement::CppSQLite3Statement(sqlite3* db, sqlite3_stmt* stmt) : database(db), statement(stmt) {}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
    : database(other.database), statement(std::exchange(other.statement, nullptr)) {}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) noexcept {
  if (this != &other) {
    Finalize();
    database = other.database;
    statement = std::exchange(other.statement, nullptr);
  }
  return *this;
}

CppSQLite3Statement::~CppSQLite3Statement() { Finalize(); }

void CppSQLite3Statement::CheckStatement() const {
  if (statement == nullptr) ThrowLayerError(kNoStatement);
}

// Besides fetching the code, the reset leaves the statement ready for another attempt; its
// bindings are kept.
void CppSQLite3Statement::ThrowAfterReset() {
  // The step only says that it failed; the reset gives the precise code.
  int rc = sqlite3_reset(statement);
  ThrowError(database, rc);
}

void CppSQLite3Statement::BindText(int index, const std::wstring& text) {
  CheckStatement();
  // The text is cut at its first U+0000: "ab", a null and "cd" bind as two units, 4 bytes. Without
  // a null, find gives npos and substr keeps everything. SQLite has to copy the units, since they
  // are gone when this returns.
  const std::u16string units = vx::ToUtf16(std::wstring_view(text).substr(0, text.find(L'\0')));
  int rc = sqlite3_bind_text64(statement, index, reinterpret_cast<const char*>(units.data()),
                               units.size() * sizeof(char16_t), SQLITE_TRANSIENT, SQLITE_UTF16);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, L"Error binding string param");
}

void CppSQLite3Statement::BindInteger(int index, int64_t value) {
  CheckStatement();
  int rc = sqlite3_bind_int64(statement, index, value);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, L"Error binding int param");
}

void CppSQLite3Statement::BindBlob(int index, const void* bytes, size_t count) { BindBlob(index, bytes, count, true); }

// The bytes must stay in place and unchanged until the parameter is bound anew or the statement is
// finalized, because SQLite reads the caller's memory when the statement runs. This spares a
// second copy of a large blob.
void CppSQLite3Statement::BindBlobUncopied(int index, const void* bytes, size_t count) {
  BindBlob(index, bytes, count, false);
}

void CppSQLite3Statement::BindBlob(int index, const void* bytes, size_t count, bool copy) {
  CheckStatement();
  // The 64-bit call refuses an oversized blob (SQLITE_TOOBIG) instead of truncating its count.
  int rc = sqlite3_bind_blob64(statement, index, bytes, count, copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, L"Error binding blob param");
}

int CppSQLite3Statement::ExecuteUpdate() {
  if (database == nullptr) ThrowLayerError(kNotOpen);
  CheckStatement();
  if (sqlite3_step(statement) != SQLITE_DONE) ThrowAfterReset();
  // The count is taken before anything else runs on the connection. It covers the latest INSERT,
  // UPDATE or DELETE, so another kind of statement leaves the earlier number standing.
  int changed = sqlite3_changes(database);
  int rc = sqlite3_reset(statement);
  if (rc != SQLITE_OK) ThrowError(database, rc);
  return changed;
}

// The statement stays mid-run after this, holding its place in the result. Until Reset is called,
// SQLite refuses new bindings on it.
CppSQLite3Query CppSQLite3Statement::ExecuteQuery() {
  if (database == nullptr) ThrowLayerError(kNotOpen);
  CheckStatement();
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) ThrowAfterReset();
  return CppSQLite3Query(database, statement, rc == SQLITE_DONE, false);
}

void CppSQLite3Statement::Reset() {
  if (statement == nullptr) return;
  int rc = sqlite3_reset(statement);
  if (rc != SQLITE_OK) ThrowError(database, rc);
}

// The result is ignored: finalizing repeats the failure of the last step, which was thrown when it
// happened. That also lets the destructor and the move assignment call this without a guard.
void CppSQLite3Statement::Finalize() {
  if (statement != nullptr) sqlite3_finalize(std::exchange(statement, nullptr));
}


CppSQLite3Exception CppSQLite3Exception::NotOpen() { return CppSQLite3Exception(kLayerError, kNotOpen); }

// ---- CppSQLite3DB ----

CppSQLite3DB::~CppSQLite3DB() {
  try {
    Close();
  } catch (...) {
  }
}

void CppSQLite3DB::Open(const std::string& path, bool readOnly) {
  // A connection is never used by two threads at once, so SQLite need not lock around each call.
  sqlite3* opened = nullptr;
  const int mode = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.c_str(), &opened, mode | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and has to be closed.
    // The text is therefore copied out before the close.
    std::wstring text = opened ? FromSqliteText(sqlite3_errmsg16(opened)) : vx::FromUtf8(sqlite3_errstr(rc));
    sqlite3_close(opened);
    throw CppSQLite3Exception(rc, text);
  }
  handle = opened;
  // A timeout set before the file was opened takes effect here; one set later goes straight to the
  // open connection.
  sqlite3_busy_timeout(handle, busyTimeoutMs);
}

void CppSQLite3DB::SetBusyTimeout(int32_t milliseconds) {
  busyTimeoutMs = milliseconds;
  if (handle != nullptr) sqlite3_busy_timeout(handle, busyTimeoutMs);
}

// False also covers a closed connection and a file system layer that cannot answer, so true means
// SQLite positively found the file moved or deleted since it was opened.
bool CppSQLite3DB::HasMoved() const {
  int moved = 0;
  return handle != nullptr && sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved != 0;
}

int64_t CppSQLite3DB::LastInsertRowId() const { return handle != nullptr ? sqlite3_last_insert_rowid(handle) : 0; }

void CppSQLite3DB::ReleaseMemory() {
  if (handle != nullptr) sqlite3_db_release_memory(handle);
}

void CppSQLite3DB::Close() {
  if (handle == nullptr) return;
  // SQLite refuses with SQLITE_BUSY while statements are unfinalized. The handle is kept in that
  // case, so the connection stays usable and can be closed again later.
  int rc = sqlite3_close(handle);
  if (rc != SQLITE_OK) ThrowError(handle, rc);
  handle = nullptr;
}

void CppSQLite3DB::CheckOpen() const {
  if (handle == nullptr) ThrowLayerError(kNotOpen);
}

// The caller owns the result and has to finalize it. Just the first statement in the text is
// compiled; whatever follows it is ignored.
sqlite3_stmt* CppSQLite3DB::Prepare(const std::wstring& sql) {
  CheckOpen();
  const std::u16string units = vx::ToUtf16(sql);
  sqlite3_stmt* statement = nullptr;
  // With this older prepare call, a step does not prepare the statement again after a schema
  // change, and often reports a plain SQLITE_ERROR. The precise code comes from the later reset or
  // finalize, which is why the callers look there.
  int rc = sqlite3_prepare16(handle, units.c_str(), -1, &statement, nullptr);
  if (rc != SQLITE_OK) ThrowError(handle, rc);
  return statement;
}

CppSQLite3Statement CppSQLite3DB::CreateStatement(const std::wstring& sql) {
  CheckOpen();
  return CppSQLite3Statement(handle, Prepare(sql));
}

// Returns SQLite's result code, not a number of changed rows. One step is taken, so a statement
// that yields rows is accepted and its first row dropped.
int CppSQLite3DB::ExecuteDML(const std::wstring& sql) {
  CheckOpen();
  for (int attempt = 0;; ++attempt) {
    sqlite3_stmt* statement = Prepare(sql);
    int stepped = sqlite3_step(statement);
    int finalized = sqlite3_finalize(statement);
    // The statement was compiled against the old schema, so it is prepared afresh. With attempt
    // counted from 0, the SQL runs at most 51 times before the error is thrown.
    if (finalized == SQLITE_SCHEMA && attempt < kSchemaRetries) continue;
    // Busy, full, read-only and every other outcome but done or row are failures too.
    if (stepped != SQLITE_DONE && stepped != SQLITE_ROW) ThrowError(handle, stepped);
    return finalized;
  }
}

CppSQLite3Query CppSQLite3DB::ExecuteQuery(const std::wstring& sql) {
  CheckOpen();
  for (int attempt = 0;; ++attempt) {
    sqlite3_stmt* statement = Prepare(sql);
    int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_DONE || stepped == SQLITE_ROW) {
      // Ownership passes to the query, which finalizes the statement when it is destroyed; on the
      // failing path below it is finalized here instead.
      return CppSQLite3Query(handle, statement, stepped == SQLITE_DONE, true);
    }
    int finalized = sqlite3_finalize(statement);
    if (finalized == SQLITE_SCHEMA && attempt < kSchemaRetries) continue;
    ThrowError(handle, finalized);
  }
}

// The first column of the first row is read as text and then parsed, so a value of 12.7 gives 12.
// An empty result or a NULL throws rather than passing for 0.
int CppSQLite3DB::QueryInteger(const std::wstring& sql) {
  CppSQLite3Query query = ExecuteQuery(sql);
  if (query.statement == nullptr) ThrowLayerError(kNoStatement);
  if (query.atEnd || query.columnCount < 1) ThrowLayerError(L"Invalid scalar query");
  const void* text = sqlite3_column_text16(query.statement, 0);
  if (text == nullptr) ThrowLayerError(L"Invalid scalar query");
  return ReadDecimal(FromSqliteText(text));
}
