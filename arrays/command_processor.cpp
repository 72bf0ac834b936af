/*
 * Looks up arrays for commands through three layers, the history views, the temporary arrays and
 * then the store, so a temporary array hides a stored one of the same name. Saves and cache
 * entries go straight to the store. A lookup that finds nothing returns false, while a database
 * error leaves as an exception.
 */
#include "arrays/command_processor.h"

#include "arrays/cppsqlite3.h"
#include "arrays/history_view.h"
#include "engine/builtin_regex.h"

CCommandProcessor::CCommandProcessor(CArrayStore& arrayStore) : store(arrayStore) {
  for (const auto& [name, pattern] : BuiltInRegexList()) builtInRegexTable.emplace(name, pattern);
}

CCommandProcessor::~CCommandProcessor() = default;

void CCommandProcessor::SaveArray(const std::wstring& name, VornArrayPtr array) { store.SaveArray(name, std::move(array)); }

bool CCommandProcessor::FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length) {
  if (IsHistoryName(name)) return FindHistoryView(tempArrays, name, arrays, length);
  VornArrayPtr array;
  auto temporary = tempArrays.find(name);
  if (temporary != tempArrays.end()) {
    array = temporary->second;
  } else {
    try {
      if (!store.FindArray(name, array)) return false;
    } catch (const CppSQLite3Exception& e) {
      // The command ends; the dispatcher shows the layer's code and message.
      throw vx::DatabaseError{e.ErrorCode(), e.ErrorMessage()};
    }
  }
  // The length is read before the move, which leaves array null.
  array->Length(length);
  arrays[name] = std::move(array);
  return true;
}

void CCommandProcessor::CacheArray(const std::wstring& name, VornArrayPtr array) { store.CacheArray(name, std::move(array)); }
