#pragma once
// A lock that a waiter can give up on after a while, built on a mutex and a condition variable so
// that every wait is one the thread checkers understand (a timed mutex waits inside a clock call
// that they do not see).
#include <chrono>
#include <condition_variable>
#include <mutex>

class CTimedLock {
 public:
  void lock() {
    std::unique_lock<std::mutex> guard(state);
    released.wait(guard, [this] { return !held; });
    held = true;
  }
  bool try_lock() {
    std::lock_guard<std::mutex> guard(state);
    if (held) return false;
    held = true;
    return true;
  }
  template <typename Rep, typename Period>
  bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout) {
    std::unique_lock<std::mutex> guard(state);
    if (!released.wait_for(guard, timeout, [this] { return !held; })) return false;
    held = true;
    return true;
  }
  void unlock() {
    {
      std::lock_guard<std::mutex> guard(state);
      held = false;
    }
    released.notify_one();
  }

 private:
  std::mutex state;
  std::condition_variable released;
  bool held = false;
};
