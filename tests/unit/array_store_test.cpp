// The store as a user meets it after days of use: arrays saved while the database is busy, damaged,
// read-only, full or missing are never read back stale, never lost within the session, and never
// silently reported as saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <utility>
#include <algorithm>
#include <atomic>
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
    store.SetNoticeHandler([this](const std::wstring& message) {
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

// How each fault is made, before the session's store opens the file.
struct Fault {
  const char* what;
  std::function<void(const std::filesystem::path& folder)> before;  // the data folder "Vastrode"
  CArrayDatabase::ConnectionSetup setup;                            // on every connection the store opens
  // The text after "saving array x failed: ", with {file} and {folder} for the database's path and
  // its folder's.
  const wchar_t* told;
};

std::wstring WithPaths(std::wstring text, const std::filesystem::path& folder) {
  for (const auto& [mark, path] : {std::pair<std::wstring, std::filesystem::path>{L"{file}", folder / "Vastrode.db"},
                                   {L"{folder}", folder}}) {
    for (size_t at; (at = text.find(mark)) != std::wstring::npos;) text.replace(at, mark.size(), FromUtf8(path.string()));
  }
  return text;
}

// A file with the whole schema, as the program makes it.
void MakeWholeFile(const std::filesystem::path& folder) {
  CArrayDatabase whole;
  whole.Open(folder.parent_path());
}

TEST(ArrayStore, ASaveThatFailsIsToldAndItsArrayKeptForTheSession) {
  const Fault faults[] = {
      {"damaged file",
       [](const std::filesystem::path& folder) {
         std::ofstream(folder / "Vastrode.db", std::ios::binary) << std::string(8192, '\x5A');
       },
       nullptr, L"UNKNOWN_ERROR[26]: file is not a database ({file})"},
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
      {"database path is a folder",
       [](const std::filesystem::path& folder) { std::filesystem::create_directories(folder / "Vastrode.db"); },
       nullptr, L"CPPSQLITE_ERROR[1000]: Database not open ({file} is a folder)"},
      {"data folder cannot be made",
       [](const std::filesystem::path& folder) {
         std::filesystem::remove_all(folder);
         std::ofstream(folder) << "a file where the folder should be";
       },
       nullptr, L"CPPSQLITE_ERROR[1000]: Database not open (the folder {folder} cannot be made)"},
      {"full disk", MakeWholeFile,
       [](CppSQLite3DB& db) {
         db.QueryInteger(L"PRAGMA max_page_count=" + std::to_wstring(db.QueryInteger(L"PRAGMA page_count;")) + L";");
       },
       L"SQLITE_FULL[13]: database or disk is full ({file})"},
      {"full disk at the first start", nullptr,
       [](CppSQLite3DB& db) { db.QueryInteger(L"PRAGMA max_page_count=1;"); },
       L"SQLITE_FULL[13]: database or disk is full ({file})"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    GoldenSession session;
    // The fault is made in place of the session's fresh file, for a store opened afterwards.
    session.Store().Close();
    const std::filesystem::path folder = session.DataFolder() / "Vastrode";
    std::filesystem::remove(folder / "Vastrode.db");
    if (fault.before) fault.before(folder);
    CArrayStore store(session.DataFolder(), fault.setup);
    Notices notices(store);
    CCommandProcessor processor(store);

    auto big = std::make_shared<CVornArray>();
    big->dimension = kOneDim;
    big->items.assign(20000, std::wstring(100, L'z'));  // more than a full file can take
    processor.SaveArray(L"x", big);
    for (const wchar_t* name : {L"a", L"b", L"c"}) processor.SaveArray(name, std::make_shared<CVornArray>());
    store.WaitForSaves();

    // A database that cannot be opened is told at start, in the words its saves are told with.
    const std::vector<std::wstring> told = notices.Taken();
    auto failure = std::find_if(told.begin(), told.end(),
                                [](const std::wstring& text) { return text.rfind(L"saving array x failed: ", 0) == 0; });
    ASSERT_NE(failure, told.end());
    if (fault.told) {
      const std::wstring cause = WithPaths(fault.told, folder);
      EXPECT_EQ(*failure, L"saving array x failed: " + cause) << ToUtf8(*failure);
      if (failure != told.begin()) {
        EXPECT_EQ(told[0], cause);
      }
    }
    // Out of the cache, but not out of reach.
    const std::vector<std::wstring> cached = store.CachedNames();
    EXPECT_EQ(std::count(cached.begin(), cached.end(), L"x"), 0);
    ArrayMap arrays;
    uint64_t length = 0;
    ASSERT_TRUE(processor.FindArray(L"x", arrays, length));
    EXPECT_EQ(length, 20000u);
    // Nothing claims to be stored that is not: closing says the saves did not all go through, and
    // the user is told which.
    EXPECT_FALSE(store.Close());
    // The user is told that the contents are lost, and why, in words a user reads.
    const std::wstring notice = store.UnsavedNotice();
    EXPECT_NE(notice.find(L" could not be saved and "), std::wstring::npos) << ToUtf8(notice);
    EXPECT_NE(notice.find(L" lost: x"), std::wstring::npos) << ToUtf8(notice);
    if (fault.told) {
      const std::wstring cause = WithPaths(fault.told, folder);
      const std::wstring why = cause.rfind(L"SQLITE_FULL", 0) == 0 ? std::wstring(L"the disk is full")
                                                                    : L"the database file cannot be used: " + cause;
      EXPECT_NE(notice.find(L"(" + why + L")."), std::wstring::npos) << ToUtf8(notice);
    }
    // Each array's failure is told once, however often it was tried again.
    const std::vector<std::wstring> all = notices.Taken();
    EXPECT_EQ(std::count(all.begin(), all.end(), *failure), 1);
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
  // Both for one reason: the file that the first met held (or, on a machine too busy for the save
  // thread to try before the end, the time that ran out).
  const std::wstring notice = Store().UnsavedNotice();
  EXPECT_EQ(notice.rfind(L"These arrays could not be saved and their contents are lost: held, queued (", 0), 0u)
      << ToUtf8(notice);
  writer.Release();
  store = std::make_unique<CArrayStore>(home);
  EXPECT_FALSE(Stored(L"held"));
  EXPECT_FALSE(Stored(L"queued"));
}

// A setting that could not be written by the end is named as an array is, and one written at the
// end is not.
TEST_F(ArrayStoreFile, ASettingNotWrittenByTheEndIsNamedWithTheReason) {
  {
    OtherProgram writer(File(), L"BEGIN IMMEDIATE;");
    Store().PutSetting(L"tabWidth", L"8");
    Store().SaveArray(L"held", MakeOneDim({L"x"}));
    // Long enough for the save thread to meet the held file before the end.
    EXPECT_FALSE(Store().WaitForSaves(2s));
    EXPECT_FALSE(Store().Close(100ms));
    EXPECT_EQ(Store().UnsavedNotice(),
              L"This array could not be saved and its contents are lost: held (another program holds the database "
              L"file). This setting could not be saved and its value is lost: tabWidth (another program holds the "
              L"database file).");
  }
  store = std::make_unique<CArrayStore>(home);
  Store().PutSetting(L"tabWidth", L"9");
  EXPECT_TRUE(Store().Close());
  EXPECT_EQ(Store().UnsavedNotice(), L"");
  std::wstring value;
  store = std::make_unique<CArrayStore>(home);
  ASSERT_TRUE(Store().GetSetting(L"tabWidth", value));
  EXPECT_EQ(value, L"9");
}

// While another program holds the file, saves wait; each name keeps only its newest array, so
// a user saving one name again and again behind the lock does not pile up the arrays before it.
TEST_F(ArrayStoreFile, SavesWaitingForABusyFileHoldOnlyTheNewestArrayOfEachName) {
  OtherProgram writer(File(), L"BEGIN IMMEDIATE;");
  Store().SaveArray(L"first", MakeOneDim({L"f"}));
  std::weak_ptr<CVornArray> older;
  {
    VornArrayPtr array = MakeOneDim({L"older"});
    older = array;
    Store().SaveArray(L"again", std::move(array));
  }
  Store().SaveArray(L"again", MakeOneDim({L"newer"}));
  EXPECT_TRUE(older.expired());
  writer.Release();
  Store().WaitForSaves();
  EXPECT_TRUE(Stored(L"first"));
  auto stored = std::make_shared<CVornArray>();
  ASSERT_TRUE(Database().DbLoadArray(L"again", stored));
  EXPECT_EQ(stored->items, std::vector<std::wstring>{L"newer"});
}

// Inserts fail while the trigger is there, as they do on a full disk; dropping it frees the disk.
void FillTheDisk(CppSQLite3DB& db) {
  db.ExecuteDML(L"CREATE TRIGGER full BEFORE INSERT ON VORN_ARRAY BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
}
void FreeTheDisk(CppSQLite3DB& db) { db.ExecuteDML(L"DROP TRIGGER full;"); }

// Polls until the condition holds, for at most the limit.
template <typename Condition>
bool Within(std::chrono::milliseconds limit, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

TEST_F(ArrayStoreFile, AFailedSaveIsWrittenWithTheNextSaveThatGoesThrough) {
  Notices notices(Store());
  FillTheDisk(Db());
  Store().SaveArray(L"lost", MakeOneDim({L"x"}));
  Store().WaitForSaves();
  EXPECT_EQ(notices.Taken(), std::vector<std::wstring>{L"saving array lost failed: SQLITE_CONSTRAINT[19]: disk full"});
  FreeTheDisk(Db());
  Store().SaveArray(L"later", MakeOneDim({L"y"}));
  Store().WaitForSaves();
  EXPECT_TRUE(Stored(L"later"));
  EXPECT_TRUE(Stored(L"lost"));
  EXPECT_TRUE(Store().Unsaved().empty());
}

TEST_F(ArrayStoreFile, AFailedSaveIsTriedAgainByItselfAndToldOnce) {
  Notices notices(Store());
  FillTheDisk(Db());
  Store().SaveArray(L"lost", MakeOneDim({L"x"}));
  // Long enough for a try one second after the first.
  EXPECT_FALSE(Within(1500ms, [this] { return Stored(L"lost"); }));
  EXPECT_EQ(notices.Taken().size(), 1u);
  FreeTheDisk(Db());
  EXPECT_TRUE(Within(10s, [this] { return Stored(L"lost"); }));
  EXPECT_EQ(notices.Taken().size(), 1u);
}

// A failure is told once for each name while the file cannot take it, not once for each save:
// the commands that save under the default name would otherwise tell it after every command.
TEST_F(ArrayStoreFile, AFailingSaveIsToldOncePerNameUntilThatNameIsWrittenAgain) {
  Notices notices(Store());
  const auto failed = [](const wchar_t* name) {
    return L"saving array " + std::wstring(name) + L" failed: SQLITE_CONSTRAINT[19]: disk full";
  };
  const auto save = [this](const wchar_t* name) {
    Store().SaveArray(name, MakeOneDim({name}));
    Store().WaitForSaves();
  };
  FillTheDisk(Db());
  for (const wchar_t* name : {L"a", L"a", L"b", L"a", L"b"}) save(name);
  EXPECT_EQ(notices.Taken(), (std::vector<std::wstring>{failed(L"a"), failed(L"b")}));
  // The file takes writes again; once a name is written, its next failure is news.
  FreeTheDisk(Db());
  save(L"a");
  EXPECT_TRUE(Store().Unsaved().empty());
  FillTheDisk(Db());
  save(L"a");
  save(L"a");
  EXPECT_EQ(notices.Taken(), (std::vector<std::wstring>{failed(L"a"), failed(L"b"), failed(L"a")}));
}

TEST(ArrayStore, CommandsThatSaveUnderTheDefaultNameTellAFailingFileOnce) {
  GoldenSession session;
  Notices notices(session.Store());
  FillTheDisk(session.Store().Database().db);
  for (const wchar_t* text : {L"1\r\nvx.gl", L"2\r\nvx.gl", L"3\r\nvx.gl"}) {
    session.Run(text);
    session.Store().WaitForSaves();
  }
  EXPECT_EQ(notices.Taken(), std::vector<std::wstring>{L"saving array a failed: SQLITE_CONSTRAINT[19]: disk full"});
}

// Two running copies of the program on one data folder, as one user on two displays has: what one
// saves, the other loads, even where an older array of the name sits in its cache.
TEST_F(ArrayStoreFile, AnotherCopysNewerSaveReplacesTheCachedArray) {
  CArrayStore other(home);
  const auto items = [](CArrayStore& store, const wchar_t* name) {
    VornArrayPtr found;
    return store.FindArray(name, found) ? found->items : std::vector<std::wstring>{L"<missing>"};
  };
  Store().SaveArray(L"big", MakeOneDim({L"one"}));
  Store().WaitForSaves();
  EXPECT_EQ(items(other, L"big"), std::vector<std::wstring>{L"one"});
  Store().SaveArray(L"big", MakeOneDim({L"two"}));
  Store().WaitForSaves();
  EXPECT_EQ(items(other, L"big"), std::vector<std::wstring>{L"two"});
  // Over an array the copy saved itself, too.
  other.SaveArray(L"big", MakeOneDim({L"three"}));
  other.WaitForSaves();
  EXPECT_EQ(items(Store(), L"big"), std::vector<std::wstring>{L"three"});
  EXPECT_EQ(items(other, L"big"), std::vector<std::wstring>{L"three"});
}

// The file changes with every save of the copy's own save thread: that is no reason to read a
// cached array again, whether it was saved or loaded.
TEST_F(ArrayStoreFile, ACopysOwnSavesLeaveItsCachedArraysAsTheyAre) {
  Database().DbSaveArray(L"loaded", MakeOneDim({L"l"}));
  VornArrayPtr loaded;
  ASSERT_TRUE(Store().FindArray(L"loaded", loaded));
  VornArrayPtr saved = MakeOneDim({L"s"});
  Store().SaveArray(L"saved", saved);
  Store().WaitForSaves();
  Store().SaveArray(L"next", MakeOneDim({L"n"}));
  Store().WaitForSaves();
  for (const auto& [name, array] : {std::pair<const wchar_t*, VornArrayPtr>{L"loaded", loaded}, {L"saved", saved}}) {
    VornArrayPtr found;
    ASSERT_TRUE(Store().FindArray(name, found));
    EXPECT_EQ(found, array) << ToUtf8(name);
  }
}

// An array this copy has not written yet is newer than anything in the file, whoever wrote that.
TEST_F(ArrayStoreFile, AnArrayNotYetWrittenWinsOverAnotherCopysSave) {
  CArrayStore readOnly(home, [](CppSQLite3DB& db) { db.ExecuteDML(L"PRAGMA query_only=1;"); });
  Notices notices(readOnly);
  readOnly.SaveArray(L"x", MakeOneDim({L"mine"}));
  readOnly.WaitForSaves();
  ASSERT_EQ(readOnly.Unsaved(), std::vector<std::wstring>{L"x"});
  Store().SaveArray(L"x", MakeOneDim({L"theirs"}));
  Store().WaitForSaves();
  VornArrayPtr found;
  ASSERT_TRUE(readOnly.FindArray(L"x", found));
  EXPECT_EQ(found->items, std::vector<std::wstring>{L"mine"});
  for (const wchar_t* name : {L"a", L"b", L"c"}) readOnly.CacheArray(name, MakeOneDim({}));
  ASSERT_TRUE(readOnly.FindArray(L"x", found));
  EXPECT_EQ(found->items, std::vector<std::wstring>{L"mine"});
}

// Comparing a cached array with the file never waits for the file: while another program holds it,
// the cached array answers at once, as it did before there was anything to compare.
TEST_F(ArrayStoreFile, ACachedArrayAnswersAtOnceWhileAnotherProgramHoldsTheFile) {
  Store().SaveArray(L"x", MakeOneDim({L"v"}));
  Store().WaitForSaves();
  OtherProgram holder(File(), L"BEGIN EXCLUSIVE;");
  const auto start = std::chrono::steady_clock::now();
  VornArrayPtr found;
  ASSERT_TRUE(Store().FindArray(L"x", found));
  EXPECT_EQ(found->items, std::vector<std::wstring>{L"v"});
  EXPECT_LT(std::chrono::steady_clock::now() - start, CArrayStore::kLoadWait);
}

TEST_F(ArrayStoreFile, ClosingTriesOnceMoreWhatFailed) {
  FillTheDisk(Db());
  Store().SaveArray(L"lost", MakeOneDim({L"x"}));
  Store().PutSetting(L"tabWidth", L"8");
  Store().WaitForSaves();
  EXPECT_EQ(Store().Unsaved(), std::vector<std::wstring>{L"lost"});
  FreeTheDisk(Db());
  EXPECT_TRUE(Store().Close());
  EXPECT_EQ(Store().UnsavedNotice(), L"");
  store = std::make_unique<CArrayStore>(home);
  EXPECT_TRUE(Stored(L"lost"));
  std::wstring value;
  ASSERT_TRUE(Store().GetSetting(L"tabWidth", value));
  EXPECT_EQ(value, L"8");
}

TEST_F(ArrayStoreFile, WaitingForTheSavesEndsOnlyOnceTheirFailureIsTold) {
  std::atomic<int> told{0};
  Store().SetNoticeHandler([&](const std::wstring&) {
    std::this_thread::sleep_for(300ms);  // a slow desktop
    ++told;
  });
  FillTheDisk(Db());
  Store().SaveArray(L"lost", MakeOneDim({L"x"}));
  Store().WaitForSaves();
  EXPECT_EQ(told, 1);
  Store().SetNoticeHandler(nullptr);
}

TEST_F(ArrayStoreFile, TheEvictionAfterACommandRunsBehindItsSaves) {
  Fill(L"a", 1000);
  Store().SaveArray(L"new", MakeOneDim({L"x"}));  // 1001 now
  Store().EvictLeastRecentlyUsed();
  Store().WaitForSaves();
  EXPECT_EQ(Count(), 1000);
  EXPECT_FALSE(Stored(L"a0"));
  EXPECT_TRUE(Stored(L"new"));
}

TEST_F(ArrayStoreFile, AFileDeletedWhileTheProgramRunsIsMadeAgain) {
  Notices notices(Store());
  Store().SaveArray(L"before", MakeOneDim({L"x"}));
  Store().WaitForSaves();
  std::filesystem::remove(File());
  Store().SaveArray(L"after", MakeOneDim({L"y"}));
  Store().WaitForSaves();
  EXPECT_TRUE(notices.Taken().empty());
  EXPECT_TRUE(std::filesystem::exists(File()));
  CArrayDatabase reopened;
  ASSERT_TRUE(reopened.Open(home));
  auto back = std::make_shared<CVornArray>();
  ASSERT_TRUE(reopened.DbLoadArray(L"after", back));
  EXPECT_EQ(back->items, std::vector<std::wstring>{L"y"});
  // The command worker's connection follows the file too.
  EXPECT_FALSE(Database().DbLoadArray(L"before", std::make_shared<CVornArray>()));
  EXPECT_TRUE(Database().DbLoadArray(L"after", std::make_shared<CVornArray>()));
}

TEST_F(ArrayStoreFile, ADatabaseThatCouldNotBeOpenedIsOpenedWhenItCanBe) {
  store.reset();
  std::filesystem::remove_all(home / "Vastrode");
  std::ofstream(home / "Vastrode") << "a file where the folder should be";
  store = std::make_unique<CArrayStore>(home);
  Notices notices(Store());
  const std::wstring cause = L"CPPSQLITE_ERROR[1000]: Database not open (the folder " +
                             FromUtf8((home / "Vastrode").string()) + L" cannot be made)";
  Store().SaveArray(L"first", MakeOneDim({L"x"}));
  Store().WaitForSaves();
  EXPECT_EQ(notices.Taken(), (std::vector<std::wstring>{cause, L"saving array first failed: " + cause}));
  std::filesystem::remove(home / "Vastrode");
  Store().SaveArray(L"next", MakeOneDim({L"y"}));
  Store().WaitForSaves();
  EXPECT_TRUE(Store().Unsaved().empty());
  for (const wchar_t* name : {L"first", L"next"}) EXPECT_TRUE(Database().DbLoadArray(name, std::make_shared<CVornArray>()));
}

// A link at the database's path is not followed, wherever it points: nothing is created or written
// there, the user is told why, and the arrays stay for the session and are named when it ends.
TEST_F(ArrayStoreFile, ASymbolicLinkAtTheDatabasePathIsNotFollowed) {
  const std::filesystem::path elsewhere = home / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  std::ofstream(elsewhere / "notes.txt") << "the user's own file";
  for (const std::filesystem::path& target : {elsewhere / "missing.db", elsewhere / "notes.txt"}) {
    SCOPED_TRACE(target.string());
    store.reset();
    std::filesystem::remove(File());
    std::filesystem::create_symlink(target, File());
    store = std::make_unique<CArrayStore>(home);
    Notices notices(Store());
    const std::wstring cause = L"CPPSQLITE_ERROR[1000]: Database not open (" + FromUtf8(File().string()) +
                               L" is a symbolic link, which is not followed)";
    CCommandProcessor processor(Store());
    processor.SaveArray(L"x", MakeOneDim({L"kept"}));
    for (const wchar_t* name : {L"a", L"b", L"c"}) processor.SaveArray(name, MakeOneDim({}));
    Store().WaitForSaves();
    const std::vector<std::wstring> told = notices.Taken();
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[0], cause);
    EXPECT_EQ(told[1], L"saving array x failed: " + cause);
    ArrayMap arrays;
    uint64_t length = 0;
    ASSERT_TRUE(processor.FindArray(L"x", arrays, length));
    EXPECT_EQ(arrays[L"x"]->items, std::vector<std::wstring>{L"kept"});
    std::wstring value;
    EXPECT_FALSE(Store().GetSetting(L"tabWidth", value));
    EXPECT_FALSE(Store().Close());
    EXPECT_EQ(Store().UnsavedNotice(), L"These arrays could not be saved and their contents are lost: x, a, b, c "
                                       L"(the database file cannot be used: " + cause + L").");
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "missing.db"));
    EXPECT_EQ(std::filesystem::file_size(elsewhere / "notes.txt"), 19u);
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
  }
  store.reset();
  std::filesystem::remove(File());
  store = std::make_unique<CArrayStore>(home);
}

// A table VORN_ARRAY that an older program made, without the columns the statements use, would
// fail every save; it is kept with its rows under another name, once, and the user is told.
TEST_F(ArrayStoreFile, AnArrayTableOfAnOlderFormIsKeptAsideWithItsRows) {
  const struct {
    const char* what;
    const wchar_t* table;
  } forms[] = {
      {"name and data", L"CREATE TABLE VORN_ARRAY(NAME TEXT UNIQUE, DATA BLOB);"},
      {"without the eviction columns", L"CREATE TABLE VORN_ARRAY(ID INTEGER PRIMARY KEY, NAME TEXT UNIQUE, DATA BLOB);"},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    store.reset();
    std::filesystem::remove(File());
    {
      CppSQLite3DB old;
      old.Open(File().string());
      old.ExecuteDML(form.table);
      old.ExecuteDML(L"CREATE UNIQUE INDEX NAME_INDX on VORN_ARRAY(NAME ASC);");
      old.ExecuteDML(L"INSERT INTO VORN_ARRAY(NAME, DATA) VALUES ('mine', x'0102'), ('yours', NULL);");
    }
    store = std::make_unique<CArrayStore>(home);
    Notices notices(Store());
    Store().SaveArray(L"a", MakeOneDim({L"x"}));
    Store().WaitForSaves();
    EXPECT_EQ(notices.Taken(), std::vector<std::wstring>{L"the table VORN_ARRAY of " + FromUtf8(File().string()) +
                                                        L" was of an older form: it is kept, with its rows, as "
                                                        L"VORN_ARRAY_OLD, and a new one was made"});
    EXPECT_TRUE(Stored(L"a"));
    EXPECT_EQ(Db().QueryInteger(L"SELECT COUNT(*) FROM VORN_ARRAY_OLD WHERE NAME IN ('mine', 'yours')"), 2);
    EXPECT_EQ(Db().QueryInteger(L"SELECT length(DATA) FROM VORN_ARRAY_OLD WHERE NAME='mine'"), 2);
    // The next start finds the file as it should be, and says nothing.
    store = std::make_unique<CArrayStore>(home);
    Notices again(Store());
    Store().SaveArray(L"b", MakeOneDim({L"y"}));
    Store().WaitForSaves();
    EXPECT_TRUE(again.Taken().empty());
    EXPECT_TRUE(Stored(L"a"));
    EXPECT_EQ(Db().QueryInteger(L"SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'VORN_ARRAY_OLD%'"), 1);
  }
}

}  // namespace
}  // namespace vx::test
