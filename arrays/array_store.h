#pragma once
// Every named array while the program runs, in one place: the cache of the three most recently
// used, the arrays on their way to the database (or whose save failed), and the database itself.
// Because one object holds all three, a lookup sees an array that is still to be written before the
// older row the database keeps, and an array whose save failed stays reachable for the session.
//
// Two connections, each with one thread: the command worker's, for loads, and the save thread's,
// which writes the saves, the settings and the evictions one after another in the order they were
// issued. A save that fails is told, kept, and tried again after the next write that succeeds and
// after a growing pause; the file is opened again when it could not be. The two take turns at the
// file, so that the program never finds the file held by itself: a load waits behind the write
// under way, however long it takes, and goes before the writes still queued. SQLite's busy wait is
// then only ever a wait for another program.
//
// Another running copy of the program may share the file (one user on two displays, each session
// with a copy of its own). Each cached array knows the row it was read from or written to, and a
// save makes a new row, so one indexed lookup before a cached array is used tells whether the other
// copy has saved that name since; if it has, the newer array is loaded.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arrays/array_database.h"
#include "engine/vorn_array.h"

class CArrayStore {
 public:
  using NoticeHandler = std::function<void(const std::wstring& text)>;

  static constexpr size_t kCacheSize = 3;
  // An array that holds more memory than this is not kept in the cache once the file has it: a
  // later use reads it from the file again. So whatever a command saves, the program is back near
  // its idle size after it; until the array is written, the queue keeps it.
  static constexpr uint64_t kKeptBytes = uint64_t(16) << 20;
  // A command's load waits this long at most for a file that another program holds, then ends with
  // SQLite's busy text.
  static constexpr std::chrono::milliseconds kLoadWait{3000};
  // One try of the save thread: a file that another program holds is tried again after a pause.
  static constexpr std::chrono::milliseconds kWriteWait{500};
  // How long closing tries what is not written yet, by default.
  static constexpr std::chrono::milliseconds kCloseWait{5000};

  // Opens (or creates) the database in dataHome's data folder, waiting a moment at most. A
  // database that cannot be had now is tried again by every later save and load; meanwhile arrays
  // live for the session, and every save says that it failed.
  explicit CArrayStore(const std::filesystem::path& dataHome, CArrayDatabase::ConnectionSetup setup = nullptr);
  // Closes with the usual wait, then waits for a write still under way.
  ~CArrayStore();
  CArrayStore(const CArrayStore&) = delete;
  CArrayStore& operator=(const CArrayStore&) = delete;

  // Command worker, under the command lock.
  // Usable at once through the cache; written to the database in the background, after every save
  // issued before it.
  void SaveArray(const std::wstring& name, VornArrayPtr array);
  // The cache, then the arrays not yet in the database, then the database (which may throw its
  // errors). An array found beyond the cache becomes the most recently used cached one. A cached
  // array that the file holds under a newer row (saved by another copy of the program since) is
  // loaded anew.
  bool FindArray(const std::wstring& name, VornArrayPtr& array);
  // An array cached this way is not compared with the file.
  void CacheArray(const std::wstring& name, VornArrayPtr array);
  // The cached names, least recently used first.
  std::vector<std::wstring> CachedNames() const;

  // The eviction after each command: queued behind the saves, it never waits and never throws.
  void EvictLeastRecentlyUsed();

  // Read once at start-up, waiting a moment at most; false when the database cannot tell.
  bool GetSetting(const std::wstring& name, std::wstring& value);
  // Written in the background, in order with the saves; a failure is not told.
  void PutSetting(const std::wstring& name, const std::wstring& value);

  // Told, on whichever thread found it, what the user should know: a save that failed (once for
  // each array name until a save of that name goes through again), a database that cannot be opened
  // at start, a table set aside. What was found before a handler was set is told as soon as one is.
  void SetNoticeHandler(NoticeHandler handler);

  // Blocks until every save and setting issued so far has been written, or has failed and been
  // told.
  void WaitForSaves();
  // As above for at most timeout; true when everything was done in time.
  bool WaitForSaves(std::chrono::milliseconds timeout);
  // Takes no more work, and tries once more whatever is not written yet (the queue and the saves
  // that failed), waiting for the file no longer than timeout. Returns within about timeout, when
  // the save thread has ended or no later; true when everything issued was written. Later saves only
  // cache.
  bool Close(std::chrono::milliseconds timeout = kCloseWait);
  // The save thread has ended (or never ran): nothing writes any more.
  bool SavingEnded() const;
  // The arrays that the database does not hold, in the order they were saved.
  std::vector<std::wstring> Unsaved() const;
  // What the user is told when the program ends of the arrays and the settings that the database
  // does not hold: that they are lost, their names, and why they could not be written; empty when
  // there are none.
  std::wstring UnsavedNotice() const;

  // The command worker's connection (tests shape and look at the file through it).
  CArrayDatabase& Database() { return commands; }

 private:
  enum class Kind { kArray, kSetting, kEviction };
  // The ID of the row that holds an array in the file, 0 while it is not written; shared by the
  // array's save, which fills it in, and its cache entry. Read and written under lock.
  using Row = std::shared_ptr<int64_t>;
  struct Job {
    Kind kind;
    std::wstring name;
    VornArrayPtr array;  // kArray
    std::wstring value;  // kSetting
    Row row;             // kArray
  };
  struct Unwritten {
    VornArrayPtr array;
    uint64_t order;  // when it was saved
    Row row;
    std::wstring why;  // why its last try did not write it; empty while none failed
  };
  struct Cached {
    VornArrayPtr array;                // kept
    std::weak_ptr<CVornArray> large;   // not kept: an array past kKeptBytes, while others hold it
    Row row;                           // none for an array cached by hand
    VornArrayPtr Held() const { return array ? array : large.lock(); }
  };
  enum class Outcome { kWritten, kBusy, kFailed };
  // The program's own use of the file, one at a time.
  class Turn;
  enum class Side { kCommand, kSaving };

  void Push(Job job);
  void Cache(const std::wstring& name, VornArrayPtr array, Row row);
  // The cached array is the newest of its name: it waits to be written, or the file holds it under
  // the row it came with, or the file cannot tell at once.
  bool Current(const std::wstring& name, const Cached& cached, const VornArrayPtr& held);
  void Run();
  // Writes the job once, waiting for the file at most wait; when it is not written, failure says
  // what failed and why says so in the words of the notice at the end. An array written gets its
  // row.
  Outcome Attempt(const Job& job, std::chrono::milliseconds wait, std::wstring& failure, std::wstring& why,
                  int64_t& row);
  // The job was not written, for the reason given. Caller holds lock.
  void Hindered(const Job& job, const std::wstring& why);
  // After Close: each job not written yet, tried once until the deadline.
  void FinalTries(std::unique_lock<std::mutex>& guard);
  // A newer job of the same kind and name makes this one needless. Caller holds lock.
  bool Superseded(const Job& job) const;
  // Caller holds lock.
  void Written(const Job& job, int64_t row);
  // Drops the jobs of this kind and name that wait or failed. Caller holds lock.
  void Forget(Kind kind, const std::wstring& name);
  bool Drained() const { return queue.empty() && !writing; }
  // Takes lock.
  bool NothingQueued() const;
  void Tell(const std::wstring& text);
  // Waits for the file; a command waiting goes before the save thread's next write.
  void TakeTurn(Side side);
  // Takes the turn only when the file is free of the program's own writes now.
  bool TryTurn();
  void GiveTurn();

  const std::filesystem::path dataHome;
  const CArrayDatabase::ConnectionSetup setup;
  CArrayDatabase commands;
  CArrayDatabase writer;  // the save thread's

  // The cache, touched by the command worker only.
  std::unordered_map<std::wstring, Cached> arrayCache;
  std::list<std::wstring> arrayCacheOrder;

  mutable std::mutex lock;
  std::condition_variable changed;
  std::deque<Job> queue;
  // Jobs that failed, tried again after the next write that succeeds or at retryAt.
  std::deque<Job> retry;
  std::chrono::steady_clock::time_point retryAt;
  std::chrono::milliseconds retryPause;
  // While another program holds the file, the queue waits until then.
  std::optional<std::chrono::steady_clock::time_point> heldUntil;
  std::chrono::milliseconds busyPause;
  // The newest array of each name that the database does not hold yet: queued, being written, or
  // failed. Lookups find it here before they reach the database.
  std::unordered_map<std::wstring, Unwritten> unsaved;
  // The names whose failure has been told since a save of theirs last went through: a command that
  // saves the same name again and again on a file that cannot take it tells it once.
  std::unordered_set<std::wstring> failureTold;
  // The settings that the database does not hold, by name, with why they were not written.
  std::unordered_map<std::wstring, std::wstring> unwrittenSettings;
  // Why the last try that did not write its job failed: what holds up the jobs behind it too.
  std::wstring lastHindrance;
  uint64_t saved = 0;
  bool writing = false;
  bool closed = false;  // no more work: the save thread makes its last tries and ends
  bool ended = false;
  std::chrono::steady_clock::time_point closeDeadline;
  NoticeHandler noticeHandler;
  std::vector<std::wstring> untold;  // notices found before a handler was set
  std::mutex turnLock;
  std::condition_variable turnGiven;
  bool turnTaken = false;    // guarded by turnLock
  int commandsWaiting = 0;   // guarded by turnLock
  std::thread worker;
};
