#pragma once
// Every named array while the program runs, in one place: the cache of the three most recently
// used, the arrays on their way to the database (or whose save failed), and the database itself.
// Because one object holds all three, a lookup sees an array that is still to be written before the
// older row the database keeps, and an array whose save failed stays reachable for the session.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "arrays/array_database.h"
#include "engine/vorn_array.h"

class CArrayStore {
 public:
  using FailureHandler = std::function<void(const std::wstring& message)>;

  static constexpr size_t kCacheSize = 3;
  // How long closing waits for the saves still queued.
  static constexpr std::chrono::milliseconds kCloseWait{5000};

  // Opens (or creates) the database in dataHome's data folder. An empty dataHome, or a folder that
  // cannot be had, leaves the store without a database: arrays then live for the session only, and
  // every save says that it failed.
  explicit CArrayStore(const std::filesystem::path& dataHome);
  // Closes with the usual wait.
  ~CArrayStore();
  CArrayStore(const CArrayStore&) = delete;
  CArrayStore& operator=(const CArrayStore&) = delete;

  // Command worker, under the command lock.
  // Usable at once through the cache; written to the database in the background, after every save
  // issued before it.
  void SaveArray(const std::wstring& name, VornArrayPtr array);
  // The cache, then the arrays not yet in the database, then the database (which may throw its
  // errors: a load waits a few seconds at most for a busy file). An array found beyond the cache
  // becomes the most recently used cached one.
  bool FindArray(const std::wstring& name, VornArrayPtr& array);
  void CacheArray(const std::wstring& name, VornArrayPtr array);

  // The eviction after each command; never throws.
  void EvictLeastRecentlyUsed();

  // Read once at start-up, waiting a moment at most; false when the database cannot tell.
  bool GetSetting(const std::wstring& name, std::wstring& value);
  // Written in the background, in order with the saves; a failure is not reported.
  void PutSetting(const std::wstring& name, const std::wstring& value);

  // Told of every save that failed, on the saving thread, with the text the user is shown.
  void SetFailureHandler(FailureHandler handler);

  // Blocks until every save and setting issued so far has been written, or has failed.
  void WaitForSaves();
  // As above for at most timeout; true when everything was done in time.
  bool WaitForSaves(std::chrono::milliseconds timeout);
  // Waits at most timeout for the queue, drops what has not started by then, finishes what runs and
  // closes the database. True when everything issued was written. Later saves only cache.
  bool Close(std::chrono::milliseconds timeout = kCloseWait);

  CArrayDatabase& Database() { return database; }

  // The cache, least recently used first; touched by the command worker only.
  std::unordered_map<std::wstring, VornArrayPtr> arrayCache;
  std::list<std::wstring> arrayCacheOrder;

 private:
  struct Job {
    std::wstring name;
    VornArrayPtr array;  // null for a setting
    std::wstring value;
  };

  void Push(Job job);
  void Run();
  // Writes one job, trying again while the file is busy; the failure text, or empty on success.
  std::wstring Write(const Job& job);
  // A newer job of the same kind and name makes this one needless. Caller holds lock.
  bool Superseded(const Job& job) const;
  bool Drained() const { return queue.empty() && !writing; }

  CArrayDatabase database;
  std::mutex lock;
  std::condition_variable changed;
  std::deque<Job> queue;
  // The newest array of each name that the database does not hold yet: queued, being written, or
  // failed. Lookups find it here before they reach the database.
  std::unordered_map<std::wstring, VornArrayPtr> unsaved;
  bool writing = false;
  bool stopping = false;
  bool closed = false;
  FailureHandler failureHandler;
  std::thread worker;
};
