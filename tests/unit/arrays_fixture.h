#pragma once
// A fresh data home per test, with the global array database opened in it, and ways to look at
// and shape the stored rows directly.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "arrays/array_database.h"

namespace vx::test {

inline std::filesystem::path FreshFolder(const std::string& tag) {
  static std::atomic<int> counter{0};
  // XDG_DATA_HOME is the test program's private folder (see test_data_home.cpp).
  auto folder = std::filesystem::path(std::getenv("XDG_DATA_HOME")) /
                (tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  return folder;
}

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
    ASSERT_TRUE(arrayDatabase.OpenAt(home));
  }
  void TearDown() override {
    arrayDatabase.OpenAt(DefaultDataHome());
    std::filesystem::remove_all(home);
  }

  CppSQLite3DB& Db() { return arrayDatabase.db; }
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
  int filled = 0;
};

}  // namespace vx::test
