// What the arrays cost in memory after a command: an array too large to keep cheaply is let go once
// the file holds it and read from the file when it is used again; until then it is kept, however
// long the file keeps it waiting. The memory a command may hold counts what its save will hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arrays_fixture.h"
#include "engine/output_budget.h"
#include "golden_session.h"
#include "unit/scoped_memory_limit.h"

namespace vx::test {
namespace {

// One string of this many characters holds more than the cache keeps.
constexpr size_t kLargeLength = 4'500'000;
static_assert(kLargeLength * sizeof(wchar_t) > CArrayStore::kKeptBytes);

VornArrayPtr LargeArray(wchar_t fill) { return MakeOneDim({std::wstring(kLargeLength, fill), L"last"}); }

bool IsLargeArrayOf(const VornArrayPtr& array, wchar_t fill) {
  return array && array->items.size() == 2 && array->items[0] == std::wstring(kLargeLength, fill) &&
         array->items[1] == L"last";
}

using ArraysMemory = ArrayDatabaseTest;

TEST_F(ArraysMemory, ALargeArrayIsLetGoOnceWrittenAndReadFromTheFileWhenUsed) {
  std::weak_ptr<CVornArray> saved;
  {
    VornArrayPtr array = LargeArray(L'x');
    saved = array;
    Store().SaveArray(L"big", std::move(array));
  }
  Store().WaitForSaves();
  EXPECT_TRUE(saved.expired()) << "kept after it was written";
  EXPECT_EQ(Store().CachedNames(), std::vector<std::wstring>{L"big"});
  std::weak_ptr<CVornArray> loaded;
  {
    VornArrayPtr found;
    ASSERT_TRUE(Store().FindArray(L"big", found));
    EXPECT_TRUE(IsLargeArrayOf(found, L'x'));
    loaded = found;
    // Used twice in one command: the one read is the one found again, not read anew.
    VornArrayPtr again;
    ASSERT_TRUE(Store().FindArray(L"big", again));
    EXPECT_EQ(again, found);
  }
  EXPECT_TRUE(loaded.expired()) << "kept after it was read";
  // A small array stays in the cache as before.
  std::weak_ptr<CVornArray> small;
  {
    VornArrayPtr array = MakeOneDim({L"s"});
    small = array;
    Store().SaveArray(L"small", std::move(array));
  }
  Store().WaitForSaves();
  EXPECT_FALSE(small.expired());
}

// Inserts fail while the trigger is there, as they do on a full disk.
void RefuseInserts(CppSQLite3DB& db) {
  db.ExecuteDML(L"CREATE TRIGGER refused BEFORE INSERT ON VORN_ARRAY BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
}
void AcceptInserts(CppSQLite3DB& db) { db.ExecuteDML(L"DROP TRIGGER refused;"); }

TEST_F(ArraysMemory, ALargeArrayThatTheFileDoesNotHoldIsNeverLetGo) {
  RefuseInserts(Db());
  std::weak_ptr<CVornArray> saved;
  {
    VornArrayPtr array = LargeArray(L'y');
    saved = array;
    Store().SaveArray(L"big", std::move(array));
  }
  Store().WaitForSaves();
  EXPECT_EQ(Store().Unsaved(), std::vector<std::wstring>{L"big"});
  EXPECT_FALSE(saved.expired());
  // Out of the cache too, it is found where it waits.
  for (const wchar_t* name : {L"a", L"b", L"c"}) Store().CacheArray(name, MakeOneDim({name}));
  VornArrayPtr found;
  ASSERT_TRUE(Store().FindArray(L"big", found));
  EXPECT_TRUE(IsLargeArrayOf(found, L'y'));
  found.reset();
  // Written with the next save that goes through, and let go then.
  AcceptInserts(Db());
  Store().SaveArray(L"next", MakeOneDim({L"n"}));
  Store().WaitForSaves();
  EXPECT_TRUE(Store().Unsaved().empty());
  EXPECT_TRUE(saved.expired());
  ASSERT_TRUE(Store().FindArray(L"big", found));
  EXPECT_TRUE(IsLargeArrayOf(found, L'y'));
}

// A command's memory counts the stored form that the save of its array makes (two bytes a
// character) and SQLite's copy of it, not only the array: 1,000 lines of 98 characters make a
// result of 100,000 characters and an array of 98,000 characters in 1,000 strings, which with their
// save come to more than 250,000 characters.
TEST(ArraysMemoryLimit, ACommandsMemoryCountsWhatItsSaveWillHold) {
  GoldenSession session;
  std::wstring text;
  for (int i = 0; i < 1000; ++i) text += std::wstring(98, L'y') + L"\r\n";
  {
    ScopedMemoryLimit memory(260'000);
    EXPECT_TRUE(session.Run(text + L"vx.gl x") == L"error: bad allocation");
  }
  ScopedMemoryLimit memory(400'000);
  EXPECT_TRUE(session.Run(text + L"vx.gl x") == text);
}

}  // namespace
}  // namespace vx::test
