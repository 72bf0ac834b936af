#pragma once
// A fresh data home per test, with a store whose database lives in it, and ways to look at and
// shape the stored rows directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arrays/array_store.h"
#include "test_folders.h"

namespace vx::test {

inline VornArrayPtr MakeOneDim(std::vector<std::wstring> items) {
  auto a = std::make_shared<CVornArray>();
  a->dimension = kOneDim;
  a->items = std::move(items);
  return a;
}

class ArrayDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = FreshFolder("db");
    store = std::make_unique<CArrayStore>(home);
    ASSERT_TRUE(Database().IsOpen());
  }
  void TearDown() override {
    store.reset();
    std::filesystem::remove_all(home);
  }

  CArrayStore& Store() { return *store; }
  CArrayDatabase& Database() { return store->Database(); }
  CppSQLite3DB& Db() { return Database().db; }
  std::filesystem::path File() const { return home / "Vastrode" / "Vastrode.db"; }
  int Count(const std::wstring& where = L"1") {
    return Db().QueryInteger(L"SELECT COUNT(*) FROM VORN_ARRAY WHERE " + where);
  }
  bool Stored(const std::wstring& name) {
    CppSQLite3Statement s = Db().CreateStatement(L"SELECT COUNT(*) AS N FROM VORN_ARRAY WHERE NAME=?;");
    s.BindText(1, name);
    return s.ExecuteQuery().GetInteger(L"N") == 1;
  }
  std::wstring Column(const std::wstring& name, const std::wstring& column) {
    CppSQLite3Statement s = Db().CreateStatement(L"SELECT " + column + L" AS C FROM VORN_ARRAY WHERE NAME=?;");
    s.BindText(1, name);
    return s.ExecuteQuery().GetText(L"C");
  }
  // Rows named <prefix>0, <prefix>1, ... with last-used dates one second apart in 2020 (oldest
  // first), written in one transaction so that a thousand of them take no time.
  void Fill(const std::wstring& prefix, int count, int dontAutoDelete = 0) {
    Db().ExecuteDML(L"BEGIN;");
    CppSQLite3Statement s = Db().CreateStatement(
        L"INSERT INTO VORN_ARRAY(NAME, DONT_AUTO_DELETE, LAST_USED_DATE) VALUES (?, ?, "
        L"strftime('%Y-%m-%d %H:%M:%f', '2020-01-01', ? || ' seconds'));");
    for (int i = 0; i < count; ++i) {
      s.BindText(1, prefix + std::to_wstring(i));
      s.BindInteger(2, dontAutoDelete);
      s.BindText(3, std::to_wstring(filled++));
      s.ExecuteUpdate();
      s.Reset();
    }
    Db().ExecuteDML(L"COMMIT;");
  }

  std::filesystem::path home;
  std::unique_ptr<CArrayStore> store;
  int filled = 0;
};

}  // namespace vx::test
