#pragma once
// Saves run one after another on one background thread, in the order they were issued, so that of
// two saves of one name the later always wins.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "arrays/vorn_array.h"

class CSaveQueue {
 public:
  // save must not throw; it runs on the queue's thread.
  using SaveFunction = std::function<void(const std::wstring& name, const VornArrayPtr& array)>;

  // exitWait bounds how long destruction waits for saves still queued.
  explicit CSaveQueue(SaveFunction save, std::chrono::milliseconds exitWait = std::chrono::seconds(5));
  // Waits up to exitWait for the queued saves; those not started by then are dropped, and the one
  // running is finished before the thread ends.
  ~CSaveQueue();
  CSaveQueue(const CSaveQueue&) = delete;
  CSaveQueue& operator=(const CSaveQueue&) = delete;

  // Starts the thread on first use; a failure to start it reaches the caller as std::system_error.
  void Push(std::wstring name, VornArrayPtr array);
  // Blocks until every save pushed so far has finished.
  void Wait();
  // As Wait, for at most timeout; true when everything was finished in time.
  bool WaitFor(std::chrono::milliseconds timeout);

 private:
  void Run();
  bool Drained() const { return pending.empty() && !saving; }

  SaveFunction save;
  std::chrono::milliseconds exitWait;
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::pair<std::wstring, VornArrayPtr>> pending;
  bool saving = false;
  bool stopping = false;
  std::thread worker;
};
