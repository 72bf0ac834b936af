// The array database: its file and schema, saving with eviction, loading, settings, and what a
// closed, busy or failing database does.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "arrays/command_processor.h"
#include "arrays/stored_form.h"
#include "arrays_fixture.h"
#include "engine/text.h"

namespace vx::test {
namespace {

using ArraysDatabase = ArrayDatabaseTest;

// The fixture has already opened a store on an empty home before the body runs, so the test only
// inspects what that first start left behind.
TEST_F(ArraysDatabase, FirstStartMakesTheFolderAndTheWholeSchema) {
  EXPECT_TRUE(std::filesystem::is_regular_file(home / "Vastrode" / "Vastrode.db"));
  auto perms = std::filesystem::status(home / "Vastrode").permissions();
  // The mask drops special bits such as setgid. What remains must be exactly rwx for the owner and
  // nothing for group or others.
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
  for (const wchar_t* name : {L"VORN_ARRAY", L"VORN_SETTING", L"ID_INDX", L"NAME_INDX", L"LAST_USED_INDX"}) {
    // Tables and indexes share sqlite_master, so one query serves both kinds of name.
    EXPECT_EQ(Db().QueryInteger(std::wstring(L"SELECT COUNT(*) FROM sqlite_master WHERE name='") + name + L"'"), 1)
        << ToUtf8(name);
  }
  EXPECT_EQ(Db().QueryInteger(L"PRAGMA page_size;"), 16384);
  EXPECT_EQ(Db().QueryInteger(L"PRAGMA auto_vacuum;"), 0);
}

TEST_F(ArraysDatabase, AnEmptyFileLeftByAnUnfinishedFirstStartGetsTheSchema) {
  Database().Close();
  std::filesystem::path file = File();
  std::filesystem::remove(file);
  std::ofstream(file).close();  // zero bytes, as a crash before the first commit leaves it
  // The file exists here but holds no tables, so Open has to go by the schema and not by the
  // presence of the file. The save and load below work only if the tables were made.
  ASSERT_TRUE(Database().Open(home));
  EXPECT_TRUE(Database().DbSaveArray(L"a", MakeOneDim({L"x"})));
  auto back = std::make_shared<CVornArray>();
  EXPECT_TRUE(Database().DbLoadArray(L"a", back));
  EXPECT_EQ(back->items, std::vector<std::wstring>{L"x"});
}

TEST_F(ArraysDatabase, ArraysSurviveARestartOfTheStore) {
  store.reset();
  {
    CArrayStore saving(home);
    CCommandProcessor processor(saving);
    auto table = std::make_shared<CVornArray>();
    table->dimension = kTwoDim;
    // A surrogate-range character, a row without cells and a row with one empty cell must all come
    // back distinct. The last two are easily merged by a careless stored form.
    table->rows = {{L"a", L"\U0001F600"}, {}, {L""}};
    processor.SaveArray(L"table", table);
    processor.SaveArray(L"list", MakeOneDim({L"1", L"2"}));
  }  // closing the store writes what it was given
  const auto size = std::filesystem::file_size(File());
  store = std::make_unique<CArrayStore>(home);
  // Reopening a complete database must not rebuild or grow it, so the size taken after the closing
  // store finished still holds.
  EXPECT_EQ(std::filesystem::file_size(File()), size);

  CCommandProcessor processor(Store());
  ArrayMap arrays;
  uint64_t length = 0;
  ASSERT_TRUE(processor.FindArray(L"table", arrays, length));
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(arrays[L"table"]->rows, (std::vector<std::vector<std::wstring>>{{L"a", L"\U0001F600"}, {}, {L""}}));
  length = 0;
  ASSERT_TRUE(processor.FindArray(L"list", arrays, length));
  EXPECT_EQ(length, 2u);
  // LENGTH records the size of the stored form, not the two items that FindArray reports as the
  // length.
  EXPECT_EQ(Column(L"list", L"LENGTH"), std::to_wstring(WriteStoredForm(*arrays[L"list"]).size()));
}

// A save first trims the evictable rows to 1000 and then inserts, so 1001 can remain. With 1005
// rows and a new name, a0 to a4 go, 1000 stay and the insert makes 1001; the separate eviction
// call then brings it back to 1000. Saving the stored a500 among 1001 rows replaces one row, so
// nothing else has to go.
TEST_F(ArraysDatabase, EvictionKeepsAtMost1001EvictableArrays) {
  struct Case {
    const char* what;
    int evictable, pinned;
    std::wstring saved;
    int afterSave;                  // evictable rows after the save
    std::vector<std::wstring> gone;  // after the save
    int afterEviction;
  } cases[] = {
      {"1000 + new", 1000, 0, L"new", 1001, {}, 1000},
      {"1001 + new", 1001, 0, L"new", 1001, {L"a0"}, 1000},
      {"1005 + new", 1005, 0, L"new", 1001, {L"a0", L"a1", L"a2", L"a3", L"a4"}, 1000},
      {"1001 + stored name", 1001, 0, L"a500", 1001, {}, 1000},
      {"pinned rows are not counted", 1000, 5, L"new", 1001, {}, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own empty database, so the fixture is torn down and set up by hand. The
    // counter behind the dates in Fill is not reset, but it only rises, so a0 is still the oldest
    // evictable row in each case.
    TearDown();
    SetUp();
    // Pinned rows go in first and so get the oldest dates. If eviction looked at the date alone,
    // they would be the first to disappear.
    Fill(L"p", c.pinned, 1);
    Fill(L"a", c.evictable);
    EXPECT_TRUE(Database().DbSaveArray(c.saved, MakeOneDim({L"v"})));
    EXPECT_EQ(Count(L"DONT_AUTO_DELETE!=1"), c.afterSave);
    for (const auto& name : c.gone) EXPECT_FALSE(Stored(name)) << ToUtf8(name);
    EXPECT_TRUE(Stored(c.saved));
    EXPECT_EQ(Count(L"DONT_AUTO_DELETE=1"), c.pinned);
    Database().DbEvictLeastRecentlyUsed();
    EXPECT_EQ(Count(L"DONT_AUTO_DELETE!=1"), c.afterEviction);
    EXPECT_EQ(Count(L"DONT_AUTO_DELETE=1"), c.pinned);
  }
}

TEST_F(ArraysDatabase, EvictionDoesNothingAwayFromTheLimit) {
  Fill(L"a", 1000);
  Database().DbEvictLeastRecentlyUsed();
  EXPECT_EQ(Count(), 1000);
  Fill(L"b", 2);
  // The direct call removes a row at 1001 but leaves 1002 alone. Trimming a larger excess is the
  // work of the save, as the case with 1005 rows above shows.
  Database().DbEvictLeastRecentlyUsed();
  EXPECT_EQ(Count(), 1002);
}

TEST_F(ArraysDatabase, ALoadedArrayIsNotTheNextEvicted) {
  Fill(L"a", 1000);
  ASSERT_TRUE(Database().DbSaveArray(L"a0", MakeOneDim({L"kept"})));  // replaces a0, now newest
  // This date is older than the 2020 dates from Fill, so a0 would be evicted next if the load did
  // not renew it.
  Db().ExecuteDML(L"UPDATE VORN_ARRAY SET LAST_USED_DATE='2019-01-01 00:00:00.000' WHERE NAME='a0';");
  auto loaded = std::make_shared<CVornArray>();
  ASSERT_TRUE(Database().DbLoadArray(L"a0", loaded));
  // The dates are text with the year first, so comparing strings compares times. Anything above
  // "2021" can only have been written by the load.
  EXPECT_GT(Column(L"a0", L"LAST_USED_DATE"), L"2021");
  ASSERT_TRUE(Database().DbSaveArray(L"new", MakeOneDim({})));
  EXPECT_EQ(Count(), 1001);
  // The save found 1000 evictable rows and removed none, which leaves 1001. This call takes the
  // oldest one, now a1.
  Database().DbEvictLeastRecentlyUsed();
  EXPECT_TRUE(Stored(L"a0"));
  EXPECT_FALSE(Stored(L"a1"));
  EXPECT_EQ(Count(), 1000);
}

TEST_F(ArraysDatabase, SavingAStoredNameReplacesItsRow) {
  ASSERT_TRUE(Database().DbSaveArray(L"n", MakeOneDim({L"old"})));
  const std::wstring oldId = Column(L"n", L"ID");
  Fill(L"p", 1, 1);
  ASSERT_TRUE(Database().DbSaveArray(L"p0", MakeOneDim({L"unpinned"})));
  ASSERT_TRUE(Database().DbSaveArray(L"n", MakeOneDim({L"new"})));
  // A new ID shows that the old row is deleted and another inserted, not updated in place.
  // Whatever the old row held beyond the array is therefore lost, including the pin on p0 and the
  // creation date.
  EXPECT_NE(Column(L"n", L"ID"), oldId);
  EXPECT_EQ(Column(L"p0", L"DONT_AUTO_DELETE"), L"0");
  EXPECT_EQ(Count(), 2);
  auto back = std::make_shared<CVornArray>();
  ASSERT_TRUE(Database().DbLoadArray(L"n", back));
  EXPECT_EQ(back->items, std::vector<std::wstring>{L"new"});
  EXPECT_EQ(Column(L"n", L"CREATE_DATE"), Column(L"n", L"CHANGE_DATE"));
}

TEST_F(ArraysDatabase, NamesAreDataNeverSql) {
  const std::wstring name = L"x'; DROP TABLE VORN_ARRAY; --";
  ASSERT_TRUE(Database().DbSaveArray(name, MakeOneDim({L"v"})));
  auto back = std::make_shared<CVornArray>();
  EXPECT_TRUE(Database().DbLoadArray(name, back));
  // Only the case of the first letter differs, so names must be matched case-sensitively.
  EXPECT_FALSE(Database().DbLoadArray(L"X'; DROP TABLE VORN_ARRAY; --", std::make_shared<CVornArray>()));
  EXPECT_TRUE(Database().DbPutSetting(name, name));
  std::wstring value;
  EXPECT_TRUE(Database().DbGetSetting(name, value));
  EXPECT_EQ(value, name);
}

TEST_F(ArraysDatabase, AFailedInsertKeepsTheOldArrayAndEvictsNothing) {
  Fill(L"a", 1000);
  // This is the 1001st evictable row, so saving another new name has to evict a0 before its
  // insert.
  ASSERT_TRUE(Database().DbSaveArray(L"n", MakeOneDim({L"old"})));
  // RAISE(ABORT) undoes only the failing insert. Deletions made earlier in the same transaction
  // stay unless the save rolls back, which is what the checks on the count, a0 and the old content
  // of n depend on.
  Db().ExecuteDML(L"CREATE TRIGGER refuse BEFORE INSERT ON VORN_ARRAY BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  EXPECT_THROW(Database().DbSaveArray(L"n", MakeOneDim({L"new"})), CppSQLite3Exception);
  EXPECT_THROW(Database().DbSaveArray(L"other", MakeOneDim({L"new"})), CppSQLite3Exception);
  EXPECT_EQ(Count(), 1001);
  EXPECT_TRUE(Stored(L"a0"));
  auto back = std::make_shared<CVornArray>();
  ASSERT_TRUE(Database().DbLoadArray(L"n", back));
  EXPECT_EQ(back->items, std::vector<std::wstring>{L"old"});
}

TEST_F(ArraysDatabase, ABusyDatabaseFailsTheSaveAndKeepsTheOldArray) {
  ASSERT_TRUE(Database().DbSaveArray(L"n", MakeOneDim({L"old"})));
  CppSQLite3DB other;
  other.Open(File().string());
  // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so writes from the
  // other connection find the database busy.
  other.ExecuteDML(L"BEGIN IMMEDIATE;");
  // A short wait lets the save give up quickly instead of holding up the test.
  Database().SetWait(std::chrono::milliseconds(50));
  try {
    Database().DbSaveArray(L"n", MakeOneDim({L"new"}));
    ADD_FAILURE() << "the save went through a locked database";
  } catch (const CppSQLite3Exception& e) {
    EXPECT_EQ(e.ErrorCode(), 5);
    EXPECT_EQ(e.ErrorMessage(), L"SQLITE_BUSY[5]: database is locked");
  }
  // Under the same lock a setting reports failure by its result, whereas a save throws.
  EXPECT_FALSE(Database().DbPutSetting(L"tabWidth", L"4"));
  // The lock has to go before the load, because loading also writes the last-used date.
  other.ExecuteDML(L"ROLLBACK;");
  auto back = std::make_shared<CVornArray>();
  ASSERT_TRUE(Database().DbLoadArray(L"n", back));
  EXPECT_EQ(back->items, std::vector<std::wstring>{L"old"});
}

TEST_F(ArraysDatabase, AnUnreadableArrayFailsTheLoadAndKeepsItsRow) {
  ASSERT_TRUE(Database().DbSaveArray(L"n", MakeOneDim({L"v"})));
  // On a blob, substr counts bytes, so this cuts the stored form short. The odd date is a marker
  // that any later write by the load would replace.
  Db().ExecuteDML(L"UPDATE VORN_ARRAY SET DATA=substr(DATA, 1, 92), LAST_USED_DATE='2020' WHERE NAME='n';");
  auto array = std::make_shared<CVornArray>();
  try {
    Database().DbLoadArray(L"n", array);
    ADD_FAILURE() << "a cut blob was read";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Arrays under different architecture systems cannot be used interchangeably, or the array(s) may be "
                 "broken!");
  }
  // A failed load leaves both the caller's array and the row's date as they were.
  EXPECT_TRUE(array->items.empty());
  EXPECT_EQ(Column(L"n", L"LAST_USED_DATE"), L"2020");
  Db().ExecuteDML(L"UPDATE VORN_ARRAY SET DATA=NULL WHERE NAME='n';");
  EXPECT_THROW(Database().DbLoadArray(L"n", array), std::runtime_error);
}

TEST_F(ArraysDatabase, SettingsRoundTrip) {
  std::wstring value = L"before";
  EXPECT_TRUE(Database().DbGetSetting(L"tabWidth", value));
  // An unknown setting counts as success and clears the value. A closed database, by contrast,
  // returns false and leaves the value alone.
  EXPECT_EQ(value, L"");
  EXPECT_TRUE(Database().DbPutSetting(L"tabWidth", L"4"));
  EXPECT_TRUE(Database().DbPutSetting(L"tabWidth", L" 8x"));
  EXPECT_TRUE(Database().DbGetSetting(L"tabWidth", value));
  EXPECT_EQ(value, L" 8x");
  // The second put replaced the first, so there is one row for the name.
  EXPECT_EQ(Db().QueryInteger(L"SELECT COUNT(*) FROM VORN_SETTING"), 1);
}

// Loads and saves throw when the database is closed, eviction returns quietly, and settings return
// false. Callers have to handle all three ways.
TEST_F(ArraysDatabase, AClosedDatabaseFailsAsTheLayerSays) {
  Database().Close();
  CArrayDatabase& database = Database();
  for (const std::function<void()>& operation :
       {std::function<void()>([&] { database.DbLoadArray(L"a", std::make_shared<CVornArray>()); }),
        std::function<void()>([&] { database.DbSaveArray(L"a", MakeOneDim({})); })}) {
    try {
      operation();
      ADD_FAILURE() << "no exception";
    } catch (const CppSQLite3Exception& e) {
      EXPECT_EQ(e.ErrorCode(), 1000);
      EXPECT_EQ(e.ErrorMessage(), L"CPPSQLITE_ERROR[1000]: Database not open");
    }
  }
  EXPECT_NO_THROW(Database().DbEvictLeastRecentlyUsed());
  std::wstring value = L"kept";
  EXPECT_FALSE(Database().DbGetSetting(L"tabWidth", value));
  EXPECT_EQ(value, L"kept");
  EXPECT_FALSE(Database().DbPutSetting(L"tabWidth", L"4"));
}

TEST(ArraysDataFolder, IsMadeWithItsParentsOrNotAtAll) {
  auto base = FreshFolder("home");
  EXPECT_EQ(GetDataFolder(base / "a" / "b"), base / "a" / "b" / "Vastrode");
  EXPECT_TRUE(std::filesystem::is_directory(base / "a" / "b" / "Vastrode"));
  std::ofstream(base / "file").close();
  // A plain file stands where a parent folder is needed, so no folder can be made. The empty path
  // is the sign of failure, and Open turns it into false.
  EXPECT_TRUE(GetDataFolder(base / "file").empty());
  EXPECT_TRUE(GetDataFolder({}).empty());
  CArrayDatabase database;
  EXPECT_FALSE(database.Open(base / "file"));
  EXPECT_FALSE(database.IsOpen());
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace vx::test
