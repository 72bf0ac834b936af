#pragma once
// The command state handed to every handler: temporary arrays, a cache of the three most recently
// used named arrays, and the built-in regular expressions by name.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "arrays/copy_order.h"
#include "arrays/vorn_array.h"

using ArrayMap = std::unordered_map<std::wstring, VornArrayPtr>;

class CCommandProcessor {
 public:
  // Enters the built-in regular expressions and fills the command table (once per process).
  CCommandProcessor();
  ~CCommandProcessor();
  CCommandProcessor(const CCommandProcessor&) = delete;
  CCommandProcessor& operator=(const CCommandProcessor&) = delete;

  // Usable at once through the cache; written to the database in the background.
  void SaveArray(const std::wstring& name, VornArrayPtr array);
  // Resolves a name: history views "th"/"thN", temporary arrays, the cache, the database. On success
  // stores the array in arrays[name], sets length and returns true.
  bool FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length);
  void CacheArray(const std::wstring& name, VornArrayPtr array);
  // Blocks until every save issued so far has reached the database (or failed).
  void WaitForSaves();

  ArrayMap tempArrays;
  ArrayMap arrayCache;
  std::list<std::wstring> arrayCacheOrder;
  std::map<std::wstring, std::wstring> builtInRegexTable;
  // Written with tempArrays, under the command lock.
  CopyOrder copyOrder;
};
