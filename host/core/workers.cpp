#include "host/core/clipboard_host.h"

#include "arrays/command_processor.h"
#include "arrays/temp_arrays.h"
#include "engine/dispatch.h"
#include "platform/memory.h"

namespace vx {

HostActions HostActions::Real() {
  HostActions actions;
  actions.runCommand = DispatchCommand;
  actions.buildTempArrays = BuildTempArraysInOrder;
  actions.storeDroppedFiles = StoreDroppedFilesInOrder;
  actions.evictLeastRecentlyUsed = [](CCommandProcessor& processor) { processor.Store().EvictLeastRecentlyUsed(); };
  return actions;
}

int CommandWorker(std::unique_ptr<WorkerJob> job) {
  CClipboardHost& owner = *job->owner;
  std::wstring result;
  int32_t start = owner.clock.NowMs();
  {
    std::lock_guard<std::mutex> guard(owner.commandLock);
    try {
      owner.actions.runCommand(owner.commandProcessor, job->text, result);
    } catch (...) {
      // The dispatcher lets nothing out; should anything still escape, the command ends with the
      // dispatcher's own words for it instead of ending the program.
      result = L"unknown exception!";
    }
  }
  job.reset();
  // Every command is followed by one eviction, which the store queues behind the command's saves on
  // its own thread: nothing here waits for the database.
  EvictionWorker(&owner);
  if (result.size() > kMaxResultLength) result = kResultTooLargeNotice;
  // Converted for the clipboard here, within the wait below where the command leaves time for it,
  // rather than on the UI thread when it is written.
  std::unique_ptr<IClipboard::Prepared> ready = owner.clipboard.Prepare(std::move(result));
  // The processing notice and the result are at least this far apart, so a paste in between
  // shows the notice rather than a flicker.
  int32_t elapsed = ElapsedMs(owner.clock.NowMs(), start);
  if (elapsed < kShortestCommandMs) owner.clock.SleepMs(kShortestCommandMs - elapsed);
  owner.DeliverResult(std::move(ready));
  // The text and what the command built from it are freed: give that memory back, so that a
  // resident program does not keep the peak of its largest command. Done after the result is on
  // its way, which it must not hold up.
  ReleaseFreeMemory();
  return 0;
}

namespace {

using ArrayUpdate = std::function<void(CCommandProcessor&, const std::wstring&, std::mutex&, uint64_t)>;

// The shared body of the two array workers: run the update, give the job back, uncount.
int RunCountedWorker(std::unique_ptr<WorkerJob> job, const ArrayUpdate& update, std::atomic<int>& count) {
  CClipboardHost& owner = *job->owner;
  // A copy that cannot be taken in (say, memory runs out) is lost, not the program.
  try {
    update(owner.commandProcessor, job->text, owner.commandLock, job->ticket);
  } catch (...) {
  }
  job.reset();
  --count;
  return 0;
}

}  // namespace

int TempArrayWorker(std::unique_ptr<WorkerJob> job) {
  CClipboardHost& owner = *job->owner;
  return RunCountedWorker(std::move(job), owner.actions.buildTempArrays, owner.tempWorkerCount);
}

int DropWorker(std::unique_ptr<WorkerJob> job) {
  CClipboardHost& owner = *job->owner;
  return RunCountedWorker(std::move(job), owner.actions.storeDroppedFiles, owner.dropWorkerCount);
}

int EvictionWorker(CClipboardHost* owner) {
  try {
    owner->actions.evictLeastRecentlyUsed(owner->commandProcessor);
  } catch (...) {
  }
  return 0;
}

}  // namespace vx
