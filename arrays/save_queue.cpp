/*
 * Runs queued saves on one worker thread that the first push starts. One mutex guards the queue
 * and both flags, and one condition variable serves the worker and the waiters alike, hence
 * notify_all.
 */
#include "arrays/save_queue.h"

CSaveQueue::CSaveQueue(SaveFunction saveFunction, std::chrono::milliseconds wait)
    : save(std::move(saveFunction)), exitWait(wait) {}

CSaveQueue::~CSaveQueue() {
  {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait_for(guard, exitWait, [this] { return Drained(); });
    stopping = true;
    pending.clear();
  }
  changed.notify_all();
  // Joined with the lock released, as the worker needs it to see stopping and return.
  if (worker.joinable()) worker.join();
}

void CSaveQueue::Push(std::wstring name, VornArrayPtr array) {
  std::lock_guard<std::mutex> guard(lock);
  if (!worker.joinable()) worker = std::thread(&CSaveQueue::Run, this);
  pending.emplace_back(std::move(name), std::move(array));
  changed.notify_all();
}

void CSaveQueue::Wait() {
  std::unique_lock<std::mutex> guard(lock);
  // Pushes made meanwhile prolong the wait.
  changed.wait(guard, [this] { return Drained(); });
}

bool CSaveQueue::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> guard(lock);
  return changed.wait_for(guard, timeout, [this] { return Drained(); });
}

void CSaveQueue::Run() {
  std::unique_lock<std::mutex> guard(lock);
  for (;;) {
    changed.wait(guard, [this] { return stopping || !pending.empty(); });
    if (stopping) return;
    auto job = std::move(pending.front());
    pending.pop_front();
    // Set under the same lock as the pop; otherwise Drained could report true while this job is
    // still unsaved.
    saving = true;
    // Lets Push go on during a slow save.
    guard.unlock();
    save(job.first, job.second);
    job.second.reset();  // the queue holds no array longer than its save
    guard.lock();
    saving = false;
    changed.notify_all();
  }
}
