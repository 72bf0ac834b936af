// The clipboard host's routing and workers, headless: a fake clipboard, a fake clock that the test
// moves, and a fake event loop whose timers and UI calls the test runs by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>

#include "arrays/command_processor.h"
#include "host/core/clipboard_host.h"
#include "host_fakes.h"
#include "standalone_processor.h"
#include "unit/largest_inputs.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;

CCommandProcessor& SharedProcessor() {
  static StandaloneProcessor processor;
  return processor;
}

// Opens once; every wait on it returns at once after that.
class Gate {
 public:
  void Open() { std::call_once(once, [this] { promise.set_value(); }); }
  void Wait() { future.wait(); }

 private:
  std::promise<void> promise;
  std::shared_future<void> future = promise.get_future().share();
  std::once_flag once;
};

class HostRouting : public ::testing::Test {
 protected:
  HostRouting() : clipboard(clock) {
    HostActions actions;
    actions.runCommand = [this](CCommandProcessor&, std::wstring& text, std::wstring& result) {
      ++commandsRun;
      if (blockCommands) commandGate.Wait();
      clock.Advance(commandMs);
      result = resultOverride.empty() ? L"done:" + text : resultOverride;
    };
    actions.buildTempArrays = [this](CCommandProcessor&, const std::wstring& text, std::mutex& lock, uint64_t) {
      if (blockPlainCopies) plainGate.Wait();
      std::lock_guard<std::mutex> guard(lock);
      plainCopies.push_back(text);
    };
    actions.storeDroppedFiles = [this](CCommandProcessor&, const std::wstring& text, std::mutex& lock, uint64_t) {
      std::lock_guard<std::mutex> guard(lock);
      fileLists.push_back(text);
    };
    actions.evictLeastRecentlyUsed = [this](CCommandProcessor&) { ++evictions; };
    host = std::make_unique<CClipboardHost>(SharedProcessor(), clipboard, clock, loop, std::move(actions));
    clipboard.SetChangeHandler([this] { host->OnClipboardUpdate(); });
    loop.SetTimerHandler([this](int id) { host->OnTimer(id); });
  }
  ~HostRouting() override {
    commandGate.Open();
    plainGate.Open();
    EXPECT_TRUE(host->Shutdown(60s));
  }

  // Another program puts text on the clipboard some time after the previous reading; the 5 ms
  // reading follows.
  void UserCopies(const std::wstring& text, int32_t afterMs = 300) {
    clock.Advance(afterMs);
    clipboard.CopyText(text);
    clock.Advance(kReadDelayMs);
    loop.FireTimers();
  }
  // Lets the command worker finish and its result reach the clipboard, then reads the change the
  // result caused, as the real timer would.
  void FinishCommand() {
    ASSERT_TRUE(loop.PumpUntil([this] { return !host->IsBusy(); }));
    loop.FireTimers();
  }
  std::vector<std::wstring> PlainCopies() {
    std::lock_guard<std::mutex> guard(host->commandLock);
    return plainCopies;
  }
  void WaitForPlainCopies(size_t n) {
    ASSERT_TRUE(loop.PumpUntil([&] { return PlainCopies().size() >= n && host->TempWorkerCount() == 0; }));
  }

  FakeClock clock;
  FakeClipboard clipboard;
  FakeLoop loop;
  std::unique_ptr<CClipboardHost> host;
  std::atomic<int> commandsRun{0};
  std::atomic<int> evictions{0};
  std::atomic<int32_t> commandMs{0};
  bool blockCommands = false;
  bool blockPlainCopies = false;
  Gate commandGate, plainGate;
  std::wstring resultOverride;
  std::vector<std::wstring> plainCopies, fileLists;
};

TEST_F(HostRouting, CommandWritesProcessingNoticeThenResult) {
  UserCopies(L"ab\r\nvx.p 3\r\n\r\n");
  EXPECT_TRUE(host->IsBusy());
  FinishCommand();
  EXPECT_EQ(clipboard.WrittenTexts(), (std::vector<std::wstring>{kProcessingNotice, L"done:ab\r\nvx.p 3"}));
  EXPECT_EQ(commandsRun, 1);
  ASSERT_TRUE(loop.PumpUntil([this] { return evictions == 1; }));
}

TEST_F(HostRouting, ResultComesNoSoonerThanSeventyMillisecondsAfterTheWorkerStarts) {
  struct Case {
    int32_t commandMs;
    std::vector<int32_t> sleeps;
  };
  for (const Case& c : {Case{0, {70}}, Case{10, {60}}, Case{69, {1}}, Case{70, {}}, Case{500, {}}}) {
    FakeClock caseClock;
    FakeClipboard caseClipboard(caseClock);
    FakeLoop caseLoop;
    HostActions actions;
    actions.runCommand = [&](CCommandProcessor&, std::wstring&, std::wstring& result) {
      caseClock.Advance(c.commandMs);
      result = L"r";
    };
    actions.evictLeastRecentlyUsed = [](CCommandProcessor&) {};
    CClipboardHost caseHost(SharedProcessor(), caseClipboard, caseClock, caseLoop, actions);
    caseClipboard.SetChangeHandler([&] { caseHost.OnClipboardUpdate(); });
    caseLoop.SetTimerHandler([&](int id) { caseHost.OnTimer(id); });
    caseClock.Advance(300);
    caseClipboard.CopyText(L"vx.x");
    caseLoop.FireTimers();
    ASSERT_TRUE(caseLoop.PumpUntil([&] { return !caseHost.IsBusy(); }));
    EXPECT_EQ(caseClock.Sleeps(), c.sleeps) << "command of " << c.commandMs << " ms";
    ASSERT_EQ(caseClipboard.writes.size(), 2u);
    EXPECT_GE(caseClipboard.writes[1].at - caseClipboard.writes[0].at, 70);
    EXPECT_TRUE(caseHost.Shutdown(5s));
  }
}

TEST_F(HostRouting, CommandWhileAnotherRunsGetsBusyNoticeAndIsNeverRun) {
  blockCommands = true;
  UserCopies(L"one\r\nvx.a");
  loop.FireTimers();  // the processing notice's own change
  UserCopies(L"two\r\nvx.b");
  EXPECT_EQ(clipboard.writes.back().text, kBusyNotice);
  commandGate.Open();
  FinishCommand();
  EXPECT_EQ(commandsRun, 1);
  EXPECT_EQ(clipboard.writes.back().text, L"done:one\r\nvx.a");
  // Once the result is written the next command is taken.
  UserCopies(L"three\r\nvx.c");
  FinishCommand();
  EXPECT_EQ(commandsRun, 2);
  EXPECT_EQ(clipboard.writes.back().text, L"done:three\r\nvx.c");
  ASSERT_TRUE(loop.PumpUntil([this] { return evictions == 2; }));
}

TEST_F(HostRouting, RepeatWithinTwoHundredMillisecondsIsOneCopy) {
  // UserCopies reads 5 ms after the copy, so readings are the copy's delay apart.
  UserCopies(L"hello");
  UserCopies(L"hello", 199 - kReadDelayMs);
  WaitForPlainCopies(1);
  UserCopies(L"hello", 200 - kReadDelayMs);
  WaitForPlainCopies(2);
  EXPECT_EQ(PlainCopies().size(), 2u);
}

TEST_F(HostRouting, EmptyClipboardClearsTheRepeatCheck) {
  UserCopies(L"hello");
  UserCopies(L"", 10);
  UserCopies(L"hello", 10);
  WaitForPlainCopies(2);
  EXPECT_EQ(PlainCopies(), (std::vector<std::wstring>{L"hello", L"hello"}));
}

TEST_F(HostRouting, OwnWriteIsDroppedOnceAndTheSameTextCopiedLaterIsUsed) {
  resultOverride = L"result";
  UserCopies(L"vx.x");
  FinishCommand();  // reads the result's own change: dropped
  EXPECT_TRUE(PlainCopies().empty());
  UserCopies(L"result", 200);
  WaitForPlainCopies(1);
  EXPECT_EQ(PlainCopies(), std::vector<std::wstring>{L"result"});
}

TEST_F(HostRouting, OwnTextCopiedBackWithinFiveHundredMillisecondsIsDropped) {
  // The user copies the program's last text before the change of its own write was read: inside
  // the window the text counts as the program's own, from 500 ms on as the user's.
  for (int32_t sinceWrite : {499, 500}) {
    std::wstring own = L"own " + std::to_wstring(sinceWrite);
    {
      std::lock_guard<std::mutex> guard(host->clipboardLock);
      host->PutTextOnClipboard(own);
    }
    loop.armed.clear();  // the own change is never read
    UserCopies(own, sinceWrite - kReadDelayMs);
  }
  WaitForPlainCopies(1);
  EXPECT_EQ(PlainCopies(), std::vector<std::wstring>{L"own 500"});
}

TEST_F(HostRouting, ResultThatIsACommandNeverRunsAgainEvenWhenReadLate) {
  resultOverride = L"x\r\nvx.again";
  UserCopies(L"vx.first");
  ASSERT_TRUE(loop.PumpUntil([this] { return !host->IsBusy(); }));
  clock.Advance(2000);  // the UI thread was slow to read the change its write caused
  loop.FireTimers();
  loop.FireTimers();
  EXPECT_EQ(commandsRun, 1);
  EXPECT_EQ(clipboard.writes.size(), 2u);
}

TEST_F(HostRouting, CommandLimitsAtTheirEdges) {
  VX_LARGEST_INPUTS();
  struct Case {
    const char* name;
    std::wstring text;
    bool accepted;
  };
  const std::wstring command = L"\r\nvx.x";
  std::vector<Case> cases = {
      {"20,000,000 characters", std::wstring(20'000'000 - command.size(), L'a') + command, true},
      {"20,000,001 characters", std::wstring(20'000'001 - command.size(), L'a') + command, false},
      {"100,000 line feeds", std::wstring(99'999, L'\n') + command, true},
      {"100,001 line feeds", std::wstring(100'000, L'\n') + command, false},
      {"trailing blanks do not count", std::wstring(20'000'000 - command.size(), L'a') + command + L"\r\n \t", true},
  };
  for (const Case& c : cases) {
    int before = commandsRun;
    UserCopies(c.text, 300);
    FinishCommand();
    EXPECT_EQ(commandsRun - before, c.accepted ? 1 : 0) << c.name;
    if (c.accepted) {
      const std::wstring& result = clipboard.writes.back().text;
      EXPECT_TRUE(result.starts_with(L"done:") && result.ends_with(command)) << c.name;
    } else {
      EXPECT_EQ(clipboard.writes.back().text, kTooLargeNotice) << c.name;
    }
  }
}

TEST_F(HostRouting, PlainCopyLimitsAtTheirEdges) {
  struct Case {
    const char* name;
    std::wstring text;
    bool used;
  };
  std::vector<Case> cases = {
      {"19,999 characters", std::wstring(19'999, L'a'), true},
      {"20,000 characters", std::wstring(20'000, L'b'), false},
      {"99 line feeds", L"c" + std::wstring(99, L'\n') + L"c", true},
      {"100 line feeds", L"d" + std::wstring(100, L'\n') + L"d", false},
  };
  size_t used = 0;
  for (const Case& c : cases) {
    UserCopies(c.text);
    if (c.used) ++used;
    WaitForPlainCopies(used);
    EXPECT_EQ(PlainCopies().size(), used) << c.name;
  }
  EXPECT_TRUE(clipboard.writes.empty()) << "a plain copy never gets a notice";
}

TEST_F(HostRouting, SixteenthTempArrayWorkerIsNotStarted) {
  blockPlainCopies = true;
  for (int i = 0; i < 16; ++i) UserCopies(L"copy " + std::to_wstring(i));
  EXPECT_EQ(host->TempWorkerCount(), 15);
  EXPECT_EQ(loop.threadsStarted, 15);
  plainGate.Open();
  WaitForPlainCopies(15);
  EXPECT_EQ(PlainCopies().size(), 15u);
  // Room again: the next copy is taken.
  UserCopies(L"copy 16");
  WaitForPlainCopies(16);
}

TEST_F(HostRouting, FileListFeedsTheFileTableEvenWhenRepeated) {
  clock.Advance(300);
  clipboard.CopyFiles({L"/home/u/a b.txt", L"/tmp/c"});
  loop.FireTimers();
  clock.Advance(10);
  clipboard.CopyFiles({L"/home/u/a b.txt", L"/tmp/c"});
  loop.FireTimers();
  clock.Advance(10);
  clipboard.CopyFiles({});
  loop.FireTimers();
  ASSERT_TRUE(loop.PumpUntil([this] { return host->DropWorkerCount() == 0 && loop.threadsStarted == 3; }));
  std::lock_guard<std::mutex> guard(host->commandLock);
  std::sort(fileLists.begin(), fileLists.end());  // the workers run side by side
  EXPECT_EQ(fileLists, (std::vector<std::wstring>{L"", L"/home/u/a b.txt\r\n/tmp/c\r\n", L"/home/u/a b.txt\r\n/tmp/c\r\n"}));
}

// A list of more files than a command's text may hold is dropped as a plain copy of that size is:
// no worker, no notice, and the file table stays as the last list left it.
TEST_F(HostRouting, FileListTooLargeIsDroppedWithoutANotice) {
  clock.Advance(300);
  clipboard.CopyFiles({}, true);
  loop.FireTimers();
  clock.Advance(10);
  clipboard.CopyFiles({L"/tmp/c"});
  loop.FireTimers();
  ASSERT_TRUE(loop.PumpUntil([this] { return host->DropWorkerCount() == 0 && loop.threadsStarted == 1; }));
  std::lock_guard<std::mutex> guard(host->commandLock);
  EXPECT_EQ(fileLists, (std::vector<std::wstring>{L"/tmp/c\r\n"}));
  EXPECT_TRUE(clipboard.writes.empty());
}

TEST_F(HostRouting, BurstOfChangesIsReadOnce) {
  clock.Advance(300);
  clipboard.CopyText(L"a");
  clipboard.CopyText(L"b");
  host->OnClipboardUpdate();  // same sequence number: nothing
  EXPECT_EQ(loop.armings, 2);
  EXPECT_EQ(loop.armed, (std::map<int, int>{{ID_TIMER_READ_CLIPBOARD, 5}}));
  loop.FireTimers();
  WaitForPlainCopies(1);
  EXPECT_EQ(PlainCopies(), std::vector<std::wstring>{L"b"});
  EXPECT_EQ(clipboard.reads, 1);
}

TEST_F(HostRouting, ClipboardWithoutTextOrFilesIsIgnored) {
  UserCopies(L"hello");
  clock.Advance(10);
  clipboard.CopyOther();
  loop.FireTimers();
  UserCopies(L"hello", 10);  // still a repeat: the picture did not clear the last text
  WaitForPlainCopies(1);
  EXPECT_EQ(PlainCopies().size(), 1u);
}

TEST_F(HostRouting, ResultAboveNinetyMillionCharactersIsReplacedByTheNotice) {
  VX_LARGEST_INPUTS();
  resultOverride = std::wstring(90'000'001, L'r');
  UserCopies(L"vx.big");
  FinishCommand();
  EXPECT_EQ(clipboard.writes.back().text, kResultTooLargeNotice);
}

TEST_F(HostRouting, WorkerThatCannotStartLeavesNothingBusyOrCounted) {
  loop.failThreads = true;
  UserCopies(L"vx.x");
  EXPECT_FALSE(host->IsBusy());
  EXPECT_EQ(clipboard.WrittenTexts(), std::vector<std::wstring>{kProcessingNotice});
  UserCopies(L"plain");
  EXPECT_EQ(host->TempWorkerCount(), 0);
  loop.failThreads = false;
  UserCopies(L"vx.y");
  FinishCommand();
  EXPECT_EQ(clipboard.writes.back().text, L"done:vx.y");
}

TEST_F(HostRouting, FailedWriteRemembersNothing) {
  clipboard.failWrites = true;
  UserCopies(L"vx.x");
  FinishCommand();
  EXPECT_FALSE(host->IsBusy());
  clipboard.failWrites = false;
  // The result was not placed, so the same text copied by the user is the user's.
  UserCopies(L"done:vx.x", 1);
  WaitForPlainCopies(1);
}

TEST_F(HostRouting, ShutdownWaitsForTheRunningCommandAndRefusesNewWork) {
  blockCommands = true;
  UserCopies(L"vx.slow");
  auto stopped = std::async(std::launch::async, [this] { return host->Shutdown(5s); });
  EXPECT_EQ(stopped.wait_for(50ms), std::future_status::timeout);
  commandGate.Open();
  EXPECT_TRUE(stopped.get());
  int started = loop.threadsStarted;
  UserCopies(L"vx.after");
  UserCopies(L"plain after");
  EXPECT_EQ(loop.threadsStarted, started);
}

TEST_F(HostRouting, ShutdownGivesUpAfterItsTimeout) {
  blockCommands = true;
  UserCopies(L"vx.stuck");
  EXPECT_FALSE(host->Shutdown(20ms));
}

}  // namespace
}  // namespace vx::test
