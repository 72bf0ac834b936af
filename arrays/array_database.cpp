#include "arrays/array_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

#include "arrays/stored_form.h"

namespace {

constexpr const wchar_t* kSchema[] = {
    L"PRAGMA page_size=16384;",
    L"PRAGMA default_cache_size=20000;",
    L"PRAGMA auto_vacuum = 0;",
    L"CREATE TABLE VORN_ARRAY(ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, NAME TEXT NOT NULL UNIQUE, "
    L"DONT_AUTO_DELETE INTEGER DEFAULT 0, DATA BLOB, LENGTH INTEGER, LAST_USED_DATE  INTEGER DEFAULT "
    L"(strftime('%Y-%m-%d %H:%M:%f','now','localtime')), CREATE_DATE  INTEGER DEFAULT "
    L"(strftime('%Y-%m-%d %H:%M:%f','now','localtime')), CHANGE_DATE  INTEGER DEFAULT "
    L"(strftime('%Y-%m-%d %H:%M:%f','now','localtime')));",
    L"CREATE TABLE VORN_SETTING(ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, NAME TEXT NOT NULL UNIQUE, "
    L"VAL TEXT, CREATE_DATE  INTEGER DEFAULT (strftime('%Y-%m-%d %H:%M:%f','now','localtime')), "
    L"CHANGE_DATE  INTEGER DEFAULT (strftime('%Y-%m-%d %H:%M:%f','now','localtime')));",
    L"CREATE UNIQUE INDEX ID_INDX on VORN_ARRAY(ID ASC);",
    L"CREATE UNIQUE INDEX NAME_INDX on VORN_ARRAY(NAME ASC);",
    L"CREATE INDEX LAST_USED_INDX on VORN_ARRAY(LAST_USED_DATE ASC);",
};

constexpr const wchar_t* kCountEvictable = L"SELECT COUNT(ID) FROM VORN_ARRAY WHERE DONT_AUTO_DELETE!=1";
constexpr const wchar_t* kOldestEvictable =
    L"SELECT ID FROM VORN_ARRAY WHERE DONT_AUTO_DELETE!=1 ORDER BY LAST_USED_DATE  LIMIT 1";
constexpr const wchar_t* kDeleteOldest =
    L"DELETE FROM VORN_ARRAY WHERE ID IN (SELECT ID FROM VORN_ARRAY WHERE DONT_AUTO_DELETE!=1 "
    L"ORDER BY LAST_USED_DATE  LIMIT ?);";
constexpr const wchar_t* kCountName = L"SELECT COUNT(NAME) AS NAME_COUNT FROM VORN_ARRAY WHERE NAME=?;";
constexpr const wchar_t* kDeleteName = L"DELETE FROM VORN_ARRAY WHERE NAME=?;";
constexpr const wchar_t* kDeleteId = L"DELETE FROM VORN_ARRAY WHERE ID=?;";
constexpr const wchar_t* kInsert = L"INSERT INTO VORN_ARRAY(NAME, DATA, LENGTH) VALUES (?, ?, ?);";
constexpr const wchar_t* kSelect = L"SELECT NAME, DATA FROM VORN_ARRAY WHERE NAME =?";
constexpr const wchar_t* kTouch =
    L"UPDATE VORN_ARRAY SET LAST_USED_DATE=strftime('%Y-%m-%d %H:%M:%f','now','localtime') WHERE NAME=?;";
constexpr const wchar_t* kPutSetting = L"REPLACE INTO VORN_SETTING(NAME, VAL) VALUES (?, ?);";
constexpr const wchar_t* kGetSetting = L"SELECT VAL FROM VORN_SETTING WHERE NAME=?;";

constexpr const char* kSerializationFailed = "serialization exception!";
constexpr const char* kUnreadableArray =
    "Arrays under different architecture systems cannot be used interchangeably, or the array(s) may be "
    "broken!";

// Rolls back unless committed, so that a failed step leaves the database as it was. A save takes
// the write lock at once; the schema transaction must not, since the page size of a new file can
// only be set before its first page is made.
class Transaction {
 public:
  explicit Transaction(CppSQLite3DB& db, const wchar_t* begin = L"BEGIN IMMEDIATE;") : db(db) { db.ExecuteDML(begin); }
  ~Transaction() {
    if (committed) return;
    try {
      db.ExecuteDML(L"ROLLBACK;");
    } catch (...) {
    }
  }
  void Commit() {
    db.ExecuteDML(L"COMMIT;");
    committed = true;
  }

 private:
  CppSQLite3DB& db;
  bool committed = false;
};

// One statement with its text parameters bound, run for its changes, then reset.
void Update(CppSQLite3DB& db, const wchar_t* sql, const std::wstring& text) {
  CppSQLite3Statement statement = db.CreateStatement(sql);
  statement.BindText(1, text);
  statement.ExecuteUpdate();
  statement.Reset();
}

void Update(CppSQLite3DB& db, const wchar_t* sql, int64_t value) {
  CppSQLite3Statement statement = db.CreateStatement(sql);
  statement.BindInteger(1, value);
  statement.ExecuteUpdate();
  statement.Reset();
}

// A failure inside an array operation leaves as the database layer's exception or as a standard
// exception with the same text; anything else gets the operation's own text.
template <typename Operation>
bool Translated(const char* unknownText, Operation operation) {
  try {
    return operation();
  } catch (const CppSQLite3Exception&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error(e.what());
  } catch (...) {
    throw std::runtime_error(unknownText);
  }
}

}  // namespace

std::filesystem::path DefaultDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share";
  return {};
}

std::filesystem::path GetDataFolder(const std::filesystem::path& dataHome) {
  if (dataHome.empty()) return {};
  const std::filesystem::path folder = dataHome / "Vastrode";
  // Folders made here hold the user's copied texts, so only the user may enter them.
  std::filesystem::path made;
  std::error_code error;
  for (const auto& part : folder) {
    made /= part;
    if (std::filesystem::exists(made, error)) continue;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return {};
  }
  return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path();
}

namespace {

// The file holds every copied text the user saved, so only the user may read it, even where the
// data folder is open to others. SQLite gives its journal the same permissions. A file that an
// earlier build made readable by others is closed to them too.
void MakePrivateFile(const std::filesystem::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) {
    if (errno != ENOENT) return;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return;
  }
  if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    ::chmod(file.c_str(), status.st_mode & S_IRWXU);
  }
}

void CloseQuietly(CppSQLite3DB& db) {
  try {
    db.Close();
  } catch (...) {
  }
}

bool IsBusy(const CppSQLite3Exception& e) { return e.ErrorCode() == 5 || e.ErrorCode() == 6; }

bool HasTable(CppSQLite3DB& db, const wchar_t* name) {
  return db.QueryInteger(std::wstring(L"SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='") + name +
                         L"' COLLATE NOCASE;") > 0;
}

// The schema's own cache size lets SQLite keep hundreds of megabytes of pages after one large
// array; a few megabytes serve every statement the program runs.
constexpr const wchar_t* kBoundedPageCache = L"PRAGMA cache_size=-4096;";

}  // namespace

// One operation's hold on the connection: the lock within the operation's wait (else SQLite's busy
// error, as if the file were locked), and SQLite's own wait for other programs bounded the same way.
class CArrayDatabase::Session {
 public:
  Session(CArrayDatabase& database, DatabaseWait wait) : database(database), lock(database.dbLock, std::defer_lock) {
    const auto start = std::chrono::steady_clock::now();
    if (!lock.try_lock_for(wait.total)) throw CppSQLite3Exception::WithSqliteText(5);
    const auto left = wait.total - std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    database.db.SetBusyTimeout(int32_t(std::max<int64_t>(left.count(), 1)));
    // A file that was busy at start gets its tables now. Still busy, the operation would only wait
    // again for the same lock; any other failure is left for its own statements to report.
    try {
      database.EnsureSchema();
    } catch (const CppSQLite3Exception& e) {
      if (IsBusy(e)) throw;
    } catch (...) {
    }
  }

 private:
  CArrayDatabase& database;
  std::unique_lock<CTimedLock> lock;
};

CArrayDatabase::~CArrayDatabase() {
  try {
    Close();
  } catch (...) {
  }
}

bool CArrayDatabase::Open(const std::filesystem::path& dataHome) {
  std::lock_guard<CTimedLock> lock(dbLock);
  CloseQuietly(db);
  schemaChecked = false;
  const std::filesystem::path folder = GetDataFolder(dataHome);
  if (folder.empty()) return false;
  OpenFile(folder / "Vastrode.db");
  return db.IsOpen();
}

void CArrayDatabase::OpenFile(const std::filesystem::path& file) {
  MakePrivateFile(file);
  db.SetBusyTimeout(int32_t(kStartWait.total.count()));
  try {
    db.Open(file.string());
    db.ExecuteDML(kBoundedPageCache);
  } catch (...) {
    return;  // Open leaves the connection closed when it fails
  }
  try {
    db.QueryInteger(L"SELECT COUNT(*) FROM sqlite_master;");
  } catch (const CppSQLite3Exception&) {
    // A file that cannot be read as a database stays open, unexamined: each load then reports what
    // SQLite finds wrong with it, rather than a missing database. A file that another program holds
    // locked gets its tables on first use.
    return;
  }
  try {
    EnsureSchema();
  } catch (const CppSQLite3Exception& e) {
    if (IsBusy(e)) return;
    CloseQuietly(db);
  } catch (...) {
    CloseQuietly(db);  // tables that cannot be made: the program runs without a database
  }
}

void CArrayDatabase::EnsureSchema() {
  if (schemaChecked || !db.IsOpen()) return;
  if (db.QueryInteger(L"SELECT COUNT(*) FROM sqlite_master;") == 0) {
    // A file without any table is new, or was left empty by a first start that did not finish: it
    // gets the whole schema in one transaction, so no later start can find only part of it. The
    // transaction must not take the write lock at once: the page size of a new file can only be
    // set before its first page is made.
    Transaction transaction(db, L"BEGIN;");
    for (const wchar_t* statement : kSchema) db.ExecuteDML(statement);
    transaction.Commit();
  } else {
    // A file that already holds tables of its own (made by another program, or by hand) gets the
    // tables it lacks; a table it has is left as it is.
    const bool arrays = HasTable(db, L"VORN_ARRAY"), settings = HasTable(db, L"VORN_SETTING");
    if (!arrays || !settings) {
      Transaction transaction(db);
      if (!arrays) {
        for (size_t i : {3, 5, 6, 7}) db.ExecuteDML(kSchema[i]);
      }
      if (!settings) db.ExecuteDML(kSchema[4]);
      transaction.Commit();
    }
  }
  db.ExecuteDML(kBoundedPageCache);
  schemaChecked = true;
}

void CArrayDatabase::Close() {
  std::lock_guard<CTimedLock> lock(dbLock);
  db.Close();
}

bool CArrayDatabase::IsOpen() {
  std::lock_guard<CTimedLock> lock(dbLock);
  return db.IsOpen();
}

bool CArrayDatabase::DbSaveArray(const std::wstring& name, const VornArrayPtr& array, DatabaseWait wait) {
  std::string bytes;
  try {
    bytes = WriteStoredForm(*array);
  } catch (...) {
    throw std::runtime_error(kSerializationFailed);
  }
  return DbSaveStoredForm(name, bytes, wait);
}

bool CArrayDatabase::DbSaveStoredForm(const std::wstring& name, const std::string& bytes, DatabaseWait wait) {
  return Translated("unknown sqlite exception!", [&] {
    Session session(*this, wait);
    // The old array of this name goes only together with the insert of the new one.
    Transaction transaction(db);
    const int stored = db.QueryInteger(kCountEvictable);
    if (stored > maxAutoDeleteArrays) Update(db, kDeleteOldest, int64_t(stored) - maxAutoDeleteArrays);

    CppSQLite3Statement count = db.CreateStatement(kCountName);
    count.BindText(1, name);
    const bool known = count.ExecuteQuery().GetInteger(L"NAME_COUNT") >= 1;
    count.Finalize();
    if (known) {
      Update(db, kDeleteName, name);
    } else if (stored >= maxAutoDeleteArrays) {
      Update(db, kDeleteId, db.QueryInteger(kOldestEvictable));
    }

    CppSQLite3Statement insert = db.CreateStatement(kInsert);
    insert.BindText(1, name);
    // The bytes outlive the statement: a copy of a large array's form would only cost time.
    insert.BindBlobUncopied(2, bytes.data(), bytes.size());
    insert.BindInteger(3, static_cast<int32_t>(bytes.size()));
    insert.ExecuteUpdate();
    insert.Reset();
    transaction.Commit();
    return true;
  });
}

bool CArrayDatabase::DbLoadArray(const std::wstring& name, const VornArrayPtr& array, DatabaseWait wait) {
  return Translated("unknown  exception!", [&] {
    Session session(*this, wait);
    {
      CppSQLite3Statement select = db.CreateStatement(kSelect);
      select.BindText(1, name);
      CppSQLite3Query row = select.ExecuteQuery();
      if (row.Eof()) return false;
      size_t count = 0;
      const unsigned char* bytes = row.GetBlob(L"DATA", count);
      std::string_view blob(reinterpret_cast<const char*>(bytes), bytes ? count : 0);
      if (!ReadStoredForm(blob, *array)) throw std::runtime_error(kUnreadableArray);
    }
    // The array has been read: a file that cannot take the "last used" date (read-only, or held
    // by another program) must not make it unreadable. Eviction order is all that is lost.
    try {
      db.SetBusyTimeout(int32_t(std::min<int64_t>(wait.total.count(), 250)));
      Update(db, kTouch, name);
    } catch (...) {
    }
    return true;
  });
}

void CArrayDatabase::DbEvictLeastRecentlyUsed(DatabaseWait wait) {
  try {
    Session session(*this, wait);
    if (db.QueryInteger(kCountEvictable) == maxAutoDeleteArrays) Update(db, kDeleteId, db.QueryInteger(kOldestEvictable));
  } catch (...) {
  }
}

// Settings take the lock too: a statement of theirs run on the shared connection during a save
// would otherwise become part of the save's transaction and share its fate.
bool CArrayDatabase::DbPutSetting(const std::wstring& name, const std::wstring& value, DatabaseWait wait) {
  try {
    WriteSetting(name, value, wait);
    return true;
  } catch (...) {
    return false;
  }
}

void CArrayDatabase::WriteSetting(const std::wstring& name, const std::wstring& value, DatabaseWait wait) {
  Session session(*this, wait);
  CppSQLite3Statement statement = db.CreateStatement(kPutSetting);
  statement.BindText(1, name);
  statement.BindText(2, value);
  statement.ExecuteUpdate();
  statement.Reset();
}

bool CArrayDatabase::DbGetSetting(const std::wstring& name, std::wstring& value, DatabaseWait wait) {
  try {
    Session session(*this, wait);
    CppSQLite3Statement statement = db.CreateStatement(kGetSetting);
    statement.BindText(1, name);
    value = statement.ExecuteQuery().GetText(L"VAL");
    return true;
  } catch (...) {
    return false;
  }
}
