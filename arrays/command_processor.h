#pragma once
// The command state handed to every handler: temporary arrays, a cache of the three most recently
// used named arrays, and the built-in regular expressions by name.
#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "arrays/save_queue.h"
#include "arrays/vorn_array.h"
#include "arrays/copy_order.h"

using ArrayMap = std::unordered_map<std::wstring, VornArrayPtr>;

class CCommandProcessor {
 public:
  // Enters the built-in regular expressions and fills the command table (once per process).
  CCommandProcessor();
  ~CCommandProcessor();
  CCommandProcessor(const CCommandProcessor&) = delete;
  CCommandProcessor& operator=(const CCommandProcessor&) = delete;

  // Usable at once through the cache; written to the database in the background, after every save
  // issued before it.
  void SaveArray(const std::wstring& name, VornArrayPtr array);
  // The body of a background save: every failure is dropped, the array stays in the cache.
  static void SaveArrayWorker(const std::wstring& name, const VornArrayPtr& array);
  // Resolves a name: history views "th"/"thN", temporary arrays, the cache, the database. On success
  // stores the array in arrays[name], sets length and returns true.
  bool FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length);
  void CacheArray(const std::wstring& name, VornArrayPtr array);
  // Blocks until every save issued so far has reached the database (or failed).
  void WaitForSaves();
  // As above for at most timeout (at exit); true when all saves were done in time. Destroying the
  // processor waits a few seconds more, then drops the saves not yet started and finishes the one
  // running, so that nothing touches the database after the processor has gone.
  bool WaitForSaves(std::chrono::milliseconds timeout);

  ArrayMap tempArrays;
  // Which copies tempArrays were built from; written with them, under the command lock.
  CopyOrder copyOrder;
  ArrayMap arrayCache;
  std::list<std::wstring> arrayCacheOrder;
  std::map<std::wstring, std::wstring> builtInRegexTable;

 private:
  CSaveQueue saveQueue{&CCommandProcessor::SaveArrayWorker};
};
