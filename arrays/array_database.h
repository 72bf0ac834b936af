#pragma once
// One connection to the file that keeps the named arrays and the settings rows, in the data folder.
// A connection belongs to one thread: the store (array_store.h) gives its command worker one and its
// save thread another, so that each waits only on SQLite's own busy time-out. Nothing else opens
// the file.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "arrays/cppsqlite3.h"
#include "engine/vorn_array.h"

// The folder that holds the database: "Vastrode" in dataHome, created with its parents when missing.
// Empty when it cannot be had.
std::filesystem::path GetDataFolder(const std::filesystem::path& dataHome);
// The user's data home: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty
// when neither can be found.
std::filesystem::path DefaultDataHome();

class CArrayDatabase {
 public:
  enum class Access { kReadWrite, kReadOnly };
  // Told what was done to the file so that the program can work with it; once, when it is done.
  using Teller = std::function<void(const std::wstring& text)>;
  // Run on the connection each time it is opened (tests give the file limits this way).
  using ConnectionSetup = std::function<void(CppSQLite3DB& db)>;

  // At start-up, on the UI thread: a locked file must not hold up the window.
  static constexpr std::chrono::milliseconds kStartWait{200};

  explicit CArrayDatabase(Access access = Access::kReadWrite) : access(access) {}  // closed
  ~CArrayDatabase();
  CArrayDatabase(const CArrayDatabase&) = delete;
  CArrayDatabase& operator=(const CArrayDatabase&) = delete;

  // Opens (or creates) the database in dataHome's data folder and makes the tables it lacks. When it
  // cannot be opened now, or its file is deleted or replaced later, every operation tries again.
  // False when it could not be opened now.
  bool Open(const std::filesystem::path& dataHome);
  // Closes for good: later operations find the database not open.
  void Close();
  bool IsOpen() const { return db.IsOpen(); }
  // How long each statement waits for a file that another program holds.
  void SetWait(std::chrono::milliseconds wait);
  void SetTeller(Teller teller) { this->teller = std::move(teller); }
  void SetConnectionSetup(ConnectionSetup setup) { this->setup = std::move(setup); }
  // The text the user is shown for a failure of this database: the layer's message, followed by
  // why the file could not be opened or, where the fault lies with the file, by its path.
  std::wstring Describe(const CppSQLite3Exception& e) const;

  // Stores the array under name, replacing a stored array of that name, as one transaction. Each
  // save makes a new row, whose ID goes to row when given: a row ID names one save of one array.
  bool DbSaveArray(const std::wstring& name, const VornArrayPtr& array, int64_t* row = nullptr);
  // The same with the stored form already written.
  bool DbSaveStoredForm(const std::wstring& name, const std::string& bytes, int64_t* row = nullptr);
  // Fills the given empty array from the row of that name, and row with its ID when given; false
  // when no row has the name.
  bool DbLoadArray(const std::wstring& name, const VornArrayPtr& array, int64_t* row = nullptr);
  // The ID of the row that holds name now (0 when none does), asked without waiting: nothing when
  // the file cannot tell at once, being held by another writer, not open, or failing. One indexed
  // lookup, cheap enough to ask before every use of an array kept in memory.
  std::optional<int64_t> DbStoredRow(const std::wstring& name);
  // Deletes the least recently used evictable array when exactly maxAutoDeleteArrays are stored.
  // Never throws.
  void DbEvictLeastRecentlyUsed();
  bool DbPutSetting(const std::wstring& name, const std::wstring& value);
  // DbPutSetting's work, with its failure thrown rather than swallowed.
  void WriteSetting(const std::wstring& name, const std::wstring& value);
  bool DbGetSetting(const std::wstring& name, std::wstring& value);

  CppSQLite3DB db;
  int32_t maxAutoDeleteArrays = 1001;

 private:
  // Opens the file again when it could not be had or has gone; makes what the schema lacks. Throws
  // what stands in the way.
  void Ready();
  void OpenFile();
  // Makes the tables that the file lacks, and sets aside a table of an older form; throws what
  // SQLite reports when it cannot.
  void EnsureSchema();

  Access access;
  std::optional<std::filesystem::path> home;  // where Open looks; none once closed
  std::filesystem::path file;
  std::wstring openFailure;  // why the file could not be opened, naming it; empty while open
  std::chrono::milliseconds wait{kStartWait};
  bool schemaChecked = false;
  Teller teller;
  ConnectionSetup setup;
};
