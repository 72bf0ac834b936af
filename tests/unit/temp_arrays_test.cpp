/*
 * Feeds copied texts and dropped files to the functions that turn them into arrays, and checks the
 * arrays and the copy history, th50. A ticket is taken when a copy happens, and the InOrder
 * functions go by it rather than by when their work ends: the history is sorted by ticket, and the
 * other arrays keep the newest copy. Tests without tickets of their own call BuildTempArrays,
 * which treats copies in the order of the calls. All calls on one processor share one mutex, as
 * they may come from several threads.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "standalone_processor.h"
#include "arrays/command_processor.h"
#include "arrays/temp_arrays.h"
#include "unit/largest_inputs.h"

namespace {

std::vector<std::wstring> History(CCommandProcessor& processor) {
  ArrayMap arrays;
  uint64_t length = 0;
  // A history that does not exist yet reads as an empty one.
  if (!processor.FindArray(L"th50", arrays, length)) return {};
  const CStringList& items = arrays.at(L"th50")->items;
  return std::vector<std::wstring>(items.begin(), items.end());
}

TEST(TempArrays, SplitCopiedLines) {
  const std::pair<std::wstring, std::vector<std::wstring_view>> cases[] = {
      {L"", {}},
      {L"a", {L"a"}},
      {L"a\r\n", {L"a"}},
      {L"a\n\nb", {L"a", L"", L"b"}},
      {L"a\r\r\nb\r", {L"a\r", L"b"}},
      {L"\n", {L""}},
  };
  // A line break ends a line and does not open another, so "a\r\n" is one line and "\n" is one
  // empty line. A single carriage return is taken off the end of a line: "a\r\r\n" leaves "a\r".
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitCopiedLines(text), lines);
}

TEST(TempArrays, OlderCopyFinishingLastNeitherReordersHistoryNorOverwritesArrays) {
  vx::test::StandaloneProcessor processor;
  std::mutex lock;
  uint64_t older = TakeCopyTicket();
  uint64_t newer = TakeCopyTicket();
  // The newer copy is finished first, so the older one arrives when its place is already behind.
  BuildTempArraysInOrder(processor, L"new", lock, newer);
  BuildTempArraysInOrder(processor, L"old", lock, older);
  EXPECT_EQ(History(processor), (std::vector<std::wstring>{L"old", L"new"}));
  EXPECT_EQ(processor.tempArrays.at(L"tl")->items, std::vector<std::wstring>{L"new"});

  StoreDroppedFilesInOrder(processor, L"/b\r\n", lock, newer);
  StoreDroppedFilesInOrder(processor, L"/a\r\n", lock, older);
  // The older drop was stored last, yet the array still shows the newer one.
  EXPECT_EQ(processor.tempArrays.at(L"tfile")->rows.at(0).at(0), L"b");
}

TEST(TempArrays, OlderCopyArrivingAtAFullHistoryFallsOff) {
  vx::test::StandaloneProcessor processor;
  std::mutex lock;
  uint64_t older = TakeCopyTicket();
  for (int i = 0; i < 50; ++i) BuildTempArrays(processor, std::to_wstring(i), lock);
  // The fifty copies above all came after this ticket was taken, so "late" sorts before "0" and is
  // the entry a history of fifty has no room for.
  BuildTempArraysInOrder(processor, L"late", lock, older);
  auto history = History(processor);
  ASSERT_EQ(history.size(), 50u);
  EXPECT_EQ(history.front(), L"0");
  EXPECT_EQ(history.back(), L"49");
}

TEST(TempArrays, ConcurrentWorkersKeepCopyOrder) {
  vx::test::StandaloneProcessor processor;
  std::mutex lock;
  std::vector<uint64_t> tickets;
  // Tickets are taken on this thread before any worker starts, so copy i surely holds the i-th
  // ticket.
  for (int i = 0; i < 15; ++i) tickets.push_back(TakeCopyTicket());
  std::vector<std::thread> workers;
  // Started newest first, as a worst case of scheduling.
  for (int i = 14; i >= 0; --i) {
    // The index is captured by value because the loop goes on changing it; what is captured by
    // reference outlives the workers, which are joined below.
    workers.emplace_back([&, i] { BuildTempArraysInOrder(processor, L"copy" + std::to_wstring(i), lock, tickets[i]); });
  }
  for (auto& w : workers) w.join();
  auto history = History(processor);
  ASSERT_EQ(history.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(history[i], L"copy" + std::to_wstring(i));
  EXPECT_EQ(processor.tempArrays.at(L"tl")->items.at(0), L"copy14");
}

TEST(TempArrays, LongCopyBuildsArraysButSkipsHistory) {
  vx::test::StandaloneProcessor processor;
  std::mutex lock;
  BuildTempArrays(processor, L"short", lock);
  BuildTempArrays(processor, std::wstring(20000, L'x'), lock);
  std::wstring manyLines;
  // These are only 200 characters, so it is the number of lines that keeps this copy out of the
  // history.
  for (int i = 0; i < 100; ++i) manyLines += L"l\n";
  BuildTempArrays(processor, manyLines, lock);
  EXPECT_EQ(History(processor), std::vector<std::wstring>{L"short"});
  EXPECT_EQ(processor.tempArrays.at(L"tl")->items.size(), 100u);

  std::wstring limit(19999, L'y');
  BuildTempArrays(processor, limit, lock);
  EXPECT_EQ(History(processor).size(), 2u) << "19,999 characters still enter the history";
}

TEST(TempArrays, AllElevenArraysChangeTogether) {
  vx::test::StandaloneProcessor processor;
  std::mutex lock;
  BuildTempArrays(processor, L"x", lock);
  for (const wchar_t* name : {L"tl", L"tlo", L"tle", L"tltrim", L"tlquo", L"tlsquo", L"tc", L"tx", L"ts", L"tso", L"tse"}) {
    ASSERT_TRUE(processor.tempArrays.count(name)) << name;
  }
  EXPECT_EQ(processor.tempArrays.at(L"tc")->dimension, kTwoDim);
  EXPECT_EQ(processor.tempArrays.at(L"tse")->dimension, kOneDim);
  // The twelfth is th50, which the same call fills.
  EXPECT_EQ(processor.tempArrays.size(), 12u) << "eleven arrays and the history";
}

}  // namespace

namespace {

// 8,500 quote-backslash pairs make the word matcher give up (fewer stay within its bounds); the
// worker must survive it and the line arrays stay exact.
TEST(TempArrays, TextTheWordMatcherGivesUpOnStillBuildsTheArrays) {
  VX_LARGEST_INPUTS();
  vx::test::StandaloneProcessor processor;
  std::mutex lock;
  std::wstring text;
  for (int i = 0; i < 8500; ++i) text += L"\"\\";
  BuildTempArrays(processor, text, lock);
  // The text has no line break, so it is one line, and at 17,000 characters it is still short
  // enough for the history.
  EXPECT_EQ(processor.tempArrays.at(L"tl")->items, std::vector<std::wstring>{text});
  EXPECT_EQ(History(processor), std::vector<std::wstring>{text});
  EXPECT_EQ(processor.tempArrays.at(L"tc")->rows.size(), 1u);
}

}  // namespace

// The clipboard host keeps these as plain function values: they must stay free of overloads.
static_assert(std::is_same_v<decltype(&BuildTempArrays), void (*)(CCommandProcessor&, const std::wstring&, std::mutex&)>);
// With a second overload, decltype would have no single function to choose and the build would
// stop here, as it does when a parameter changes.
static_assert(std::is_same_v<decltype(&StoreDroppedFiles), void (*)(CCommandProcessor&, const std::wstring&, std::mutex&)>);
