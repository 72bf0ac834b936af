#pragma once
// Named arrays that outlive the program, and the settings rows, in one SQLite file in the data folder.
#include <mutex>
#include <string>

#include "arrays/vorn_array.h"

class CArrayDatabase {
 public:
  CArrayDatabase();   // opens (or creates) the database in the data folder
  ~CArrayDatabase();  // closes it

  bool DbSaveArray(const std::wstring& name, const VornArrayPtr& array);
  bool DbLoadArray(const std::wstring& name, const VornArrayPtr& array);
  void DbEvictLeastRecentlyUsed();
  bool DbPutSetting(const std::wstring& name, const std::wstring& value);
  bool DbGetSetting(const std::wstring& name, std::wstring& value);
};

extern CArrayDatabase arrayDatabase;
