// The one stop, headless: steps that record what ran, on which thread and when, and that hang
// where a display that stopped answering would hang them.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/core/one_stop.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;
using Clock = COneStop::Clock;

// What the steps did. Shared, so that the stop's sleeping watchdog may still record after a test.
struct Record {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::string> steps;
  std::vector<int> ended;
  Clock::time_point workDeadline, tellDeadline;
  std::thread::id workThread;

  void Add(const std::string& step) {
    std::lock_guard<std::mutex> guard(lock);
    steps.push_back(step);
    changed.notify_all();
  }
  std::vector<std::string> Steps() {
    std::lock_guard<std::mutex> guard(lock);
    return steps;
  }
  // Waits until the process was ended, at most the limit; the statuses it was ended with.
  std::vector<int> EndedWithin(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait_for(guard, limit, [this] { return !ended.empty(); });
    return ended;
  }
};

// Short times, so that the watchdog's end comes within the test.
constexpr COneStop::Times kQuick{100ms, 300ms, 400ms, 700ms};

// A gate that a step waits at, as a step caught in a display that no longer answers does.
struct Gate {
  std::promise<void> opened;
  std::shared_future<void> future = opened.get_future().share();
  void Open() { opened.set_value(); }
};

COneStop::Steps RecordingSteps(const std::shared_ptr<Record>& record, std::shared_future<void> withdrawGate = {}) {
  COneStop::Steps steps;
  steps.refuseWork = [record] { record->Add("refuse work"); };
  steps.handOver = [record] { record->Add("hand over"); };
  steps.withdraw = [record, withdrawGate](bool displayServes) {
    record->Add(displayServes ? "withdraw" : "withdraw without the display");
    if (withdrawGate.valid()) withdrawGate.wait();
    return displayServes;
  };
  steps.finishWork = [record](Clock::time_point deadline) {
    {
      std::lock_guard<std::mutex> guard(record->lock);
      record->workDeadline = deadline;
      record->workThread = std::this_thread::get_id();
    }
    record->Add("finish work");
    return true;
  };
  steps.tell = [record](Clock::time_point deadline) {
    {
      std::lock_guard<std::mutex> guard(record->lock);
      record->tellDeadline = deadline;
    }
    record->Add("tell");
  };
  steps.endProcess = [record](int status) {
    std::lock_guard<std::mutex> guard(record->lock);
    record->ended.push_back(status);
    record->changed.notify_all();
  };
  return steps;
}

TEST(OneStop, RunsItsStepsInOrderWithTheWorkOffTheUiThread) {
  auto record = std::make_shared<Record>();
  COneStop stop(RecordingSteps(record));
  const Clock::time_point before = Clock::now();
  EXPECT_EQ(stop.RunOnUiThread(0, true), 0);
  // Back on the UI thread only once the names are told.
  EXPECT_TRUE(stop.Told());
  EXPECT_TRUE(stop.WorkStopped());
  EXPECT_TRUE(stop.DisplayAnswered());
  const std::vector<std::string> steps = record->Steps();
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0], "refuse work");
  EXPECT_EQ(steps[1], "hand over");
  // The window goes while the work is given its time, not after.
  EXPECT_NE(std::find(steps.begin(), steps.end(), "withdraw"), steps.end());
  EXPECT_LT(std::find(steps.begin(), steps.end(), "hand over"), std::find(steps.begin(), steps.end(), "finish work"));
  // The telling follows the work; the window may still be going meanwhile.
  EXPECT_LT(std::find(steps.begin(), steps.end(), "finish work"), std::find(steps.begin(), steps.end(), "tell"));
  std::lock_guard<std::mutex> guard(record->lock);
  EXPECT_NE(record->workThread, std::this_thread::get_id());
  // The default times: the work has 2.5 s from the beginning, the telling until 3.5 s.
  EXPECT_GE(record->workDeadline - before, 2500ms);
  EXPECT_LT(record->workDeadline - before, 3000ms);
  EXPECT_GE(record->tellDeadline - record->workDeadline, 1000ms);
  EXPECT_LT(record->tellDeadline - record->workDeadline, 1100ms);
}

TEST(OneStop, TheFirstEndingGivesTheStatusAndALaterOneJoinsIt) {
  auto record = std::make_shared<Record>();
  COneStop stop(RecordingSteps(record), kQuick);
  EXPECT_TRUE(stop.Begin(0));  // a stop signal
  EXPECT_FALSE(stop.Begin(1));
  // The display goes while the stop runs: its ending waits for the stop and keeps the first status.
  EXPECT_EQ(stop.RunOnUiThread(1, false), 0);
  EXPECT_TRUE(stop.Told());
  EXPECT_EQ(stop.Status(), 0);
  const std::vector<std::string> steps = record->Steps();
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "refuse work"), 1);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "finish work"), 1);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "tell"), 1);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "withdraw without the display"), 1);
  EXPECT_EQ(record->EndedWithin(5s), std::vector<int>{0});
}

TEST(OneStop, AnEndingOnTheUiThreadDuringItsOwnPartWaitsForTheNamesAndNeverCutsItShort) {
  auto record = std::make_shared<Record>();
  COneStop::Steps steps = RecordingSteps(record);
  COneStop* self = nullptr;
  int inner = -1;
  bool toldWhenInnerReturned = false;
  // The display breaks while the window goes: the toolkit says so from inside the withdrawal.
  steps.withdraw = [&](bool) {
    inner = self->RunOnUiThread(1, false);
    toldWhenInnerReturned = self->Told();
    return false;
  };
  COneStop stop(std::move(steps), kQuick);
  self = &stop;
  EXPECT_EQ(stop.RunOnUiThread(0, true), 0);
  EXPECT_EQ(inner, 0);
  EXPECT_TRUE(toldWhenInnerReturned);
  EXPECT_FALSE(stop.DisplayAnswered());
}

TEST(OneStop, AUiThreadCaughtInTheDisplayStillHasTheNamesToldAndTheProcessEnded) {
  auto record = std::make_shared<Record>();
  Gate display;
  COneStop stop(RecordingSteps(record, display.future), kQuick);
  const Clock::time_point began = Clock::now();
  // The UI thread begins the stop and never comes back from the display.
  std::thread ui([&] { stop.RunOnUiThread(0, true); });
  EXPECT_EQ(record->EndedWithin(5s), std::vector<int>{0});
  const auto took = Clock::now() - began;
  EXPECT_GE(took, kQuick.whole);
  EXPECT_TRUE(stop.Told());
  const std::vector<std::string> steps = record->Steps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "tell"), steps.end());
  display.Open();
  ui.join();
}

TEST(OneStop, AStopBegunOffTheUiThreadDoesItsWorkWhenTheUiThreadNeverComes) {
  auto record = std::make_shared<Record>();
  COneStop stop(RecordingSteps(record), kQuick);
  // A stop signal while the UI thread is caught elsewhere: its part never runs.
  EXPECT_TRUE(stop.Begin(0));
  EXPECT_EQ(record->EndedWithin(5s), std::vector<int>{0});
  EXPECT_TRUE(stop.Told());
  const std::vector<std::string> steps = record->Steps();
  EXPECT_EQ(steps, (std::vector<std::string>{"refuse work", "finish work", "tell"}));
}

TEST(OneStop, WorkThatThrowsStillHasTheNamesTold) {
  auto record = std::make_shared<Record>();
  COneStop::Steps steps = RecordingSteps(record);
  steps.finishWork = [](Clock::time_point) -> bool { throw std::runtime_error("no thread to be had"); };
  COneStop stop(std::move(steps), kQuick);
  EXPECT_EQ(stop.RunOnUiThread(1, true), 1);
  EXPECT_TRUE(stop.Told());
  EXPECT_FALSE(stop.WorkStopped());
  // Told although the work threw (the window may still be going meanwhile, on the UI thread).
  const std::vector<std::string> done = record->Steps();
  EXPECT_EQ(std::count(done.begin(), done.end(), "tell"), 1);
}

}  // namespace
}  // namespace vx::test
