#pragma once
// The command state handed to every handler: temporary arrays, the built-in regular expressions by
// name, and the store of named arrays (its cache of the three most recently used, the saves on
// their way, the database), which the processor is given and does not own.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "arrays/array_store.h"
#include "arrays/copy_order.h"
#include "arrays/vorn_array.h"

using ArrayMap = std::unordered_map<std::wstring, VornArrayPtr>;

class CCommandProcessor {
 public:
  // Enters the built-in regular expressions and fills the command table (once per process).
  explicit CCommandProcessor(CArrayStore& store);
  ~CCommandProcessor();
  CCommandProcessor(const CCommandProcessor&) = delete;
  CCommandProcessor& operator=(const CCommandProcessor&) = delete;

  // Usable at once through the cache; written to the database in the background, after every save
  // issued before it. A save that fails is reported by the store and its array kept for the session.
  void SaveArray(const std::wstring& name, VornArrayPtr array);
  // Resolves a name: history views "th"/"thN", temporary arrays, then the store (the cache, the
  // arrays not yet written, the database). On success stores the array in arrays[name], sets length
  // and returns true.
  bool FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length);
  void CacheArray(const std::wstring& name, VornArrayPtr array);
  CArrayStore& Store() { return store; }

  ArrayMap tempArrays;
  // Which copies tempArrays were built from; written with them, under the command lock.
  CopyOrder copyOrder;
  std::map<std::wstring, std::wstring> builtInRegexTable;

 private:
  CArrayStore& store;
};
