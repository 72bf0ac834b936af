/*
 * Turns a numeric result code into the text that the layer's exceptions carry. The constructor
 * looks up the code's name and puts it, with the number, before the caller's text: code 5 with "x"
 * gives "SQLITE_BUSY[5]: x". The lookup returns string literals, so its pointers need no freeing.
 */
#include <sqlite3.h>

#include "arrays/cppsqlite3.h"

CppSQLite3Exception::CppSQLite3Exception(int c, const std::wstring& text)
    : code(c), message(std::wstring(ErrorCodeName(c)) + L"[" + std::to_wstring(c) + L"]: " + text) {}

const wchar_t* CppSQLite3Exception::ErrorCodeName(int c) {
  // The whole value is compared, so an extended result code is not reduced to its primary one: 517
  // (SQLITE_BUSY_SNAPSHOT) takes the default.
  switch (c) {
    case SQLITE_OK: return L"SQLITE_OK";
    case SQLITE_ERROR: return L"SQLITE_ERROR";
    case SQLITE_INTERNAL: return L"SQLITE_INTERNAL";
    case SQLITE_PERM: return L"SQLITE_PERM";
    case SQLITE_ABORT: return L"SQLITE_ABORT";
    case SQLITE_BUSY: return L"SQLITE_BUSY";
    case SQLITE_LOCKED: return L"SQLITE_LOCKED";
    case SQLITE_NOMEM: return L"SQLITE_NOMEM";
    case SQLITE_READONLY: return L"SQLITE_READONLY";
    case SQLITE_INTERRUPT: return L"SQLITE_INTERRUPT";
    case SQLITE_IOERR: return L"SQLITE_IOERR";
    case SQLITE_CORRUPT: return L"SQLITE_CORRUPT";
    case SQLITE_NOTFOUND: return L"SQLITE_NOTFOUND";
    case SQLITE_FULL: return L"SQLITE_FULL";
    case SQLITE_CANTOPEN: return L"SQLITE_CANTOPEN";
    case SQLITE_PROTOCOL: return L"SQLITE_PROTOCOL";
    case SQLITE_EMPTY: return L"SQLITE_EMPTY";
    case SQLITE_SCHEMA: return L"SQLITE_SCHEMA";
    case SQLITE_TOOBIG: return L"SQLITE_TOOBIG";
    case SQLITE_CONSTRAINT: return L"SQLITE_CONSTRAINT";
    case SQLITE_MISMATCH: return L"SQLITE_MISMATCH";
    case SQLITE_MISUSE: return L"SQLITE_MISUSE";
    case SQLITE_NOLFS: return L"SQLITE_NOLFS";
    case SQLITE_AUTH: return L"SQLITE_AUTH";
    case SQLITE_FORMAT: return L"SQLITE_FORMAT";
    case SQLITE_RANGE: return L"SQLITE_RANGE";
    case SQLITE_ROW: return L"SQLITE_ROW";
    case SQLITE_DONE: return L"SQLITE_DONE";
    case kLayerError: return L"CPPSQLITE_ERROR";
    // Must not be null, since the constructor builds a std::wstring from the result.
    default: return L"UNKNOWN_ERROR";
  }
}
