#include "arrays/array_store.h"

#include <algorithm>
#include <new>
#include <tuple>
#include <stdexcept>

#include "engine/convert.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A file that another program holds is tried again after a growing pause: its transaction usually
// ends soon, and one that holds the file for long should not cost a spinning thread. A save that
// failed otherwise (a full disk, a file that cannot be opened) is tried again the same way.
constexpr milliseconds kFirstBusyPause{250};
constexpr milliseconds kFirstRetryPause{1000};
constexpr milliseconds kLongestPause{5000};

// The exit notice names this many arrays at most.
constexpr size_t kNamesTold = 20;

// Why a write did not go through, as the user is told when the program ends.
const wchar_t* const kHeld = L"another program holds the database file";
const wchar_t* const kFull = L"the disk is full";
const wchar_t* const kOutOfTime = L"the time to write it ran out";
constexpr int kSqliteFull = 13;

// "a, b (why); c (why2)": names in order, those with one reason together, where it first comes.
std::wstring NamesWithReasons(const std::vector<std::pair<std::wstring, std::wstring>>& named, size_t more) {
  std::vector<std::pair<std::wstring, std::wstring>> groups;  // reason, names
  for (const auto& [name, why] : named) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == why; });
    if (group == groups.end()) {
      groups.emplace_back(why, name);
    } else {
      group->second += L", " + name;
    }
  }
  std::wstring text;
  for (const auto& [why, names] : groups) text += (text.empty() ? L"" : L"; ") + names + L" (" + why + L")";
  if (more > 0) text += L"; and " + std::to_wstring(more) + L" more";
  return text;
}

milliseconds Doubled(milliseconds pause) { return std::min(pause * 2, kLongestPause); }

// The memory an array holds: its characters, and where each of its strings and rows ends.
uint64_t HeldBytes(const CVornArray& array) {
  const CStringList& cells = array.rows.Cells();
  return (array.items.Text().size() + cells.Text().size()) * sizeof(wchar_t) +
         (array.items.size() + cells.size() + array.rows.size()) * sizeof(size_t);
}

}  // namespace

class CArrayStore::Turn {
 public:
  Turn(CArrayStore& store, Side side) : store(store) { store.TakeTurn(side); }
  ~Turn() { store.GiveTurn(); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  CArrayStore& store;
};

CArrayStore::CArrayStore(const std::filesystem::path& home, CArrayDatabase::ConnectionSetup connectionSetup)
    : dataHome(home), setup(std::move(connectionSetup)), retryPause(kFirstRetryPause), busyPause(kFirstBusyPause) {
  for (CArrayDatabase* database : {&commands, &writer}) {
    database->SetConnectionSetup(setup);
    database->SetTeller([this](const std::wstring& text) { Tell(text); });
  }
  commands.SetWait(CArrayDatabase::kStartWait);
  // Told at once rather than at the first save: the user learns why nothing will be kept.
  if (!commands.Open(dataHome)) Tell(commands.Describe(CppSQLite3Exception::NotOpen()));
  commands.SetWait(kLoadWait);
  writer.SetWait(kWriteWait);
}

CArrayStore::~CArrayStore() {
  Close();
  if (worker.joinable()) worker.join();
}

void CArrayStore::SaveArray(const std::wstring& name, VornArrayPtr array) {
  Row row = std::make_shared<int64_t>(0);
  Cache(name, array, row);
  Push(Job{Kind::kArray, name, std::move(array), {}, std::move(row)});
}

void CArrayStore::PutSetting(const std::wstring& name, const std::wstring& value) {
  Push(Job{Kind::kSetting, name, nullptr, value, nullptr});
}

void CArrayStore::EvictLeastRecentlyUsed() { Push(Job{Kind::kEviction, {}, nullptr, {}, nullptr}); }

void CArrayStore::Push(Job job) {
  std::lock_guard<std::mutex> guard(lock);
  if (job.kind == Kind::kArray) unsaved[job.name] = Unwritten{job.array, ++saved, job.row, {}};
  if (job.kind == Kind::kSetting) unwrittenSettings.try_emplace(job.name);
  if (closed) return;  // an array stays reachable for what is left of the session
  // A newer array or value of the name makes the ones that wait or failed needless; behind a file
  // that another program holds, they would only keep their arrays in memory.
  if (job.kind != Kind::kEviction) Forget(job.kind, job.name);
  if (job.kind == Kind::kEviction &&
      std::any_of(queue.begin(), queue.end(), [](const Job& other) { return other.kind == Kind::kEviction; })) {
    return;  // one waiting eviction does the work of several
  }
  if (!worker.joinable()) worker = std::thread(&CArrayStore::Run, this);
  queue.push_back(std::move(job));
  changed.notify_all();
}

bool CArrayStore::FindArray(const std::wstring& name, VornArrayPtr& array) {
  // A cache hit leaves the order as it is: only arrays brought in from further away become the
  // most recently used.
  auto cached = arrayCache.find(name);
  if (cached != arrayCache.end()) {
    VornArrayPtr held = cached->second.Held();
    if (held && Current(name, cached->second, held)) {
      array = std::move(held);
      return true;
    }
  }
  Row row;
  {
    std::lock_guard<std::mutex> guard(lock);
    auto waiting = unsaved.find(name);
    if (waiting != unsaved.end()) {
      array = waiting->second.array;
      row = waiting->second.row;
    }
  }
  if (!array) {
    // What the database holds is the newest: a save leaves `unsaved` only once it is committed.
    auto loaded = std::make_shared<CVornArray>();
    int64_t id = 0;
    bool found = false;
    {
      Turn turn(*this, Side::kCommand);
      found = commands.DbLoadArray(name, loaded, &id);
      // The pages of a large array read are of no use to the next statement.
      commands.db.ReleaseMemory();
    }
    if (!found) {
      // Gone from the file since it was looked at (another copy's eviction): what is cached stays.
      if (cached == arrayCache.end()) return false;
      array = cached->second.Held();
      return array != nullptr;
    }
    array = std::move(loaded);
    row = std::make_shared<int64_t>(id);
  }
  Cache(name, array, std::move(row));
  return true;
}

bool CArrayStore::Current(const std::wstring& name, const Cached& cached, const VornArrayPtr& held) {
  int64_t known = 0;
  {
    std::lock_guard<std::mutex> guard(lock);
    auto waiting = unsaved.find(name);
    if (waiting != unsaved.end()) return waiting->second.array == held;
    if (cached.row) known = *cached.row;
  }
  if (known == 0) return true;  // cached by hand: there is nothing to compare it with
  // A file that cannot tell at once leaves the cached array as it is, and so does one that no longer
  // holds the name (evicted): the cache answers for it, as it does in a single copy. The program's
  // own write under way is no reason to look: it cannot make a cached array stale.
  if (!TryTurn()) return true;
  const std::optional<int64_t> stored = commands.DbStoredRow(name);
  GiveTurn();
  return !stored || *stored == 0 || *stored == known;
}

void CArrayStore::CacheArray(const std::wstring& name, VornArrayPtr array) { Cache(name, std::move(array), nullptr); }

void CArrayStore::Cache(const std::wstring& name, VornArrayPtr array, Row row) {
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
  Cached entry;
  // A large array that the file holds, or will once its save is written (the queue keeps it until
  // then), is read from the file when it is used again. One cached by hand has nowhere else to come
  // from.
  if (row && HeldBytes(*array) > kKeptBytes) {
    entry.large = array;
  } else {
    entry.array = std::move(array);
  }
  entry.row = std::move(row);
  arrayCache[name] = std::move(entry);
}

std::vector<std::wstring> CArrayStore::CachedNames() const {
  return std::vector<std::wstring>(arrayCacheOrder.begin(), arrayCacheOrder.end());
}

bool CArrayStore::GetSetting(const std::wstring& name, std::wstring& value) {
  // A connection of its own for this one read on the UI thread, which opens nothing else.
  CArrayDatabase reader(CArrayDatabase::Access::kReadOnly);
  reader.SetConnectionSetup(setup);
  reader.SetWait(CArrayDatabase::kStartWait);
  return reader.Open(dataHome) && reader.DbGetSetting(name, value);
}

void CArrayStore::SetNoticeHandler(NoticeHandler handler) {
  std::vector<std::wstring> found;
  {
    std::lock_guard<std::mutex> guard(lock);
    noticeHandler = handler;
    if (handler) found.swap(untold);
  }
  for (const std::wstring& text : found) handler(text);
}

void CArrayStore::Tell(const std::wstring& text) {
  NoticeHandler handler;
  {
    std::lock_guard<std::mutex> guard(lock);
    if (!noticeHandler) {
      untold.push_back(text);
      return;
    }
    handler = noticeHandler;
  }
  handler(text);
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
  std::unique_lock<std::mutex> guard(lock);
  if (!closed) {
    closed = true;
    closeDeadline = Clock::now() + timeout;
    changed.notify_all();
  }
  // The thread's last tries end by the deadline; a try it began before may take one wait longer.
  if (worker.joinable() && changed.wait_until(guard, closeDeadline + kWriteWait, [this] { return ended; })) {
    guard.unlock();
    worker.join();
    guard.lock();
  }
  return unsaved.empty();
}

bool CArrayStore::SavingEnded() const {
  std::lock_guard<std::mutex> guard(lock);
  return !worker.joinable() || ended;
}

std::vector<std::wstring> CArrayStore::Unsaved() const {
  std::vector<std::pair<uint64_t, std::wstring>> ordered;
  {
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& [name, entry] : unsaved) ordered.emplace_back(entry.order, name);
  }
  std::sort(ordered.begin(), ordered.end());
  std::vector<std::wstring> names;
  for (auto& [order, name] : ordered) names.push_back(std::move(name));
  return names;
}

std::wstring CArrayStore::UnsavedNotice() const {
  std::vector<std::tuple<uint64_t, std::wstring, std::wstring>> arrays;
  std::vector<std::pair<std::wstring, std::wstring>> settings;
  {
    std::lock_guard<std::mutex> guard(lock);
    // What was never tried failed for what held up the tries before it, or for want of time.
    const std::wstring untried = lastHindrance.empty() ? kOutOfTime : lastHindrance;
    for (const auto& [name, entry] : unsaved) {
      arrays.emplace_back(entry.order, name, entry.why.empty() ? untried : entry.why);
    }
    for (const auto& [name, why] : unwrittenSettings) settings.emplace_back(name, why.empty() ? untried : why);
  }
  std::sort(arrays.begin(), arrays.end());
  std::sort(settings.begin(), settings.end());
  std::wstring text;
  if (!arrays.empty()) {
    const size_t shown = std::min(arrays.size(), kNamesTold);
    std::vector<std::pair<std::wstring, std::wstring>> named;
    for (size_t i = 0; i < shown; ++i) named.emplace_back(std::get<1>(arrays[i]), std::get<2>(arrays[i]));
    text = arrays.size() == 1 ? L"This array could not be saved and its contents are lost: "
                              : L"These arrays could not be saved and their contents are lost: ";
    text += NamesWithReasons(named, arrays.size() - shown) + L".";
  }
  if (!settings.empty()) {
    text += text.empty() ? L"" : L" ";
    text += settings.size() == 1 ? L"This setting could not be saved and its value is lost: "
                                 : L"These settings could not be saved and their values are lost: ";
    text += NamesWithReasons(settings, 0) + L".";
  }
  return text;
}

bool CArrayStore::Superseded(const Job& job) const {
  switch (job.kind) {
    case Kind::kArray: {
      auto newest = unsaved.find(job.name);
      return newest == unsaved.end() || newest->second.array != job.array;
    }
    case Kind::kSetting:
      return std::any_of(queue.begin(), queue.end(),
                         [&](const Job& other) { return other.kind == Kind::kSetting && other.name == job.name; });
    case Kind::kEviction:
      return false;
  }
  return false;
}

void CArrayStore::Written(const Job& job, int64_t row) {
  lastHindrance.clear();
  if (job.kind == Kind::kSetting && !Superseded(job)) unwrittenSettings.erase(job.name);
  if (job.kind != Kind::kArray) return;
  if (job.row) *job.row = row;
  // The file takes this name again: a later failure is news.
  failureTold.erase(job.name);
  // The database now answers for the name, unless a newer array of it waits.
  if (!Superseded(job)) unsaved.erase(job.name);
}

void CArrayStore::Forget(Kind kind, const std::wstring& name) {
  const auto same = [&](const Job& job) { return job.kind == kind && job.name == name; };
  for (std::deque<Job>* jobs : {&queue, &retry}) {
    jobs->erase(std::remove_if(jobs->begin(), jobs->end(), same), jobs->end());
  }
}

void CArrayStore::Hindered(const Job& job, const std::wstring& why) {
  lastHindrance = why;
  if (job.kind == Kind::kSetting) unwrittenSettings[job.name] = why;
  if (job.kind != Kind::kArray) return;
  auto entry = unsaved.find(job.name);
  if (entry != unsaved.end() && entry->second.array == job.array) entry->second.why = why;
}

CArrayStore::Outcome CArrayStore::Attempt(const Job& job, std::chrono::milliseconds wait, std::wstring& failure,
                                          std::wstring& why, int64_t& row) {
  Turn turn(*this, Side::kSaving);
  writer.SetWait(std::max(wait, milliseconds(1)));
  try {
    switch (job.kind) {
      case Kind::kArray:
        writer.DbSaveArray(job.name, job.array, &row);
        break;
      case Kind::kSetting:
        writer.WriteSetting(job.name, job.value);
        break;
      case Kind::kEviction:
        writer.DbEvictLeastRecentlyUsed();
        break;
    }
    // Once nothing more waits, the pages that the writes left with the connection are given back:
    // a large array's would otherwise stay. Kept while saves follow, which read the same pages.
    if (NothingQueued()) writer.db.ReleaseMemory();
    return Outcome::kWritten;
  } catch (const CppSQLite3Exception& e) {
    if (e.IsBusy()) {
      why = kHeld;
      return Outcome::kBusy;
    }
    failure = writer.Describe(e);
    why = e.ErrorCode() == kSqliteFull ? std::wstring(kFull) : L"the database file cannot be used: " + failure;
  } catch (const std::bad_alloc&) {
    failure = L"bad allocation";
    why = L"memory ran out";
  } catch (const std::exception& e) {
    failure = vx::WidenMessage(e.what());
    why = L"writing it failed: " + failure;
  } catch (...) {
    // The array operations let nothing else out; a setting's failure is told only at the end.
    why = L"writing it failed";
  }
  return Outcome::kFailed;
}

void CArrayStore::Run() {
  {
    Turn turn(*this, Side::kSaving);
    writer.Open(dataHome);
  }
  std::unique_lock<std::mutex> guard(lock);
  for (;;) {
    // The next job: none while another program holds the file; the failed ones when their pause is
    // over.
    for (;;) {
      if (closed) {
        FinalTries(guard);
        guard.unlock();
        try {
          writer.Close();
        } catch (...) {
        }
        guard.lock();
        ended = true;
        changed.notify_all();
        return;
      }
      const auto now = Clock::now();
      if (!retry.empty() && now >= retryAt) {
        std::move(retry.begin(), retry.end(), std::back_inserter(queue));
        retry.clear();
      }
      if (heldUntil && now >= *heldUntil) heldUntil.reset();
      if (!queue.empty() && !heldUntil) break;
      std::optional<Clock::time_point> wake = heldUntil;
      if (!retry.empty() && (!wake || retryAt < *wake)) wake = retryAt;
      if (wake) {
        changed.wait_until(guard, *wake);
      } else {
        changed.wait(guard);
      }
    }
    Job job = std::move(queue.front());
    queue.pop_front();
    if (Superseded(job)) {
      changed.notify_all();
      continue;
    }
    writing = true;
    guard.unlock();
    std::wstring failure, why;
    int64_t row = 0;
    const Outcome outcome = Attempt(job, kWriteWait, failure, why, row);
    guard.lock();
    if (outcome != Outcome::kWritten) Hindered(job, why);
    const auto now = Clock::now();
    std::wstring notice;
    if (job.kind == Kind::kEviction) {
      // Skipped when the file is busy or failing: the next command's eviction tries again.
    } else if (outcome == Outcome::kWritten) {
      Written(job, row);
      busyPause = kFirstBusyPause;
      retryPause = kFirstRetryPause;
      // The file takes writes again: what failed before is tried at once, after the queue.
      std::move(retry.begin(), retry.end(), std::back_inserter(queue));
      retry.clear();
    } else if (outcome == Outcome::kBusy) {
      // Tried again first, so that saves keep their order.
      if (!Superseded(job)) queue.push_front(std::move(job));
      heldUntil = now + busyPause;
      busyPause = Doubled(busyPause);
    } else if (!Superseded(job)) {
      if (job.kind == Kind::kArray && failureTold.insert(job.name).second) {
        notice = L"saving array " + job.name + L" failed: " + failure;
      }
      Forget(job.kind, job.name);
      retry.push_back(std::move(job));
      retryAt = now + retryPause;
      retryPause = Doubled(retryPause);
    }
    // Told before the job counts as done, so that whoever waits for the saves finds it told.
    if (!notice.empty()) {
      guard.unlock();
      Tell(notice);
      guard.lock();
    }
    writing = false;
    changed.notify_all();
  }
}

bool CArrayStore::NothingQueued() const {
  std::lock_guard<std::mutex> guard(lock);
  return queue.empty();
}

void CArrayStore::TakeTurn(Side side) {
  std::unique_lock<std::mutex> guard(turnLock);
  if (side == Side::kCommand) {
    ++commandsWaiting;
    turnGiven.wait(guard, [this] { return !turnTaken; });
    --commandsWaiting;
  } else {
    // A command waits for its answer; the saves only for their turn.
    turnGiven.wait(guard, [this] { return !turnTaken && commandsWaiting == 0; });
  }
  turnTaken = true;
}

bool CArrayStore::TryTurn() {
  std::lock_guard<std::mutex> guard(turnLock);
  if (turnTaken) return false;
  turnTaken = true;
  return true;
}

void CArrayStore::GiveTurn() {
  {
    std::lock_guard<std::mutex> guard(turnLock);
    turnTaken = false;
  }
  turnGiven.notify_all();
}

void CArrayStore::FinalTries(std::unique_lock<std::mutex>& guard) {
  // The settings still to write, the newest of each name, and every array the database lacks.
  std::vector<Job> rest;
  for (const std::deque<Job>* jobs : {&retry, &queue}) {
    for (const Job& job : *jobs) {
      if (job.kind != Kind::kSetting) continue;
      rest.erase(std::remove_if(rest.begin(), rest.end(), [&](const Job& other) { return other.name == job.name; }),
                 rest.end());
      rest.push_back(job);
    }
  }
  std::vector<std::pair<uint64_t, Job>> arrays;
  for (const auto& [name, entry] : unsaved) {
    arrays.emplace_back(entry.order, Job{Kind::kArray, name, entry.array, {}, entry.row});
  }
  std::sort(arrays.begin(), arrays.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, job] : arrays) rest.push_back(std::move(job));
  queue.clear();
  retry.clear();
  heldUntil.reset();

  writing = true;
  for (const Job& job : rest) {
    const auto now = Clock::now();
    if (now >= closeDeadline) break;
    guard.unlock();
    std::wstring failure, why;
    int64_t row = 0;
    const Outcome outcome =
        Attempt(job, std::chrono::duration_cast<milliseconds>(closeDeadline - now), failure, why, row);
    guard.lock();
    if (outcome == Outcome::kWritten) {
      Written(job, row);
    } else {
      Hindered(job, why);
    }
  }
  writing = false;
}
