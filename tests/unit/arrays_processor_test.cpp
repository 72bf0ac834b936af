// The command processor's arrays: the cache and its order, where FindArray looks and in which
// order, and saves that reach the database in the order they were issued.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "arrays/command_processor.h"
#include "arrays_fixture.h"
#include "engine/command.h"
#include "engine/dispatch.h"
#include "engine/regex.h"
#include "golden_session.h"
#include "standalone_processor.h"

namespace vx::test {
namespace {

using ArraysProcessor = ArrayDatabaseTest;

std::vector<std::wstring> Items(const ArrayMap& arrays, const std::wstring& name) {
  auto it = arrays.find(name);
  // The marker turns a missing name into a readable mismatch instead of dereferencing the end
  // iterator.
  if (it == arrays.end()) return {L"<missing>"};
  return std::vector<std::wstring>(it->second->items.begin(), it->second->items.end());
}

TEST_F(ArraysProcessor, TheCacheKeepsTheThreeMostRecentlyUsed) {
  CCommandProcessor p(Store());
  for (const wchar_t* name : {L"a", L"b", L"c", L"d"}) p.SaveArray(name, MakeOneDim({name}));
  // Names are listed from least to most recently used. The fourth save pushed out a, the oldest.
  EXPECT_EQ(Store().CachedNames(), (std::vector<std::wstring>{L"b", L"c", L"d"}));
  p.SaveArray(L"b", MakeOneDim({L"b2"}));
  // Saving a cached name again moves it to the end and replaces its array, without a second entry
  // or another name dropping out.
  EXPECT_EQ(Store().CachedNames(), (std::vector<std::wstring>{L"c", L"d", L"b"}));
  VornArrayPtr b;
  ASSERT_TRUE(Store().FindArray(L"b", b));
  EXPECT_EQ(b->items, std::vector<std::wstring>{L"b2"});
  EXPECT_EQ(Store().CachedNames(), (std::vector<std::wstring>{L"c", L"d", L"b"}));
  Store().WaitForSaves();
}

TEST_F(ArraysProcessor, ASavedArrayIsFoundAtOnceWhileItsSaveWaits) {
  CCommandProcessor p(Store());
  CppSQLite3DB other;
  other.Open(File().string());
  other.ExecuteDML(L"BEGIN IMMEDIATE;");  // the background save waits on this lock
  p.SaveArray(L"x", MakeOneDim({L"1", L"2"}));
  ArrayMap arrays;
  uint64_t length = 0;
  EXPECT_TRUE(p.FindArray(L"x", arrays, length));
  EXPECT_EQ(length, 2u);
  // The timed wait returns false because the save is still held up, which proves that the find
  // above was not answered from the file.
  EXPECT_FALSE(Store().WaitForSaves(std::chrono::milliseconds(30)));
  other.ExecuteDML(L"COMMIT;");
  Store().WaitForSaves();
  EXPECT_TRUE(Stored(L"x"));
}

TEST_F(ArraysProcessor, FindArrayLooksAtTemporaryArraysThenTheCacheThenTheDatabase) {
  {
    // A separate store on the same home writes these rows and finishes its saves when destroyed.
    // The fixture's store has therefore never cached them.
    CArrayStore earlierRun(home);
    CCommandProcessor earlier(earlierRun);
    earlier.SaveArray(L"tl", MakeOneDim({L"saved"}));
    earlier.SaveArray(L"old", MakeOneDim({L"stored"}));
  }
  CCommandProcessor p(Store());
  p.tempArrays[L"tl"] = MakeOneDim({L"temporary", L"two"});
  // Now tl exists in all three places with different content, so the items returned reveal which
  // place was asked first.
  p.SaveArray(L"tl", MakeOneDim({L"saved again"}));
  ArrayMap arrays;
  uint64_t length = 0;
  ASSERT_TRUE(p.FindArray(L"tl", arrays, length));
  EXPECT_EQ(Items(arrays, L"tl"), (std::vector<std::wstring>{L"temporary", L"two"}));
  EXPECT_EQ(length, 2u);

  // Three more saves fill the cache, so the load of old below must push out a.
  for (const wchar_t* name : {L"a", L"b", L"c"}) p.SaveArray(name, MakeOneDim({}));
  length = 0;
  ASSERT_TRUE(p.FindArray(L"old", arrays, length));  // from the database, into the cache
  EXPECT_EQ(Items(arrays, L"old"), std::vector<std::wstring>{L"stored"});
  EXPECT_EQ(length, 1u);
  EXPECT_EQ(Store().CachedNames(), (std::vector<std::wstring>{L"b", L"c", L"old"}));

  length = 7;
  ArrayMap untouched;
  EXPECT_FALSE(p.FindArray(L"nowhere", untouched, length));
  EXPECT_TRUE(untouched.empty());
  // A failed search leaves the caller's length and map alone, so callers must go by the result and
  // not by the length.
  EXPECT_EQ(length, 7u);
}

TEST_F(ArraysProcessor, LengthFollowsTheDimension) {
  CCommandProcessor p(Store());
  auto table = std::make_shared<CVornArray>();
  // The content of a two-dimensional array is in rows while items stays empty, so a length taken
  // from items would be 0 here.
  table->dimension = kTwoDim;
  table->rows = {{L"a", L"b"}, {}, {L"c"}};
  p.tempArrays[L"table"] = table;
  p.tempArrays[L"fresh"] = std::make_shared<CVornArray>();
  ArrayMap arrays;
  uint64_t length = 0;
  ASSERT_TRUE(p.FindArray(L"table", arrays, length));
  EXPECT_EQ(length, 3u);
  length = 0;
  // An array without content is still found. The result, not a length above zero, tells that it
  // exists.
  ASSERT_TRUE(p.FindArray(L"fresh", arrays, length));
  EXPECT_EQ(length, 0u);
}

TEST_F(ArraysProcessor, SavesOfOneNameReachTheDatabaseInTheOrderIssued) {
  CCommandProcessor p(Store());
  for (int i = 0; i < 200; ++i) {
    // Every seventh array is large and slow to write. Number 196 has 5000 items and 197 to 199
    // have one each, so saves running side by side could let 196 land last and overwrite 199.
    std::vector<std::wstring> items(static_cast<size_t>(i % 7 == 0 ? 5000 : 1), std::to_wstring(i));
    p.SaveArray(L"x", MakeOneDim(std::move(items)));
  }
  Store().WaitForSaves();
  auto stored = std::make_shared<CVornArray>();
  // Reading through the database bypasses the cache, which would show 199 whatever the file holds.
  ASSERT_TRUE(Database().DbLoadArray(L"x", stored));
  EXPECT_EQ(stored->items, std::vector<std::wstring>{L"199"});
}

TEST_F(ArraysProcessor, ClosingTheStoreFinishesQueuedSaves) {
  {
    CCommandProcessor p(Store());
    for (int i = 0; i < 20; ++i) p.SaveArray(L"n" + std::to_wstring(i), MakeOneDim({L"v"}));
  }
  // Nothing waits for the saves before this, so Close itself has to write what is still queued.
  // The cache keeps only three arrays and could not account for 20 rows.
  EXPECT_TRUE(Store().Close());
  // Count goes through the fixture's store, so a new one is opened on the same home.
  store = std::make_unique<CArrayStore>(home);
  EXPECT_EQ(Count(), 20);
}

// A template that names an array makes its command look the array up: what the dispatcher makes of
// FindArray's failures shows in the result.
TEST(ArraysFindArray, ADatabaseFailureEndsTheCommandWithTheLayersText) {
  GoldenSession session;
  // With the database open, an unknown array is no error and the template text stays as typed.
  EXPECT_EQ(session.Run(L"vx.p 1 $x"), L"$x");
  session.Store().Database().Close();
  EXPECT_EQ(session.Run(L"vx.p 1 $x"), L"SQLITE Exception:1000CPPSQLITE_ERROR[1000]: Database not open");
  session.Processor().tempArrays[L"x"] = MakeOneDim({L"found"});
  // Temporary arrays are searched first, so the closed database is never asked.
  EXPECT_EQ(session.Run(L"vx.p 1 $x"), L"found");
  session.Processor().SaveArray(L"y", MakeOneDim({L"kept"}));  // the failed save is dropped quietly
  EXPECT_EQ(session.Run(L"vx.p 1 $y"), L"kept");
}

TEST(ArraysBuiltInRegex, TableHoldsNineteenPatterns) {
  StandaloneProcessor p;
  ASSERT_EQ(p.builtInRegexTable.size(), 19u);
  // Two names may share one pattern, so the table counts names and not distinct patterns.
  EXPECT_EQ(p.builtInRegexTable.at(L"cjk"), p.builtInRegexTable.at(L"z"));
  auto acs = CompileRegex(p.builtInRegexTable.at(L"acs"), false);
  // The explicit length keeps the text from ending at the embedded null. The match holds iterators
  // into this string, so it must be a named variable that outlives m.
  std::wstring text(L"a\0\x7F\x80z", 5);
  boost::wsmatch m;
  ASSERT_TRUE(boost::regex_search(text, m, acs));
  // The run takes in the null and 0x7F and stops before 0x80, so three of the five characters
  // match.
  EXPECT_EQ(m.str(), std::wstring(L"a\0\x7F", 3));
  auto nonAsc = CompileRegex(p.builtInRegexTable.at(L"nonAsc"), false);
  std::wstring wide = L"x\u00e9\U0001F600y";
  ASSERT_TRUE(boost::regex_search(wide, m, nonAsc));
  // The match is the whole run between x and y, both characters together.
  EXPECT_EQ(m.str(), L"\u00e9\U0001F600");
}

}  // namespace
}  // namespace vx::test
