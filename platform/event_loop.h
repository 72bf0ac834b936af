#pragma once
// What the host needs from the UI thread's event loop and from the thread library.
#include <functional>

namespace vx {

class IEventLoop {
 public:
  virtual ~IEventLoop() = default;
  // Called on the UI thread with the id of each timer that fires.
  void SetTimerHandler(std::function<void(int)> handler) { timerHandler = std::move(handler); }
  // Arms a one-shot timer on the UI thread; arming the same id again restarts it.
  virtual void ArmTimer(int id, int ms) = 0;
  // Runs the call later on the UI thread; callable from any thread. Calls still queued when the
  // loop ends are dropped.
  virtual void RunOnUiThread(std::function<void()> call) = 0;
  // Starts a thread that nobody joins; false when it cannot be started (the call is then dropped).
  virtual bool StartThread(std::function<void()> body) = 0;

 protected:
  void TimerFired(int id) {
    if (timerHandler) timerHandler(id);
  }

 private:
  std::function<void(int)> timerHandler;
};

// A detached std::thread; false when the system refuses a new thread.
bool StartDetachedThread(std::function<void()> body);

}  // namespace vx
