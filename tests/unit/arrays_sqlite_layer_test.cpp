// The database access layer: its exception texts, its checks before SQLite is reached, and the
// failures that must not pass as success.
#include <gtest/gtest.h>

#include <functional>

#include "arrays/cppsqlite3.h"
#include "arrays_fixture.h"
#include "engine/text.h"

namespace vx::test {
namespace {

// Runs the database layer against a real SQLite file, so error codes and texts come from SQLite
// itself wherever the layer does not refuse a call first. Each fixture test starts with a new
// folder, an open db and an empty table T, fills it through ExecuteDML or a bound statement, and
// reads it back through query objects. Failures go through ExpectLayerError, which takes the call
// as a lambda and compares both code and full message. The tests on closed or default-made objects
// need no file and do without the fixture.
class ArraysSqliteLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshFolder("layer");
    // The folder must exist before the open: SQLite creates a missing database file but not a
    // missing directory.
    std::filesystem::create_directories(folder);
    db.Open((folder / "t.db").string());
    db.ExecuteDML(L"CREATE TABLE T(NAME TEXT, N INTEGER, B BLOB);");
  }
  void TearDown() override {
    // Close comes before the removal because some platforms refuse to delete an open file.
    // Statements and queries local to a test are already destroyed, since gtest calls TearDown
    // after the test body returns.
    db.Close();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  CppSQLite3DB db;
};

// A call that returns normally is recorded as a failure and the test goes on. An exception of
// another type is not caught here; it reaches gtest, which fails the test.
void ExpectLayerError(const std::function<void()>& operation, int code, const std::wstring& message) {
  try {
    operation();
    ADD_FAILURE() << "no exception, expected " << ToUtf8(message);
  } catch (const CppSQLite3Exception& e) {
    EXPECT_EQ(e.ErrorCode(), code);
    EXPECT_EQ(e.ErrorMessage(), message);
  }
}

TEST(ArraysSqliteException, MessagesNameTheirCode) {
  struct Case {
    int code;
    const wchar_t* text;
    const wchar_t* message;
  } cases[] = {
      {1000, L"Database not open", L"CPPSQLITE_ERROR[1000]: Database not open"},
      {5, L"database is locked", L"SQLITE_BUSY[5]: database is locked"},
      {0, L"", L"SQLITE_OK[0]: "},
      {25, L"x", L"SQLITE_RANGE[25]: x"},
      {26, L"x", L"UNKNOWN_ERROR[26]: x"},
      {100, L"", L"SQLITE_ROW[100]: "},
      {101, L"", L"SQLITE_DONE[101]: "},
      {266, L"x", L"UNKNOWN_ERROR[266]: x"},  // extended codes have no name of their own
  };
  // The checks read the copy, so code and text must both survive copying. The codes sit at the
  // edges of the named ranges: 25 has a name and 26 has none, while 100 and 101 are named again.
  for (const auto& c : cases) {
    CppSQLite3Exception e(c.code, c.text);
    CppSQLite3Exception copy = e;
    EXPECT_EQ(copy.ErrorMessage(), c.message);
    EXPECT_EQ(copy.ErrorCode(), c.code);
  }
}

TEST(ArraysSqliteClosed, EveryOperationFailsBeforeSqliteIsCalled) {
  CppSQLite3DB closed;
  const std::wstring notOpen = L"CPPSQLITE_ERROR[1000]: Database not open";
  ExpectLayerError([&] { closed.ExecuteDML(L"SELECT 1"); }, 1000, notOpen);
  ExpectLayerError([&] { closed.ExecuteQuery(L"SELECT 1"); }, 1000, notOpen);
  ExpectLayerError([&] { closed.QueryInteger(L"SELECT 1"); }, 1000, notOpen);
  ExpectLayerError([&] { closed.CreateStatement(L"SELECT 1"); }, 1000, notOpen);
  ExpectLayerError([&] { closed.Prepare(L"SELECT 1"); }, 1000, notOpen);
  // A default-made statement fails in two ways: executing it reports the missing database, binding
  // to it reports the missing virtual machine.
  CppSQLite3Statement none;
  ExpectLayerError([&] { none.ExecuteUpdate(); }, 1000, notOpen);
  ExpectLayerError([&] { none.BindText(1, L"x"); }, 1000, L"CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
  CppSQLite3Query empty;
  ExpectLayerError([&] { empty.GetText(L"X"); }, 1000, L"CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
  EXPECT_NO_THROW(closed.Close());
}

TEST_F(ArraysSqliteLayer, QueryIntegerReadsTheFirstColumnOrRefuses) {
  db.ExecuteDML(L"INSERT INTO T VALUES ('a', 7, NULL), ('b', NULL, NULL);");
  EXPECT_EQ(db.QueryInteger(L"SELECT COUNT(*) FROM T"), 2);
  // Text is converted from its front: the blank is skipped, the sign and digits are read, and
  // reading stops at 'a', giving -12. Text without digits gives 0 and is no error.
  EXPECT_EQ(db.QueryInteger(L"SELECT ' -12abc'"), -12);
  EXPECT_EQ(db.QueryInteger(L"SELECT 'x'"), 0);
  const std::wstring invalid = L"CPPSQLITE_ERROR[1000]: Invalid scalar query";
  // No row at all and a row whose value is NULL are refused alike, so a caller cannot mistake
  // either for a real 0.
  ExpectLayerError([&] { db.QueryInteger(L"SELECT N FROM T WHERE NAME='none'"); }, 1000, invalid);
  ExpectLayerError([&] { db.QueryInteger(L"SELECT N FROM T WHERE NAME='b'"); }, 1000, invalid);
}

TEST_F(ArraysSqliteLayer, ColumnsAreReadByNameAndAnEmptyQueryReadsNull) {
  db.ExecuteDML(L"INSERT INTO T VALUES ('\u00e9\U0001F600', 3, x'0001ff');");
  CppSQLite3Query row = db.ExecuteQuery(L"SELECT NAME, N, B FROM T");
  EXPECT_EQ(row.GetText(L"NAME"), L"\u00e9\U0001F600");
  EXPECT_EQ(row.GetInteger(L"N"), 3);
  size_t count = 0;
  // The blob starts with a zero byte, so its length can come only from count, not from a
  // terminator.
  const unsigned char* bytes = row.GetBlob(L"B", count);
  // An assertion that stops the test, because the next line reads the third byte.
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(bytes[2], 0xff);
  // Column names are matched with their case: NAME exists, name does not.
  ExpectLayerError([&] { row.GetText(L"name"); }, 1000, L"CPPSQLITE_ERROR[1000]: Invalid field name requested");
  ExpectLayerError([&] { row.GetText(L""); }, 1000, L"CPPSQLITE_ERROR[1000]: Invalid field name requested");

  // A query without rows still answers reads of its columns, with empty text and 0, unlike the
  // default-made query above, which throws.
  CppSQLite3Query none = db.ExecuteQuery(L"SELECT NAME, N FROM T WHERE N=99");
  EXPECT_TRUE(none.Eof());
  EXPECT_EQ(none.GetText(L"NAME"), L"");
  EXPECT_EQ(none.GetInteger(L"N"), 0);
}

TEST_F(ArraysSqliteLayer, BoundTextEndsAtItsFirstNul) {
  CppSQLite3Statement insert = db.CreateStatement(L"INSERT INTO T(NAME, N) VALUES (?, ?);");
  // The explicit length is needed: built from the pointer alone, the string would already end at
  // the NUL and the binding would have nothing to cut.
  insert.BindText(1, std::wstring(L"ab\0cd", 5));
  insert.BindInteger(2, 1);
  EXPECT_EQ(insert.ExecuteUpdate(), 1);
  // SQLite refuses to bind to a statement that was stepped and not reset. The reset comes first so
  // that the last check meets the range error for parameter 3 of 2.
  insert.Reset();
  EXPECT_EQ(db.ExecuteQuery(L"SELECT NAME FROM T").GetText(L"NAME"), L"ab");
  ExpectLayerError([&] { insert.BindInteger(3, 1); }, 25, L"SQLITE_RANGE[25]: Error binding int param");
}

TEST_F(ArraysSqliteLayer, FailedStatementsAreReportedWithTheirCode) {
  ExpectLayerError([&] { db.ExecuteDML(L"INSERT INTO MISSING VALUES (1);"); }, 1,
                   L"SQLITE_ERROR[1]: no such table: MISSING");
  db.ExecuteDML(L"CREATE UNIQUE INDEX U ON T(NAME);");
  db.ExecuteDML(L"INSERT INTO T(NAME) VALUES ('a');");
  // The statement compiles without trouble; the duplicate is found only when it runs. The reported
  // code is the primary 19, not SQLite's extended code for unique constraints.
  CppSQLite3Statement again = db.CreateStatement(L"INSERT INTO T(NAME) VALUES ('a');");
  ExpectLayerError([&] { again.ExecuteUpdate(); }, 19, L"SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: T.NAME");
}

TEST_F(ArraysSqliteLayer, ExecuteDmlReportsABusyDatabase) {
  CppSQLite3DB other;
  // The timeout is set before the open and must still hold afterwards. It is short because both
  // locked calls below wait it out.
  other.SetBusyTimeout(20);
  other.Open((folder / "t.db").string());
  // IMMEDIATE takes the write lock at once, without any row having to be written.
  db.ExecuteDML(L"BEGIN IMMEDIATE;");
  ExpectLayerError([&] { other.ExecuteDML(L"INSERT INTO T(NAME) VALUES ('b');"); }, 5,
                   L"SQLITE_BUSY[5]: database is locked");
  ExpectLayerError([&] { other.ExecuteDML(L"BEGIN IMMEDIATE;"); }, 5, L"SQLITE_BUSY[5]: database is locked");
  db.ExecuteDML(L"ROLLBACK;");
  // The insert that failed before now passes, so a busy error leaves the second connection usable.
  EXPECT_NO_THROW(other.ExecuteDML(L"INSERT INTO T(NAME) VALUES ('b');"));
}

}  // namespace
}  // namespace vx::test
