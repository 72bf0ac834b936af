#pragma once
// The clipboard traffic of the resident program: every clipboard change becomes at most one piece
// of work (a command, a plain copy for the temporary arrays, or a copied file list), run on a
// worker thread; results and notices go back onto the clipboard. No toolkit here: the clipboard,
// the clock and the event loop come in through the platform interfaces.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/limits.h"
#include "engine/text.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/event_loop.h"

class CCommandProcessor;

namespace vx {

inline constexpr int ID_TIMER_REDRAW = 2;
inline constexpr int ID_TIMER_READ_CLIPBOARD = 4;

inline constexpr int kReadDelayMs = 5;
inline constexpr int32_t kRepeatWindowMs = 200;
inline constexpr int32_t kOwnWriteWindowMs = 500;
inline constexpr int kMaxTempWorkers = 15;
inline constexpr int kMaxDropWorkers = 15;
inline constexpr int32_t kShortestCommandMs = 70;

inline constexpr const wchar_t* kProcessingNotice = L"processing, please wait for a few seconds, and paste again..";
inline constexpr const wchar_t* kBusyNotice =
    L"error, another command is running, please wait for a few seconds, and do it again..";
inline const std::wstring kTooLargeNotice = L"the text is too large for Vastrode to process(more than " +
                                            vx::GroupThousands(kMaxCommandLineFeeds) +
                                            L" lines or the total length is bigger than " +
                                            vx::GroupThousands(kMaxCommandLength) + L")..";

// What the workers hand to the engine and the array store. The defaults are the real ones; tests
// put in their own to count, block or time them.
struct HostActions {
  std::function<void(CCommandProcessor&, std::wstring& text, std::wstring& result)> runCommand;
  // ticket: the copy's place in copy order, taken when the clipboard was read.
  std::function<void(CCommandProcessor&, const std::wstring& text, std::mutex& commandLock, uint64_t ticket)>
      buildTempArrays;
  std::function<void(CCommandProcessor&, const std::wstring& text, std::mutex& commandLock, uint64_t ticket)>
      storeDroppedFiles;
  std::function<void(CCommandProcessor&)> evictLeastRecentlyUsed;
  std::function<void()> redraw;  // the window's redraw after a restore
  static HostActions Real();
};

class CClipboardHost;

// The owning host and the copied text, handed to a worker, which owns it from then on.
struct WorkerJob {
  CClipboardHost* owner;
  std::wstring text;
  uint64_t ticket = 0;  // copy order of a plain copy or file list
};

class CClipboardHost {
 public:
  CClipboardHost(CCommandProcessor& processor, IClipboard& clipboard, IClock& clock, IEventLoop& loop,
                 HostActions actions = HostActions::Real());
  ~CClipboardHost();
  CClipboardHost(const CClipboardHost&) = delete;
  CClipboardHost& operator=(const CClipboardHost&) = delete;

  // UI thread: the clipboard changed; a new sequence number arms the 5 ms reading.
  void OnClipboardUpdate();
  // UI thread: a one-shot timer fired.
  void OnTimer(int id);
  // UI thread: reads the clipboard once and routes what it finds.
  void ReadClipboard();
  // UI thread only, the caller holding clipboardLock.
  void PutTextOnClipboard(const std::wstring& text);
  // The same with a text that the clipboard has made ready already.
  void PutOnClipboard(std::unique_ptr<IClipboard::Prepared> prepared);

  // Any thread: from now on no clipboard change is read, no work starts and no result is written.
  void StopTakingWork();
  // Stops taking new work and waits, at most for the timeout, until no worker runs any more.
  // True when every worker has ended; the host may then be destroyed.
  bool Shutdown(std::chrono::milliseconds timeout);

  bool IsBusy() const { return commandThread.load(); }
  int TempWorkerCount() const { return tempWorkerCount.load(); }
  int DropWorkerCount() const { return dropWorkerCount.load(); }

  CCommandProcessor& commandProcessor;
  std::mutex commandLock;
  std::mutex clipboardLock;

 private:
  friend int CommandWorker(std::unique_ptr<WorkerJob> job);
  friend int TempArrayWorker(std::unique_ptr<WorkerJob> job);
  friend int DropWorker(std::unique_ptr<WorkerJob> job);
  friend int EvictionWorker(CClipboardHost* owner);

  // Routes what one reading found; the clock values are those taken when the reading began.
  void Route(ClipboardContent&& content, int32_t sinceWrite, int32_t sincePrevious);
  void ReadText(ClipboardContent&& content, int32_t sinceWrite, int32_t sincePrevious);
  void ReadFileList(const std::vector<std::wstring>& files);
  void StartCommand(std::wstring&& text);
  void StartCountedWorker(std::atomic<int>& count, int limit, std::wstring&& text,
                          int (*worker)(std::unique_ptr<WorkerJob>));
  void PutNotice(const std::wstring& notice);
  // Starts a thread that Shutdown waits for; false (and nothing runs) once stopping or when the
  // thread cannot start.
  bool StartTracked(std::function<void()> body);
  // Called by a finishing command worker with the result made ready for the clipboard: it goes
  // onto the clipboard on the UI thread, and only then is the program free for the next command.
  void DeliverResult(std::unique_ptr<IClipboard::Prepared> result);

  IClipboard& clipboard;
  IClock& clock;
  IEventLoop& loop;
  HostActions actions;

  // Touched by the UI thread only. The last own and seen texts are kept as prints: a text of 20
  // million characters is compared without a copy of it.
  TextPrint lastOwnText;
  int32_t lastWriteClock;
  std::optional<uint32_t> ownWriteSequence;  // the change that our last write caused
  int32_t lastUpdateClock;
  TextPrint lastSeenText;
  uint32_t lastClipboardSequence = 0;
  // One reading at a time: a change while one runs is read when it has been routed.
  bool reading = false;
  bool readAgain = false;
  // Another program changed the clipboard while the reading ran; set only outside our own writes,
  // which report their change from inside the write.
  bool readingOutdated = false;
  bool writingOwn = false;
  // A reading that ends after this host is gone finds the token expired and routes nothing.
  std::shared_ptr<int> aliveToken = std::make_shared<int>(0);

  // Shared with the workers.
  std::atomic<bool> commandThread{false};
  std::atomic<int> tempWorkerCount{0};
  std::atomic<int> dropWorkerCount{0};
  std::atomic<bool> stopping{false};
  std::mutex threadsLock;
  std::condition_variable threadsDone;
  int runningThreads = 0;
};

int CommandWorker(std::unique_ptr<WorkerJob> job);
int TempArrayWorker(std::unique_ptr<WorkerJob> job);
int DropWorker(std::unique_ptr<WorkerJob> job);
int EvictionWorker(CClipboardHost* owner);

}  // namespace vx
