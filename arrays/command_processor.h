#pragma once
// The command state handed to every handler, as its command context: temporary arrays, the
// built-in regular expressions by name, and the store of named arrays (its cache of the three most
// recently used, the saves on their way, the database), which the processor is given and does not
// own.
#include <cstdint>
#include <string>

#include "arrays/array_store.h"
#include "arrays/copy_order.h"
#include "engine/command_context.h"
#include "engine/vorn_array.h"

class CCommandProcessor : public vx::CommandContext {
 public:
  // Enters the built-in regular expressions.
  explicit CCommandProcessor(CArrayStore& store);
  ~CCommandProcessor();
  CCommandProcessor(const CCommandProcessor&) = delete;
  CCommandProcessor& operator=(const CCommandProcessor&) = delete;

  // Usable at once through the cache; written to the database in the background, after every save
  // issued before it. A save that fails is reported by the store and its array kept for the session.
  void SaveArray(const std::wstring& name, VornArrayPtr array) override;
  // Resolves a name: history views "th"/"thN", temporary arrays, then the store (the cache, the
  // arrays not yet written, the database). On success stores the array in arrays[name], sets length
  // and returns true. A database failure ends the command as a vx::DatabaseError.
  bool FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length) override;
  const vx::BuiltInRegexTable& BuiltInRegexes() const override { return builtInRegexTable; }
  void CacheArray(const std::wstring& name, VornArrayPtr array);
  CArrayStore& Store() { return store; }

  ArrayMap tempArrays;
  // Which copies tempArrays were built from; written with them, under the command lock.
  CopyOrder copyOrder;
  vx::BuiltInRegexTable builtInRegexTable;

 private:
  CArrayStore& store;
};
