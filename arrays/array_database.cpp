#include "arrays/array_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "arrays/stored_form.h"
#include "engine/text.h"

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
constexpr const wchar_t* kSelect = L"SELECT ID, NAME, DATA FROM VORN_ARRAY WHERE NAME =?";
constexpr const wchar_t* kSelectId = L"SELECT ID FROM VORN_ARRAY WHERE NAME=?;";
constexpr const wchar_t* kTouch =
    L"UPDATE VORN_ARRAY SET LAST_USED_DATE=strftime('%Y-%m-%d %H:%M:%f','now','localtime') WHERE NAME=?;";
constexpr const wchar_t* kPutSetting = L"REPLACE INTO VORN_SETTING(NAME, VAL) VALUES (?, ?);";
constexpr const wchar_t* kGetSetting = L"SELECT VAL FROM VORN_SETTING WHERE NAME=?;";

constexpr const char* kUnknownSaveError = "unknown sqlite exception!";
constexpr const char* kSerializationFailed = "serialization exception!";
constexpr const char* kUnreadableArray =
    "Arrays under different architecture systems cannot be used interchangeably, or the array(s) may be "
    "broken!";

// Statements run through a prepared statement rather than ExecuteDML, so that a failure carries
// SQLite's precise code (a damaged file is code 26 here as in a load, not the generic 1).
void Execute(CppSQLite3DB& db, const std::wstring& sql) { db.CreateStatement(sql).ExecuteUpdate(); }

// Rolls back unless committed, so that a failed step leaves the database as it was. It takes the
// write lock at once: what it looked at cannot change before it writes.
class Transaction {
 public:
  explicit Transaction(CppSQLite3DB& db) : db(db) { Execute(db, L"BEGIN IMMEDIATE;"); }
  ~Transaction() {
    if (committed) return;
    try {
      Execute(db, L"ROLLBACK;");
    } catch (...) {
    }
  }
  void Commit() {
    Execute(db, L"COMMIT;");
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
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return;
  }
  if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    ::chmod(file.c_str(), status.st_mode & S_IRWXU);
  }
}

// Why the path cannot be taken for the database, or empty when it can. A symbolic link is not
// followed: SQLite would create or write the file it points to, wherever that is and open to
// whoever may read it there.
std::wstring RefusalOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) return {};
  const std::wstring path = vx::FromUtf8(file.string());
  if (S_ISLNK(status.st_mode)) return path + L" is a symbolic link, which is not followed";
  if (S_ISDIR(status.st_mode)) return path + L" is a folder";
  if (!S_ISREG(status.st_mode)) return path + L" is not a regular file";
  return {};
}

void CloseQuietly(CppSQLite3DB& db) {
  try {
    db.Close();
  } catch (...) {
  }
}

bool HasTable(CppSQLite3DB& db, const std::wstring& name) {
  return db.QueryInteger(L"SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='" + name +
                         L"' COLLATE NOCASE;") > 0;
}

// The schema's own cache size lets SQLite keep hundreds of megabytes of pages after one large
// array; a few megabytes serve every statement the program runs.
constexpr const wchar_t* kBoundedPageCache = L"PRAGMA cache_size=-4096;";

// The program's two tables: the columns its statements use, and the schema statements that make
// each (the indexes with the arrays).
struct TableForm {
  const wchar_t* name;
  std::vector<const wchar_t*> columns;
  std::vector<size_t> statements;
  std::vector<const wchar_t*> indexes;
};
const TableForm kTables[] = {
    {L"VORN_ARRAY", {L"ID", L"NAME", L"DONT_AUTO_DELETE", L"DATA", L"LENGTH", L"LAST_USED_DATE"}, {3, 5, 6, 7},
     {L"ID_INDX", L"NAME_INDX", L"LAST_USED_INDX"}},
    {L"VORN_SETTING", {L"NAME", L"VAL"}, {4}, {}},
};

enum class TableState { kMissing, kFits, kOlder };

TableState StateOf(CppSQLite3DB& db, const TableForm& table) {
  if (!HasTable(db, table.name)) return TableState::kMissing;
  std::wstring names;
  for (const wchar_t* column : table.columns) names += std::wstring(names.empty() ? L"'" : L", '") + column + L"'";
  const int found = db.QueryInteger(std::wstring(L"SELECT COUNT(*) FROM pragma_table_info('") + table.name +
                                    L"') WHERE upper(name) IN (" + names + L");");
  return found == int(table.columns.size()) ? TableState::kFits : TableState::kOlder;
}

// Renames a table of an older form out of the way, with its rows, and lets go of the index names
// the new table needs. Returns the name it now has.
std::wstring SetAside(CppSQLite3DB& db, const TableForm& table) {
  std::wstring aside = std::wstring(table.name) + L"_OLD";
  for (int n = 2; HasTable(db, aside); ++n) aside = std::wstring(table.name) + L"_OLD" + std::to_wstring(n);
  Execute(db, std::wstring(L"ALTER TABLE ") + table.name + L" RENAME TO " + aside + L";");
  for (const wchar_t* index : table.indexes) {
    if (db.QueryInteger(std::wstring(L"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name='") + index +
                        L"' COLLATE NOCASE AND tbl_name='" + aside + L"' COLLATE NOCASE;") > 0) {
      Execute(db, std::wstring(L"DROP INDEX ") + index + L";");
    }
  }
  return aside;
}

}  // namespace

CArrayDatabase::~CArrayDatabase() { CloseQuietly(db); }

bool CArrayDatabase::Open(const std::filesystem::path& dataHome) {
  CloseQuietly(db);
  home = dataHome;
  try {
    Ready();
  } catch (...) {
    // A file that another program holds, or a full disk, gets its tables when next used. A file
    // that cannot be read as a database stays open, unexamined: each operation then reports what
    // SQLite finds wrong with it.
  }
  return db.IsOpen();
}

void CArrayDatabase::Close() {
  home.reset();
  db.Close();
}

void CArrayDatabase::SetWait(std::chrono::milliseconds milliseconds) {
  wait = milliseconds;
  db.SetBusyTimeout(int32_t(wait.count()));
}

void CArrayDatabase::Ready() {
  if (!home) throw CppSQLite3Exception::NotOpen();
  // Deleted or replaced while the program runs: what is saved from now on goes to a file that is
  // there, not to one that nothing can reach.
  if (db.IsOpen() && db.HasMoved()) CloseQuietly(db);
  if (!db.IsOpen()) OpenFile();
  if (!db.IsOpen()) throw CppSQLite3Exception::NotOpen();
  if (access == Access::kReadWrite) EnsureSchema();
}

void CArrayDatabase::OpenFile() {
  schemaChecked = false;
  const std::filesystem::path folder = access == Access::kReadOnly ? *home / "Vastrode" : GetDataFolder(*home);
  if (folder.empty()) {
    openFailure = L"the folder " + vx::FromUtf8((*home / "Vastrode").string()) + L" cannot be made";
    return;
  }
  file = folder / "Vastrode.db";
  openFailure = RefusalOf(file);
  if (!openFailure.empty()) return;
  if (access == Access::kReadWrite) MakePrivateFile(file);
  db.SetBusyTimeout(int32_t(wait.count()));
  try {
    db.Open(file.string(), access == Access::kReadOnly);
  } catch (const CppSQLite3Exception& e) {
    openFailure = vx::FromUtf8(file.string()) + L": " + e.ErrorMessage();
    return;
  }
  try {
    Execute(db, kBoundedPageCache);
    if (setup) setup(db);
  } catch (...) {
  }
}

void CArrayDatabase::EnsureSchema() {
  if (schemaChecked) return;
  const auto fits = [this] {
    return std::all_of(std::begin(kTables), std::end(kTables),
                       [this](const TableForm& table) { return StateOf(db, table) == TableState::kFits; });
  };
  // Looked at first without writing, so that a file the user may not write still gives its arrays.
  if (!fits()) {
    // A file without any table is new, or was left empty by a first start that did not finish. Its
    // page size can only be set before its first page is made, which taking the write lock does.
    if (db.QueryInteger(L"SELECT COUNT(*) FROM sqlite_master;") == 0) Execute(db, kSchema[0]);
    std::vector<std::pair<std::wstring, std::wstring>> setAside;  // a table's name, and the one it now has
    {
      // Looked at again under the write lock: the other connection may have made the tables since.
      Transaction transaction(db);
      if (db.QueryInteger(L"SELECT COUNT(*) FROM sqlite_master;") == 0) {
        for (size_t i = 1; i < std::size(kSchema); ++i) Execute(db, kSchema[i]);
      } else {
        // A file with tables of its own (made by another program, or by hand) gets the tables it
        // lacks. A table of ours in an older form, whose columns the statements do not find, is
        // kept with its rows under another name rather than failing every save.
        for (const TableForm& table : kTables) {
          const TableState state = StateOf(db, table);
          if (state == TableState::kFits) continue;
          if (state == TableState::kOlder) setAside.emplace_back(table.name, SetAside(db, table));
          for (size_t i : table.statements) Execute(db, kSchema[i]);
        }
      }
      transaction.Commit();
    }
    // Making a new file's schema gave this connection the file's default cache size.
    Execute(db, kBoundedPageCache);
    for (const auto& [table, aside] : setAside) {
      if (teller) {
        teller(L"the table " + table + L" of " + vx::FromUtf8(file.string()) +
               L" was of an older form: it is kept, with its rows, as " + aside + L", and a new one was made");
      }
    }
  }
  schemaChecked = true;
}

std::wstring CArrayDatabase::Describe(const CppSQLite3Exception& e) const {
  if (e.ErrorCode() == CppSQLite3Exception::kLayerError && !openFailure.empty() && !db.IsOpen()) {
    return e.ErrorMessage() + L" (" + openFailure + L")";
  }
  // Where the fault lies with the file or its folder, the user needs to know which file it is.
  switch (e.ErrorCode()) {
    case 3:   // SQLITE_PERM
    case 8:   // SQLITE_READONLY
    case 10:  // SQLITE_IOERR
    case 11:  // SQLITE_CORRUPT
    case 13:  // SQLITE_FULL
    case 14:  // SQLITE_CANTOPEN
    case 26:  // SQLITE_NOTADB
      return e.ErrorMessage() + L" (" + vx::FromUtf8(file.string()) + L")";
    default:
      return e.ErrorMessage();
  }
}

bool CArrayDatabase::DbSaveArray(const std::wstring& name, const VornArrayPtr& array, int64_t* row) {
  // Made before the file is taken, so that another program is not held up while a large array is
  // written out.
  std::string bytes;
  try {
    bytes = WriteStoredForm(*array);
  } catch (...) {
    throw std::runtime_error(kSerializationFailed);
  }
  return DbSaveStoredForm(name, bytes, row);
}

bool CArrayDatabase::DbSaveStoredForm(const std::wstring& name, const std::string& bytes, int64_t* row) {
  return Translated(kUnknownSaveError, [&] {
    Ready();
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
    const int64_t inserted = db.LastInsertRowId();
    transaction.Commit();
    if (row) *row = inserted;
    return true;
  });
}

bool CArrayDatabase::DbLoadArray(const std::wstring& name, const VornArrayPtr& array, int64_t* row) {
  return Translated("unknown  exception!", [&] {
    Ready();
    {
      CppSQLite3Statement select = db.CreateStatement(kSelect);
      select.BindText(1, name);
      CppSQLite3Query found = select.ExecuteQuery();
      if (found.Eof()) return false;
      size_t count = 0;
      const unsigned char* bytes = found.GetBlob(L"DATA", count);
      std::string_view blob(reinterpret_cast<const char*>(bytes), bytes ? count : 0);
      if (!ReadStoredForm(blob, *array)) throw std::runtime_error(kUnreadableArray);
      if (row) *row = found.GetInteger64(L"ID");
    }
    // The array has been read: a file that cannot take the "last used" date (read-only, or held
    // by another program) must not make it unreadable, nor keep the command waiting long. Eviction
    // order is all that is lost.
    try {
      db.SetBusyTimeout(int32_t(std::min<int64_t>(wait.count(), 250)));
      Update(db, kTouch, name);
    } catch (...) {
    }
    db.SetBusyTimeout(int32_t(wait.count()));
    return true;
  });
}

std::optional<int64_t> CArrayDatabase::DbStoredRow(const std::wstring& name) {
  // Not opened again here: until a load does so, what is kept in memory is all there is.
  if (!db.IsOpen()) return std::nullopt;
  std::optional<int64_t> row;
  db.SetBusyTimeout(0);
  try {
    CppSQLite3Statement select = db.CreateStatement(kSelectId);
    select.BindText(1, name);
    row = select.ExecuteQuery().GetInteger64(L"ID");
  } catch (...) {
  }
  db.SetBusyTimeout(int32_t(wait.count()));
  return row;
}

void CArrayDatabase::DbEvictLeastRecentlyUsed() {
  try {
    Ready();
    if (db.QueryInteger(kCountEvictable) == maxAutoDeleteArrays) Update(db, kDeleteId, db.QueryInteger(kOldestEvictable));
  } catch (...) {
  }
}

bool CArrayDatabase::DbPutSetting(const std::wstring& name, const std::wstring& value) {
  try {
    WriteSetting(name, value);
    return true;
  } catch (...) {
    return false;
  }
}

void CArrayDatabase::WriteSetting(const std::wstring& name, const std::wstring& value) {
  Ready();
  CppSQLite3Statement statement = db.CreateStatement(kPutSetting);
  statement.BindText(1, name);
  statement.BindText(2, value);
  statement.ExecuteUpdate();
  statement.Reset();
}

bool CArrayDatabase::DbGetSetting(const std::wstring& name, std::wstring& value) {
  try {
    Ready();
    CppSQLite3Statement statement = db.CreateStatement(kGetSetting);
    statement.BindText(1, name);
    value = statement.ExecuteQuery().GetText(L"VAL");
    return true;
  } catch (...) {
    return false;
  }
}
