#pragma once
// In-memory stand-ins for the clipboard, the clock and the event loop, so that the routing and the
// workers run headless with time under the test's control.
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/event_loop.h"

namespace vx::test {

class FakeClock : public IClock {
 public:
  int32_t NowMs() override { return now.load(); }
  void SleepMs(int32_t ms) override {
    {
      std::lock_guard<std::mutex> guard(lock);
      sleeps.push_back(ms);
    }
    now += ms;
  }
  void Advance(int32_t ms) { now += ms; }
  std::vector<int32_t> Sleeps() {
    std::lock_guard<std::mutex> guard(lock);
    return sleeps;
  }
  std::atomic<int32_t> now{1000};

 private:
  std::mutex lock;
  std::vector<int32_t> sleeps;
};

struct ClipboardWrite {
  std::wstring text;
  int32_t at;
};

// Like the real one, a write is reported as a change synchronously, inside the write.
class FakeClipboard : public IClipboard {
 public:
  explicit FakeClipboard(IClock& clock) : clock(clock) {}
  uint32_t SequenceNumber() const override { return sequence; }
  ClipboardContent Read() override {
    ++reads;
    return content;
  }
  std::optional<TextPrint> WriteText(const std::wstring& text) override {
    if (failWrites) return std::nullopt;
    writes.push_back({text, clock.NowMs()});
    content = {ClipboardContent::Kind::kText, text, {}};
    Changed();
    return TextPrint::Of(text);
  }
  // What another program does.
  void CopyText(const std::wstring& text) {
    content = {text.empty() ? ClipboardContent::Kind::kEmpty : ClipboardContent::Kind::kText, text, {}};
    Changed();
  }
  void CopyFiles(const std::vector<std::wstring>& files, bool tooLarge = false) {
    content = {ClipboardContent::Kind::kFiles, L"", files};
    content.tooLarge = tooLarge;
    Changed();
  }
  void CopyOther() {
    content = {ClipboardContent::Kind::kNone, L"", {}};
    Changed();
  }
  std::vector<std::wstring> WrittenTexts() const {
    std::vector<std::wstring> texts;
    for (const auto& w : writes) texts.push_back(w.text);
    return texts;
  }

  ClipboardContent content;
  std::vector<ClipboardWrite> writes;
  int reads = 0;
  bool failWrites = false;

 private:
  void Changed() {
    ++sequence;
    NotifyChanged();
  }
  IClock& clock;
  uint32_t sequence = 0;
};

class FakeLoop : public IEventLoop {
 public:
  void ArmTimer(int id, int ms) override {
    armed[id] = ms;
    ++armings;
  }
  void RunOnUiThread(std::function<void()> call) override {
    std::lock_guard<std::mutex> guard(lock);
    queue.push_back(std::move(call));
  }
  bool StartThread(std::function<void()> body) override {
    if (failThreads) return false;
    ++threadsStarted;
    std::thread(std::move(body)).detach();
    return true;
  }
  // Fires every armed timer, as the UI thread would after their delay.
  void FireTimers() {
    auto due = std::move(armed);
    armed.clear();
    for (const auto& [id, ms] : due) TimerFired(id);
  }
  // Runs what the workers handed to the UI thread; true when something ran.
  bool PumpUi() {
    std::deque<std::function<void()>> calls;
    {
      std::lock_guard<std::mutex> guard(lock);
      calls.swap(queue);
    }
    for (auto& call : calls) call();
    return !calls.empty();
  }
  // Pumps the UI queue until the condition holds; gives up after a minute (a loaded machine with
  // the largest texts is slow, a hang is not).
  bool PumpUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (!PumpUi()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::map<int, int> armed;
  int armings = 0;
  std::atomic<int> threadsStarted{0};
  bool failThreads = false;

 private:
  std::mutex lock;
  std::deque<std::function<void()>> queue;
};

}  // namespace vx::test
