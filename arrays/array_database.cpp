#include "arrays/array_database.h"

#include "arrays/cppsqlite3.h"

CArrayDatabase arrayDatabase;

CArrayDatabase::CArrayDatabase() = default;
CArrayDatabase::~CArrayDatabase() = default;
bool CArrayDatabase::DbSaveArray(const std::wstring&, const VornArrayPtr&) {
  throw CppSQLite3Exception(CppSQLite3Exception::kLayerError, L"Database not open");
}
bool CArrayDatabase::DbLoadArray(const std::wstring&, const VornArrayPtr&) {
  throw CppSQLite3Exception(CppSQLite3Exception::kLayerError, L"Database not open");
}
void CArrayDatabase::DbEvictLeastRecentlyUsed() {}
bool CArrayDatabase::DbPutSetting(const std::wstring&, const std::wstring&) { return false; }
bool CArrayDatabase::DbGetSetting(const std::wstring&, std::wstring&) { return false; }
