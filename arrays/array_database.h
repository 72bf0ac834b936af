#pragma once
// Named arrays that outlive the program, and the settings rows, in one SQLite file in the data folder.
// The store (array_store.h) owns one of these; nothing else opens the file.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "arrays/cppsqlite3.h"
#include "arrays/timed_lock.h"
#include "engine/vorn_array.h"

// The folder that holds the database: "Vastrode" in dataHome, created with its parents when missing.
// Empty when it cannot be had.
std::filesystem::path GetDataFolder(const std::filesystem::path& dataHome);
// The user's data home: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty
// when neither can be found.
std::filesystem::path DefaultDataHome();

// How long one operation may wait in all, first for the connection (another thread's operation),
// then for a lock that another program holds on the file. Nothing waits without bound: a command
// must end, the window must answer.
struct DatabaseWait {
  std::chrono::milliseconds total;
};

class CArrayDatabase {
 public:
  // At start-up, on the UI thread: a locked file must not hold up the window.
  static constexpr DatabaseWait kStartWait{std::chrono::milliseconds(200)};
  // A command's load: a few seconds, then the command ends with SQLite's busy text.
  static constexpr DatabaseWait kLoadWait{std::chrono::milliseconds(3000)};
  // A save or a setting written by the store's worker, which tries again later when it is busy.
  static constexpr DatabaseWait kWriteWait{std::chrono::milliseconds(2000)};
  // The eviction after a command: skipped when the file is busy, the next command tries again.
  static constexpr DatabaseWait kEvictWait{std::chrono::milliseconds(1000)};

  CArrayDatabase() = default;  // closed
  ~CArrayDatabase();
  CArrayDatabase(const CArrayDatabase&) = delete;
  CArrayDatabase& operator=(const CArrayDatabase&) = delete;

  // Closes the current database and opens (or creates) the one in dataHome's data folder. Returns
  // false, and leaves the database closed, when it cannot be opened.
  bool Open(const std::filesystem::path& dataHome);
  // Waits for the operation in progress, then closes; later calls find the database not open.
  void Close();
  bool IsOpen();

  // Stores the array under name, replacing a stored array of that name, as one transaction.
  bool DbSaveArray(const std::wstring& name, const VornArrayPtr& array, DatabaseWait wait = kWriteWait);
  // The same with the stored form already written, so that no lock is held while it is made.
  bool DbSaveStoredForm(const std::wstring& name, const std::string& bytes, DatabaseWait wait = kWriteWait);
  // Fills the given empty array from the row of that name; false when no row has the name.
  bool DbLoadArray(const std::wstring& name, const VornArrayPtr& array, DatabaseWait wait = kLoadWait);
  // Deletes the least recently used evictable array when exactly maxAutoDeleteArrays are stored.
  // Never throws.
  void DbEvictLeastRecentlyUsed(DatabaseWait wait = kEvictWait);
  bool DbPutSetting(const std::wstring& name, const std::wstring& value, DatabaseWait wait = kWriteWait);
  // DbPutSetting's work, with its failure thrown rather than swallowed.
  void WriteSetting(const std::wstring& name, const std::wstring& value, DatabaseWait wait = kWriteWait);
  bool DbGetSetting(const std::wstring& name, std::wstring& value, DatabaseWait wait = kStartWait);

  CppSQLite3DB db;
  // Held around every statement on db: a save's transaction must not take in statements of others.
  CTimedLock dbLock;
  int32_t maxAutoDeleteArrays = 1001;

 private:
  class Session;
  void OpenFile(const std::filesystem::path& file);
  // Makes the tables that the file lacks, once; throws what SQLite reports when it cannot.
  void EnsureSchema();
  bool schemaChecked = false;
};
