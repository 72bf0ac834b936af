#include "arrays/array_store.h"

#include <algorithm>
#include <stdexcept>

#include "arrays/stored_form.h"
#include "engine/convert.h"

namespace {

bool IsBusy(int code) { return code == 5 || code == 6; }

// A busy file is tried again after a growing pause: another program's transaction usually ends
// soon, one that holds the file for long should not cost a spinning thread.
std::chrono::milliseconds NextPause(std::chrono::milliseconds pause) {
  return std::min(pause * 2, std::chrono::milliseconds(5000));
}

}  // namespace

CArrayStore::CArrayStore(const std::filesystem::path& dataHome) { database.Open(dataHome); }

CArrayStore::~CArrayStore() { Close(); }

void CArrayStore::SaveArray(const std::wstring& name, VornArrayPtr array) {
  CacheArray(name, array);
  Push(Job{name, std::move(array), {}});
}

void CArrayStore::PutSetting(const std::wstring& name, const std::wstring& value) { Push(Job{name, nullptr, value}); }

void CArrayStore::Push(Job job) {
  std::lock_guard<std::mutex> guard(lock);
  if (job.array) unsaved[job.name] = job.array;
  if (closed) return;  // the array stays reachable for what is left of the session
  if (!worker.joinable()) worker = std::thread(&CArrayStore::Run, this);
  queue.push_back(std::move(job));
  changed.notify_all();
}

bool CArrayStore::FindArray(const std::wstring& name, VornArrayPtr& array) {
  // A cache hit leaves the order as it is: only arrays brought in from further away become the
  // most recently used.
  auto cached = arrayCache.find(name);
  if (cached != arrayCache.end()) {
    array = cached->second;
    return true;
  }
  {
    std::lock_guard<std::mutex> guard(lock);
    auto waiting = unsaved.find(name);
    if (waiting != unsaved.end()) array = waiting->second;
  }
  if (!array) {
    // What the database holds is the newest: a save leaves `unsaved` only once it is committed.
    auto loaded = std::make_shared<CVornArray>();
    if (!database.DbLoadArray(name, loaded)) return false;
    array = std::move(loaded);
  }
  CacheArray(name, array);
  return true;
}

void CArrayStore::CacheArray(const std::wstring& name, VornArrayPtr array) {
  while (arrayCacheOrder.size() > kCacheSize) {
    arrayCache.erase(arrayCacheOrder.front());
    arrayCacheOrder.pop_front();
  }
  auto known = std::find(arrayCacheOrder.begin(), arrayCacheOrder.end(), name);
  if (known != arrayCacheOrder.end()) {
    arrayCacheOrder.erase(known);
  } else if (arrayCacheOrder.size() == kCacheSize) {
    arrayCache.erase(arrayCacheOrder.front());
    arrayCacheOrder.pop_front();
  }
  arrayCacheOrder.push_back(name);
  arrayCache[name] = std::move(array);
}

void CArrayStore::EvictLeastRecentlyUsed() { database.DbEvictLeastRecentlyUsed(); }

bool CArrayStore::GetSetting(const std::wstring& name, std::wstring& value) {
  return database.DbGetSetting(name, value, CArrayDatabase::kStartWait);
}

void CArrayStore::SetFailureHandler(FailureHandler handler) {
  std::lock_guard<std::mutex> guard(lock);
  failureHandler = std::move(handler);
}

void CArrayStore::WaitForSaves() {
  std::unique_lock<std::mutex> guard(lock);
  changed.wait(guard, [this] { return Drained(); });
}

bool CArrayStore::WaitForSaves(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> guard(lock);
  return changed.wait_for(guard, timeout, [this] { return Drained(); });
}

bool CArrayStore::Close(std::chrono::milliseconds timeout) {
  bool written;
  {
    std::unique_lock<std::mutex> guard(lock);
    if (closed) return unsaved.empty();
    changed.wait_for(guard, timeout, [this] { return Drained(); });
    stopping = true;
    closed = true;
    queue.clear();
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
  {
    std::lock_guard<std::mutex> guard(lock);
    written = unsaved.empty();
  }
  try {
    database.Close();
  } catch (...) {
  }
  return written;
}

bool CArrayStore::Superseded(const Job& job) const {
  if (job.array) {
    auto newest = unsaved.find(job.name);
    return newest == unsaved.end() || newest->second != job.array;
  }
  return std::any_of(queue.begin(), queue.end(), [&](const Job& other) { return !other.array && other.name == job.name; });
}

void CArrayStore::Run() {
  std::unique_lock<std::mutex> guard(lock);
  for (;;) {
    changed.wait(guard, [this] { return stopping || !queue.empty(); });
    if (stopping) return;
    Job job = std::move(queue.front());
    queue.pop_front();
    writing = true;
    guard.unlock();
    std::wstring failure = Write(job);
    guard.lock();
    if (job.array) {
      auto newest = unsaved.find(job.name);
      // Written: the database now answers for the name, unless a newer array of it waits. A failed
      // array stays, so that the session keeps it.
      if (failure.empty() && newest != unsaved.end() && newest->second == job.array) unsaved.erase(newest);
    }
    FailureHandler report = job.array && !failure.empty() ? failureHandler : nullptr;
    writing = false;
    changed.notify_all();
    if (report) {
      guard.unlock();
      report(L"saving array " + job.name + L" failed: " + failure);
      guard.lock();
    }
  }
}

std::wstring CArrayStore::Write(const Job& job) {
  std::string bytes;
  if (job.array) {
    // Made before the database is taken, so that a large array does not hold up the commands' loads.
    try {
      bytes = WriteStoredForm(*job.array);
    } catch (...) {
      return L"serialization exception!";
    }
  }
  std::chrono::milliseconds pause(250);
  for (;;) {
    try {
      if (job.array) {
        database.DbSaveStoredForm(job.name, bytes);
      } else {
        database.WriteSetting(job.name, job.value);
      }
      return {};
    } catch (const CppSQLite3Exception& e) {
      if (!IsBusy(e.ErrorCode())) return e.ErrorMessage();
      std::unique_lock<std::mutex> guard(lock);
      if (stopping || Superseded(job)) return job.array && !Superseded(job) ? e.ErrorMessage() : std::wstring();
      // Another program holds the file: try again later rather than lose the array.
      changed.wait_for(guard, pause, [this] { return stopping; });
      pause = NextPause(pause);
    } catch (const std::bad_alloc&) {
      return L"bad allocation";
    } catch (const std::exception& e) {
      return vx::WidenMessage(e.what());
    } catch (...) {
      return L"unknown sqlite exception!";
    }
  }
}
