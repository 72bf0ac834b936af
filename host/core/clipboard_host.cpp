#include "host/core/clipboard_host.h"

#include <algorithm>

#include "arrays/temp_arrays.h"
#include "engine/dispatch.h"
#include "engine/text.h"

namespace vx {

CClipboardHost::CClipboardHost(CCommandProcessor& processor, IClipboard& clipboard, IClock& clock, IEventLoop& loop,
                               HostActions actions)
    : commandProcessor(processor),
      clipboard(clipboard),
      clock(clock),
      loop(loop),
      actions(std::move(actions)),
      lastWriteClock(clock.NowMs()),
      lastUpdateClock(clock.NowMs()) {}

// Workers use this host to the end: it is not destroyed under them, however long they take. The
// program bounds that wait itself (Shutdown) and leaves without destroying anything when it runs out.
CClipboardHost::~CClipboardHost() {
  std::unique_lock<std::mutex> guard(threadsLock);
  stopping = true;
  threadsDone.wait(guard, [this] { return runningThreads == 0; });
}

void CClipboardHost::OnClipboardUpdate() {
  if (stopping) return;
  uint32_t sequence = clipboard.SequenceNumber();
  if (sequence == lastClipboardSequence) return;
  lastClipboardSequence = sequence;
  // Another program's copy while a reading runs replaces what that reading finds: the reading is
  // folded into the burst, as a change within the delay is, so that an older copy never runs or
  // lands after a newer one.
  if (reading && !writingOwn) readingOutdated = true;
  // Re-arming restarts the delay, so a burst of changes is read once.
  loop.ArmTimer(ID_TIMER_READ_CLIPBOARD, kReadDelayMs);
}

void CClipboardHost::OnTimer(int id) {
  if (id == ID_TIMER_REDRAW && actions.redraw) actions.redraw();
  if (id == ID_TIMER_READ_CLIPBOARD) ReadClipboard();
}

void CClipboardHost::ReadClipboard() {
  if (stopping) return;
  if (reading) {
    readAgain = true;
    return;
  }
  int32_t now = clock.NowMs();
  int32_t sinceWrite = ElapsedMs(now, lastWriteClock);
  int32_t sincePrevious = ElapsedMs(now, lastUpdateClock);
  lastUpdateClock = now;

  reading = true;
  readingOutdated = false;
  clipboard.ReadAsync([this, alive = std::weak_ptr<int>(aliveToken), sinceWrite,
                       sincePrevious](ClipboardContent content) {
    if (alive.expired()) return;
    reading = false;
    // An outdated reading is dropped; the change that outdated it has armed the next one.
    if (!stopping && !readingOutdated) Route(std::move(content), sinceWrite, sincePrevious);
    if (readAgain) {
      readAgain = false;
      ReadClipboard();
    }
  });
}

void CClipboardHost::Route(ClipboardContent&& content, int32_t sinceWrite, int32_t sincePrevious) {
  switch (content.kind) {
    case ClipboardContent::Kind::kFiles:
      // A list too large for a command's text is dropped, as a plain copy of that size is.
      if (!content.tooLarge) ReadFileList(content.files);
      return;
    case ClipboardContent::Kind::kNone:
      return;
    case ClipboardContent::Kind::kEmpty:
      content = {};
      [[fallthrough]];
    case ClipboardContent::Kind::kText:
      ReadText(std::move(content), sinceWrite, sincePrevious);
      return;
  }
}

void CClipboardHost::ReadText(ClipboardContent&& content, int32_t sinceWrite, int32_t sincePrevious) {
  const TextPrint text = content.print ? *content.print : TextPrint::Of(content.text);
  if (text.length == 0) {
    lastSeenText = {};
    return;
  }
  // A program that puts the same text on the clipboard twice in quick succession is one copy.
  if (sincePrevious < kRepeatWindowMs && text == lastSeenText) return;
  lastSeenText = text;
  // The change our own write caused is never a user's copy, however late its reading comes: a
  // result whose last line is a command must not run again by itself.
  bool ownChange = ownWriteSequence && *ownWriteSequence == lastClipboardSequence;
  if ((sinceWrite < kOwnWriteWindowMs || ownChange) && text == lastOwnText) {
    lastOwnText = {};
    ownWriteSequence.reset();
    return;
  }

  // From here on the text is the copy that the work gets.
  if (content.makeText) content = content.makeText();
  std::wstring copy = std::move(content.text);
  const size_t lineFeeds =
      content.lineFeeds ? *content.lineFeeds : size_t(std::count(copy.begin(), copy.end(), L'\n'));
  // A command is measured without the blanks at its end, which IsCommandLine cuts off.
  size_t trailingLineFeeds = 0;
  for (size_t i = copy.size(); i > 0 && IsBlank(copy[i - 1]); --i) trailingLineFeeds += copy[i - 1] == L'\n';
  if (IsCommandLine(copy)) {
    if (commandThread) {
      PutNotice(kBusyNotice);
      return;
    }
    if (content.tooLarge || copy.size() > kMaxCommandLength || lineFeeds - trailingLineFeeds > kMaxCommandLineFeeds) {
      PutNotice(kTooLargeNotice);
      return;
    }
    StartCommand(std::move(copy));
    return;
  }
  if (text.length < kPlainCopyLengthBound && lineFeeds <= kMaxPlainCopyLineFeeds) {
    StartCountedWorker(tempWorkerCount, kMaxTempWorkers, std::move(copy), TempArrayWorker);
  }
}

void CClipboardHost::ReadFileList(const std::vector<std::wstring>& files) {
  std::wstring text;
  for (const std::wstring& path : files) text.append(path).append(L"\r\n");
  StartCountedWorker(dropWorkerCount, kMaxDropWorkers, std::move(text), DropWorker);
}

void CClipboardHost::StartCommand(std::wstring&& text) {
  PutNotice(kProcessingNotice);
  // Busy from before the thread starts, so that a quick worker cannot clear the mark before it is
  // set and leave the program busy for ever.
  commandThread = true;
  auto job = std::make_unique<WorkerJob>(WorkerJob{this, std::move(text)});
  auto shared = std::make_shared<std::unique_ptr<WorkerJob>>(std::move(job));
  if (!StartTracked([shared] { CommandWorker(std::move(*shared)); })) commandThread = false;
}

void CClipboardHost::StartCountedWorker(std::atomic<int>& count, int limit, std::wstring&& text,
                                        int (*worker)(std::unique_ptr<WorkerJob>)) {
  if (count.load() >= limit) return;
  // Counted before the start and given back when it fails, so the count never misses a worker.
  ++count;
  // The ticket is taken here, on the UI thread, in the order the copies were read, so that
  // workers that finish out of order still leave the history and the arrays in copy order.
  auto shared = std::make_shared<std::unique_ptr<WorkerJob>>(
      std::make_unique<WorkerJob>(WorkerJob{this, std::move(text), TakeCopyTicket()}));
  if (!StartTracked([shared, worker] { worker(std::move(*shared)); })) --count;
}

void CClipboardHost::PutNotice(const std::wstring& notice) {
  std::lock_guard<std::mutex> guard(clipboardLock);
  PutTextOnClipboard(notice);
}

void CClipboardHost::PutTextOnClipboard(const std::wstring& text) { PutOnClipboard(clipboard.Prepare(text)); }

void CClipboardHost::PutOnClipboard(std::unique_ptr<IClipboard::Prepared> prepared) {
  uint32_t before = clipboard.SequenceNumber();
  writingOwn = true;
  std::optional<TextPrint> placed = clipboard.WritePrepared(std::move(prepared));
  writingOwn = false;
  if (!placed) return;
  lastOwnText = *placed;
  lastWriteClock = clock.NowMs();
  uint32_t after = clipboard.SequenceNumber();
  if (after != before) {
    ownWriteSequence = after;
  } else {
    ownWriteSequence.reset();
  }
}

void CClipboardHost::DeliverResult(std::unique_ptr<IClipboard::Prepared> result) {
  // Held in a shared box on its way: the call to the UI thread must be copyable.
  auto ready = std::make_shared<std::unique_ptr<IClipboard::Prepared>>(std::move(result));
  loop.RunOnUiThread([this, ready] {
    // The program is ending: a result placed now would leave the clipboard with the process.
    if (stopping) {
      commandThread = false;
      return;
    }
    {
      std::lock_guard<std::mutex> guard(clipboardLock);
      PutOnClipboard(std::move(*ready));
    }
    commandThread = false;
  });
}

bool CClipboardHost::StartTracked(std::function<void()> body) {
  {
    std::lock_guard<std::mutex> guard(threadsLock);
    if (stopping) return false;
    ++runningThreads;
  }
  bool started = loop.StartThread([this, body = std::move(body)] {
    body();
    // Notified under the lock: once Shutdown sees zero it may destroy this host.
    std::lock_guard<std::mutex> guard(threadsLock);
    --runningThreads;
    threadsDone.notify_all();
  });
  if (!started) {
    std::lock_guard<std::mutex> guard(threadsLock);
    --runningThreads;
    threadsDone.notify_all();
  }
  return started;
}

void CClipboardHost::StopTakingWork() {
  std::lock_guard<std::mutex> guard(threadsLock);
  stopping = true;
}

bool CClipboardHost::Shutdown(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> guard(threadsLock);
  stopping = true;
  return threadsDone.wait_for(guard, timeout, [this] { return runningThreads == 0; });
}

}  // namespace vx
