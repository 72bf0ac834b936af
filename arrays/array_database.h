#pragma once
// Named arrays that outlive the program, and the settings rows, in one SQLite file in the data folder.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "arrays/cppsqlite3.h"
#include "arrays/vorn_array.h"

// The folder that holds the database: "Vastrode" in dataHome, created with its parents when missing.
// Empty when it cannot be had.
std::filesystem::path GetDataFolder(const std::filesystem::path& dataHome);
// The user's data home: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty
// when neither can be found.
std::filesystem::path DefaultDataHome();

class CArrayDatabase {
 public:
  CArrayDatabase();   // opens (or creates) the database in the user's data home
  ~CArrayDatabase();  // closes it

  // Closes the current database and opens (or creates) the one in dataHome instead. Returns false,
  // and leaves the database closed, when it cannot be opened.
  bool OpenAt(const std::filesystem::path& dataHome);
  // Waits for the array operation in progress, then closes; later calls find the database not open.
  void Close();
  bool IsOpen();

  // Stores the array under name, replacing a stored array of that name, as one transaction.
  bool DbSaveArray(const std::wstring& name, const VornArrayPtr& array);
  // Fills the given empty array from the row of that name; false when no row has the name.
  bool DbLoadArray(const std::wstring& name, const VornArrayPtr& array);
  // Deletes the least recently used evictable array when exactly maxAutoDeleteArrays are stored.
  // Never throws.
  void DbEvictLeastRecentlyUsed();
  bool DbPutSetting(const std::wstring& name, const std::wstring& value);
  bool DbGetSetting(const std::wstring& name, std::wstring& value);

  CppSQLite3DB db;
  // Held around every statement on db: a save's transaction must not take in statements of others.
  std::mutex dbLock;
  int32_t maxAutoDeleteArrays = 1001;

 private:
  void OpenFile(const std::filesystem::path& file);
};

extern CArrayDatabase arrayDatabase;
