#include "host/core/one_stop.h"

#include <exception>

namespace vx {

COneStop::COneStop(Steps stopSteps) : COneStop(std::move(stopSteps), Times()) {}

COneStop::COneStop(Steps stopSteps, Times stopTimes) : steps(std::move(stopSteps)), times(stopTimes) {}

COneStop::~COneStop() {
  std::thread finishing;
  {
    std::lock_guard<std::mutex> guard(lock);
    finishing = std::move(stopThread);
  }
  if (finishing.joinable()) finishing.join();
}

bool COneStop::Begin(int status) {
  {
    std::lock_guard<std::mutex> guard(lock);
    if (begun) return false;
    begun = true;
    firstStatus = status;
    began = Clock::now();
  }
  steps.refuseWork();
  // The process is gone by the bound, whatever hangs: the UI thread in a display that stopped
  // answering, a thread that cannot be joined, the toolkit's own end. A thread that only sleeps,
  // touching nothing that the end of the process destroys.
  const Clock::time_point end = began + times.whole;
  std::thread([end, endProcess = steps.endProcess, status] {
    std::this_thread::sleep_until(end);
    endProcess(status);
  }).detach();
  std::lock_guard<std::mutex> guard(lock);
  stopThread = std::thread(&COneStop::Run, this);
  return true;
}

int COneStop::RunOnUiThread(int status, bool displayServes) {
  Begin(status);
  bool mine = false;
  {
    std::lock_guard<std::mutex> guard(lock);
    mine = !uiPartBegun;
    uiPartBegun = true;
  }
  if (mine) {
    steps.handOver();
    {
      std::lock_guard<std::mutex> guard(lock);
      handedOver = true;
    }
    changed.notify_all();
    const bool answered = steps.withdraw(displayServes);
    std::lock_guard<std::mutex> guard(lock);
    displayAnswered = answered;
  }
  std::unique_lock<std::mutex> guard(lock);
  changed.wait_until(guard, began + times.whole, [this] { return told; });
  return firstStatus;
}

void COneStop::Run() {
  Clock::time_point start;
  {
    std::unique_lock<std::mutex> guard(lock);
    start = began;
    changed.wait_until(guard, start + times.handOver, [this] { return handedOver; });
  }
  bool stoppedAll = false;
  // Whatever goes wrong in the work, the names are still told and the waiting ends.
  try {
    stoppedAll = steps.finishWork(start + times.work);
  } catch (...) {
  }
  try {
    steps.tell(start + times.told);
  } catch (...) {
  }
  {
    std::lock_guard<std::mutex> guard(lock);
    workStopped = stoppedAll;
    told = true;
  }
  changed.notify_all();
}

bool COneStop::Begun() const {
  std::lock_guard<std::mutex> guard(lock);
  return begun;
}

bool COneStop::Told() const {
  std::lock_guard<std::mutex> guard(lock);
  return told;
}

int COneStop::Status() const {
  std::lock_guard<std::mutex> guard(lock);
  return firstStatus;
}

bool COneStop::WorkStopped() const {
  std::lock_guard<std::mutex> guard(lock);
  return told && workStopped;
}

bool COneStop::DisplayAnswered() const {
  std::lock_guard<std::mutex> guard(lock);
  return displayAnswered;
}

}  // namespace vx
