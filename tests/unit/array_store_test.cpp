// The store as a user meets it after days of use: arrays saved while the database is busy, damaged,
// read-only, full or missing are never read back stale, never lost within the session, and never
// silently reported as saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "arrays/stored_form.h"
#include "engine/text.h"
#include "arrays_fixture.h"
#include "golden_session.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;

// What the user is told, in order.
class Notices {
 public:
  explicit Notices(CArrayStore& store) {
    store.SetFailureHandler([this](const std::wstring& message) {
      std::lock_guard<std::mutex> guard(lock);
      messages.push_back(message);
    });
  }
  std::vector<std::wstring> Taken() {
    std::lock_guard<std::mutex> guard(lock);
    return messages;
  }

 private:
  std::mutex lock;
  std::vector<std::wstring> messages;
};

// Another program's transaction on the file, until the object goes.
class OtherProgram {
 public:
  OtherProgram(const std::filesystem::path& file, const wchar_t* begin) {
    db.Open(file.string());
    db.ExecuteDML(begin);
  }
  ~OtherProgram() { Release(); }
  void Release() {
    if (!held) return;
    db.ExecuteDML(L"COMMIT;");
    held = false;
  }

 private:
  CppSQLite3DB db;
  bool held = true;
};

std::filesystem::path DatabaseFile(GoldenSession& session) { return session.DataFolder() / "Vastrode" / "Vastrode.db"; }

// Three more saved names push an array out of the three-entry cache.
void PushOutOfTheCache(GoldenSession& session, const std::wstring& tag) {
  for (const wchar_t* name : {L"a", L"b", L"c"}) {
    ASSERT_EQ(session.Run(tag + L"\r\nvx.gl " + name + tag), tag + L"\r\n");
  }
}

TEST(ArrayStore, AnArrayWaitingToBeWrittenIsNeverReadBackStale) {
  GoldenSession session;
  ASSERT_EQ(session.Run(L"old\r\nvx.gl x"), L"old\r\n");
  session.Store().WaitForSaves();
  {
    // While another program writes, the new x waits behind it, as it would behind a large save.
    OtherProgram writer(DatabaseFile(session), L"BEGIN IMMEDIATE;");
    ASSERT_EQ(session.Run(L"new\r\nvx.gl x"), L"new\r\n");
    PushOutOfTheCache(session, L"1");
    EXPECT_EQ(session.Run(L"vx.p $x"), L"new");
    PushOutOfTheCache(session, L"2");
  }
  session.Store().WaitForSaves();
  EXPECT_EQ(session.Run(L"vx.p $x"), L"new");
  PushOutOfTheCache(session, L"3");
  EXPECT_EQ(session.Run(L"vx.p $x"), L"new");  // now from the database
}

TEST(ArrayStore, ASaveWaitsOutABusyFileAndIsNotDropped) {
  GoldenSession session;
  Notices notices(session.Store());
  {
    OtherProgram writer(DatabaseFile(session), L"BEGIN IMMEDIATE;");
    ASSERT_EQ(session.Run(L"kept\r\nvx.gl x"), L"kept\r\n");
    // Longer than one attempt's wait: the save is tried again, not given up.
    EXPECT_FALSE(session.Store().WaitForSaves(2500ms));
  }
  session.Store().WaitForSaves();
  EXPECT_TRUE(notices.Taken().empty());
  CArrayDatabase reopened;
  ASSERT_TRUE(reopened.Open(session.DataFolder()));
  auto stored = std::make_shared<CVornArray>();
  ASSERT_TRUE(reopened.DbLoadArray(L"x", stored));
  EXPECT_EQ(stored->items, std::vector<std::wstring>{L"kept"});
}

TEST(ArrayStore, ALoadFromALockedFileEndsTheCommandWithinSeconds) {
  GoldenSession session;
  OtherProgram holder(DatabaseFile(session), L"BEGIN EXCLUSIVE;");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(session.Run(L"vx.p $elsewhere"), L"SQLITE Exception:5SQLITE_BUSY[5]: database is locked");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  // The next command is taken: the program is not left busy.
  EXPECT_EQ(session.Run(L"vx.p 1 ok"), L"ok");
}

// How each fault is made, before the session's store opens the file or once it has.
struct Fault {
  const char* what;
  std::function<void(const std::filesystem::path& folder)> before;  // the data folder "Vastrode"
  std::function<void(CArrayStore&)> after;
  const wchar_t* told;  // the text after "saving array x failed: "
};

TEST(ArrayStore, ASaveThatFailsIsToldAndItsArrayKeptForTheSession) {
  const Fault faults[] = {
      {"damaged file",
       [](const std::filesystem::path& folder) {
         std::ofstream(folder / "Vastrode.db", std::ios::binary) << std::string(8192, '\x5A');
       },
       nullptr, L"SQLITE_ERROR[1]: file is not a database"},
      {"truncated file",
       [](const std::filesystem::path& folder) {
         {
           CArrayDatabase whole;
           whole.Open(folder.parent_path());
           whole.DbSaveArray(L"y", std::make_shared<CVornArray>());
         }
         std::filesystem::resize_file(folder / "Vastrode.db", 20000);
       },
       nullptr, nullptr},
      {"old schema",
       [](const std::filesystem::path& folder) {
         CppSQLite3DB old;
         old.Open((folder / "Vastrode.db").string());
         old.ExecuteDML(L"CREATE TABLE VORN_ARRAY(ID INTEGER PRIMARY KEY, NAME TEXT UNIQUE, DATA BLOB);");
       },
       nullptr, L"SQLITE_ERROR[1]: no such column: DONT_AUTO_DELETE"},
      {"database path is a folder",
       [](const std::filesystem::path& folder) { std::filesystem::create_directories(folder / "Vastrode.db"); },
       nullptr, L"CPPSQLITE_ERROR[1000]: Database not open"},
      {"data folder cannot be made",
       [](const std::filesystem::path& folder) {
         std::filesystem::remove_all(folder);
         std::ofstream(folder) << "a file where the folder should be";
       },
       nullptr, L"CPPSQLITE_ERROR[1000]: Database not open"},
      {"full disk", nullptr,
       [](CArrayStore& store) {
         CppSQLite3DB& db = store.Database().db;
         db.QueryInteger(L"PRAGMA max_page_count=" +
                         std::to_wstring(db.QueryInteger(L"PRAGMA page_count;")) + L";");
       },
       L"SQLITE_FULL[13]: database or disk is full"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    GoldenSession session;
    // The fault is made in place of the session's fresh file, for a store opened afterwards.
    session.Store().Close();
    const std::filesystem::path folder = session.DataFolder() / "Vastrode";
    std::filesystem::remove(folder / "Vastrode.db");
    if (fault.before) fault.before(folder);
    CArrayStore store(session.DataFolder());
    Notices notices(store);
    if (fault.after) fault.after(store);
    CCommandProcessor processor(store);

    auto big = std::make_shared<CVornArray>();
    big->dimension = kOneDim;
    big->items.assign(20000, std::wstring(100, L'z'));  // more than a full file can take
    processor.SaveArray(L"x", big);
    for (const wchar_t* name : {L"a", L"b", L"c"}) processor.SaveArray(name, std::make_shared<CVornArray>());
    store.WaitForSaves();

    const std::vector<std::wstring> told = notices.Taken();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0].rfind(L"saving array x failed: ", 0), 0u) << ToUtf8(told[0]);
    if (fault.told) {
      EXPECT_EQ(told[0], std::wstring(L"saving array x failed: ") + fault.told);
    }
    // Out of the cache, but not out of reach.
    EXPECT_EQ(store.arrayCache.count(L"x"), 0u);
    ArrayMap arrays;
    uint64_t length = 0;
    ASSERT_TRUE(processor.FindArray(L"x", arrays, length));
    EXPECT_EQ(length, 20000u);
    // Nothing claims to be stored that is not: closing says the saves did not all go through.
    EXPECT_FALSE(store.Close());
  }
}

TEST(ArrayStore, NoNoticeWhenTheSaveGoesThrough) {
  GoldenSession session;
  Notices notices(session.Store());
  ASSERT_EQ(session.Run(L"v\r\nvx.gl x"), L"v\r\n");
  EXPECT_TRUE(session.Store().Close());
  EXPECT_TRUE(notices.Taken().empty());
}

using ArrayStoreFile = ArrayDatabaseTest;

TEST_F(ArrayStoreFile, AReadOnlyFileStillGivesItsArrays) {
  ASSERT_TRUE(Database().DbSaveArray(L"n", MakeOneDim({L"v"})));
  Db().ExecuteDML(L"PRAGMA query_only=1;");  // what a file the user may not write behaves like
  auto back = std::make_shared<CVornArray>();
  ASSERT_TRUE(Database().DbLoadArray(L"n", back));
  EXPECT_EQ(back->items, std::vector<std::wstring>{L"v"});
  EXPECT_THROW(Database().DbSaveArray(L"n", MakeOneDim({L"w"})), CppSQLite3Exception);
}

TEST_F(ArrayStoreFile, TheFileIsTheUsersAlone) {
  auto mode = [this] {
    struct stat status {};
    EXPECT_EQ(::stat(File().c_str(), &status), 0);
    return status.st_mode & 0777;
  };
  EXPECT_EQ(mode(), 0600u);
  // A file that an earlier start left readable by others is closed to them.
  store.reset();
  std::filesystem::permissions(File(), std::filesystem::perms(0644));
  store = std::make_unique<CArrayStore>(home);
  EXPECT_EQ(mode(), 0600u);
}

TEST_F(ArrayStoreFile, AFileWithTablesOfItsOwnGetsTheMissingOnes) {
  store.reset();
  std::filesystem::remove(File());
  {
    CppSQLite3DB foreign;
    foreign.Open(File().string());
    foreign.ExecuteDML(L"CREATE TABLE NOTES(TEXT TEXT);");
    foreign.ExecuteDML(L"INSERT INTO NOTES VALUES ('mine');");
  }
  store = std::make_unique<CArrayStore>(home);
  for (const wchar_t* name : {L"VORN_ARRAY", L"VORN_SETTING", L"NAME_INDX", L"LAST_USED_INDX", L"NOTES"}) {
    EXPECT_EQ(Db().QueryInteger(std::wstring(L"SELECT COUNT(*) FROM sqlite_master WHERE name='") + name + L"'"), 1)
        << ToUtf8(name);
  }
  EXPECT_EQ(Db().QueryInteger(L"SELECT COUNT(*) FROM NOTES"), 1);
  EXPECT_TRUE(Database().DbSaveArray(L"a", MakeOneDim({L"x"})));
}

TEST_F(ArrayStoreFile, ALockedFileAtStartNeitherHoldsUpTheStartNorLosesTheSchema) {
  store.reset();
  std::filesystem::remove(File());
  OtherProgram holder(File(), L"BEGIN EXCLUSIVE;");
  const auto start = std::chrono::steady_clock::now();
  store = std::make_unique<CArrayStore>(home);
  std::wstring value = L"default";
  EXPECT_FALSE(Store().GetSetting(L"tabWidth", value));
  EXPECT_EQ(value, L"default");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  Store().PutSetting(L"tabWidth", L"8");
  Store().SaveArray(L"a", MakeOneDim({L"x"}));
  holder.Release();
  Store().WaitForSaves();
  ASSERT_TRUE(Store().GetSetting(L"tabWidth", value));
  EXPECT_EQ(value, L"8");
  EXPECT_TRUE(Stored(L"a"));
}

TEST_F(ArrayStoreFile, ClosingDropsWhatAnotherProgramKeepsFromBeingWritten) {
  OtherProgram writer(File(), L"BEGIN IMMEDIATE;");
  Store().SaveArray(L"held", MakeOneDim({L"x"}));
  Store().SaveArray(L"queued", MakeOneDim({L"y"}));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Store().Close(100ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  writer.Release();
  store = std::make_unique<CArrayStore>(home);
  EXPECT_FALSE(Stored(L"held"));
  EXPECT_FALSE(Stored(L"queued"));
}

}  // namespace
}  // namespace vx::test
