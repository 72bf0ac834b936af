// Readings that end after they begin, as the real clipboard's do (it reads and converts off the UI
// thread): a change while a reading runs is read once that reading has been routed, a host that is
// gone before its reading ends routes nothing, and the program's own text is made only when the
// routing uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "arrays/command_processor.h"
#include "host/core/clipboard_host.h"
#include "host_fakes.h"
#include "standalone_processor.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;

// Takes what is on the clipboard when a reading begins and hands it over when the test says so.
class DeferringClipboard : public FakeClipboard {
 public:
  using FakeClipboard::FakeClipboard;
  void ReadAsync(std::function<void(ClipboardContent)> done) override {
    ClipboardContent content = Read();
    if (ownText && writes.size() > 0 && content.text == writes.back().text) {
      // What the real clipboard gives while it holds the program's own write.
      content.print = TextPrint::Of(content.text);
      content.makeText = [this, text = content.text] {
        ++textsMade;
        return ClipboardContent{ClipboardContent::Kind::kText, text, {}};
      };
      content.text.clear();
    }
    pending.push_back({std::move(content), std::move(done)});
  }
  void EndReading() {
    ASSERT_FALSE(pending.empty());
    auto reading = std::move(pending.front());
    pending.pop_front();
    reading.done(std::move(reading.content));
  }

  struct Reading {
    ClipboardContent content;
    std::function<void(ClipboardContent)> done;
  };
  std::deque<Reading> pending;
  bool ownText = false;
  int textsMade = 0;
};

class HostReading : public ::testing::Test {
 protected:
  HostReading() : clipboard(clock) {
    HostActions actions;
    actions.runCommand = [](CCommandProcessor&, std::wstring&, std::wstring& result) { result = L"result"; };
    actions.buildTempArrays = [this](CCommandProcessor&, const std::wstring& text, std::mutex& lock, uint64_t) {
      std::lock_guard<std::mutex> guard(lock);
      plainCopies.push_back(text);
    };
    actions.evictLeastRecentlyUsed = [](CCommandProcessor&) {};
    host = std::make_unique<CClipboardHost>(processor, clipboard, clock, loop, std::move(actions));
    clipboard.SetChangeHandler([this] { host->OnClipboardUpdate(); });
    loop.SetTimerHandler([this](int id) { host->OnTimer(id); });
  }
  ~HostReading() override {
    if (host) {
      EXPECT_TRUE(host->Shutdown(60s));
    }
  }
  void UserCopies(const std::wstring& text) {
    clock.Advance(300);
    clipboard.CopyText(text);
    loop.FireTimers();
  }
  std::vector<std::wstring> PlainCopies(size_t n) {
    EXPECT_TRUE(loop.PumpUntil([&] {
      std::lock_guard<std::mutex> guard(host->commandLock);
      return plainCopies.size() >= n && host->TempWorkerCount() == 0;
    }));
    std::lock_guard<std::mutex> guard(host->commandLock);
    std::vector<std::wstring> copies = plainCopies;
    std::sort(copies.begin(), copies.end());  // the workers run side by side
    return copies;
  }

  StandaloneProcessor processor;
  FakeClock clock;
  DeferringClipboard clipboard;
  FakeLoop loop;
  std::unique_ptr<CClipboardHost> host;
  std::vector<std::wstring> plainCopies;
};

TEST_F(HostReading, ChangesWhileAReadingRunsOutdateItAndAreReadOnceItEnds) {
  UserCopies(L"first");
  UserCopies(L"second");
  UserCopies(L"third");
  EXPECT_EQ(clipboard.pending.size(), 1u) << "one reading at a time";
  clipboard.EndReading();
  // The changes that came meanwhile are read once, and find the clipboard as it is now; what the
  // outdated reading found is dropped, as a copy replaced within the delay is.
  ASSERT_EQ(clipboard.pending.size(), 1u);
  clipboard.EndReading();
  EXPECT_TRUE(clipboard.pending.empty());
  EXPECT_EQ(clipboard.reads, 2);
  EXPECT_EQ(PlainCopies(1), (std::vector<std::wstring>{L"third"}));
}

TEST_F(HostReading, OnlyTheNewestOfTwoQuickCommandsRuns) {
  std::vector<std::wstring> ran;
  UserCopies(L"a\r\nvx.p 1");
  // The second copy comes before the first one's text has arrived. The timer need not have
  // fired yet: the change alone outdates the reading.
  clipboard.CopyText(L"b\r\nvx.p 2");
  clipboard.EndReading();
  EXPECT_TRUE(clipboard.writes.empty()) << "the outdated command was routed";
  loop.FireTimers();
  ASSERT_EQ(clipboard.pending.size(), 1u);
  EXPECT_EQ(clipboard.pending.front().content.text, L"b\r\nvx.p 2");
  clipboard.EndReading();
  ASSERT_TRUE(loop.PumpUntil([this] { return !host->IsBusy(); }));
  EXPECT_EQ(clipboard.WrittenTexts(), (std::vector<std::wstring>{kProcessingNotice, L"result"}));
}

TEST_F(HostReading, OwnWriteWhileAReadingRunsDoesNotOutdateIt) {
  UserCopies(L"vx.first");
  clipboard.EndReading();
  // The user copies while the command runs; its result is written before that copy's text has
  // arrived. The copy was made and is routed; the echo of the write is read after it.
  UserCopies(L"copied meanwhile");
  ASSERT_TRUE(loop.PumpUntil([this] { return !host->IsBusy(); }));
  clipboard.EndReading();
  EXPECT_EQ(PlainCopies(1), (std::vector<std::wstring>{L"copied meanwhile"}));
}

TEST_F(HostReading, ReadingThatEndsAfterTheHostIsGoneRoutesNothing) {
  UserCopies(L"vx.late");
  ASSERT_TRUE(host->Shutdown(5s));
  host.reset();
  clipboard.EndReading();
  EXPECT_TRUE(clipboard.writes.empty());
}

TEST_F(HostReading, OwnTextIsMadeOnlyWhenTheRoutingUsesIt) {
  clipboard.ownText = true;
  UserCopies(L"vx.x");
  clipboard.EndReading();
  ASSERT_TRUE(loop.PumpUntil([this] { return !host->IsBusy(); }));
  // The echoes of the notice and of the result (read as one burst) are dropped unmade.
  loop.FireTimers();
  clipboard.EndReading();
  EXPECT_EQ(clipboard.textsMade, 0);
  EXPECT_EQ(clipboard.WrittenTexts(), (std::vector<std::wstring>{kProcessingNotice, L"result"}));
  // Read again after the echo was taken, the same own text is a copy, and only now made.
  clock.Advance(600);
  host->ReadClipboard();
  clipboard.EndReading();
  EXPECT_EQ(clipboard.textsMade, 1);
  EXPECT_EQ(PlainCopies(1), std::vector<std::wstring>{L"result"});
}

}  // namespace
}  // namespace vx::test
