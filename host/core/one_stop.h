#pragma once
// The one stop that every ending of the program runs: Exit on the tray menu, a stop signal, the
// display going away, a clipboard connection that cannot be had again. Whichever ending comes first
// begins it and gives the process its exit status; one that comes meanwhile joins it and never cuts
// it short. The work and the saves get their time on a thread of the stop's own, so that neither a
// display that no longer answers nor a UI thread caught in it can keep anything unsaved from being
// named, and the process is gone within a bound whatever hangs. Nothing here runs an event loop.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vx {

class COneStop {
 public:
  using Clock = std::chrono::steady_clock;

  struct Steps {
    // Any thread, as the stop begins; quick: from here on no new work is taken.
    std::function<void()> refuseWork;
    // UI thread, first: what the user was in the middle of (a setting being typed) goes to the
    // store before it closes.
    std::function<void()> handOver;
    // UI thread, then: the window and the tray icon go, when the display serves, with every word
    // to the display bounded in time. True when the display answered.
    std::function<bool(bool displayServes)> withdraw;
    // The stop's thread: waits for the work and the saves until the deadline; true when nothing
    // runs any more.
    std::function<bool(Clock::time_point deadline)> finishWork;
    // The stop's thread: names what could not be saved, waiting for the telling no longer than the
    // deadline.
    std::function<void(Clock::time_point deadline)> tell;
    // Ends the process at once with the status, running nothing more of it.
    std::function<void(int status)> endProcess;
  };

  // Each counted from the stop's beginning.
  struct Times {
    // The work waits this long at most for the UI thread's hand-over.
    std::chrono::milliseconds handOver{1000};
    // The work and the saves have until then,
    std::chrono::milliseconds work{2500};
    // the telling until then,
    std::chrono::milliseconds told{3500};
    // and the process is gone by then, whatever hangs.
    std::chrono::milliseconds whole{4250};
  };

  explicit COneStop(Steps steps);
  COneStop(Steps steps, Times times);
  // Waits for the stop's thread, which its deadlines bound.
  ~COneStop();
  COneStop(const COneStop&) = delete;
  COneStop& operator=(const COneStop&) = delete;

  // Any thread: the first ending begins the stop, and its status is the process's; a later one
  // joins it. True for the ending that began it.
  bool Begin(int status);
  // UI thread: begins the stop unless it has begun, does the UI thread's part unless it was done
  // (or is being done further up this thread), then waits, without running the event loop, until
  // what could not be saved has been named. Returns the first ending's status.
  int RunOnUiThread(int status, bool displayServes);

  bool Begun() const;
  // What could not be saved has been named: the stop has run.
  bool Told() const;
  // The status of the first ending; 0 before any.
  int Status() const;
  // Once told: nothing runs any more, so that what the work used may be destroyed.
  bool WorkStopped() const;
  // Once the UI thread's part ran: the display answered, so that taking the windows down will not
  // hang on it.
  bool DisplayAnswered() const;

 private:
  void Run();

  Steps steps;
  const Times times;

  mutable std::mutex lock;
  std::condition_variable changed;
  bool begun = false;
  int firstStatus = 0;
  Clock::time_point began;
  bool uiPartBegun = false;
  bool handedOver = false;
  bool displayAnswered = false;
  bool told = false;
  bool workStopped = false;
  std::thread stopThread;
};

}  // namespace vx
