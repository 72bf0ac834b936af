#include "arrays/command_processor.h"

#include <algorithm>

#include "arrays/array_database.h"
#include "arrays/builtin_regex.h"
#include "arrays/history_view.h"
#include "engine/command.h"

CCommandProcessor::CCommandProcessor() {
  for (const auto& [name, pattern] : BuiltInRegexList()) builtInRegexTable.emplace(name, pattern);
  RegisterCommands();
}

CCommandProcessor::~CCommandProcessor() = default;

void CCommandProcessor::SaveArray(const std::wstring& name, VornArrayPtr array) {
  CacheArray(name, array);
  saveQueue.Push(name, std::move(array));
}

void CCommandProcessor::SaveArrayWorker(const std::wstring& name, const VornArrayPtr& array) {
  try {
    arrayDatabase.DbSaveArray(name, array);
  } catch (...) {
  }
}

bool CCommandProcessor::FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length) {
  if (IsHistoryName(name)) return FindHistoryView(tempArrays, name, arrays, length);
  for (ArrayMap* source : {&tempArrays, &arrayCache}) {
    auto it = source->find(name);
    if (it != source->end()) {
      it->second->Length(length);
      arrays[name] = it->second;
      return true;
    }
  }
  // Database errors are not caught here: they end the command with the dispatcher's text.
  auto array = std::make_shared<CVornArray>();
  if (!arrayDatabase.DbLoadArray(name, array)) return false;
  array->Length(length);
  CacheArray(name, array);
  arrays[name] = std::move(array);
  return true;
}

void CCommandProcessor::WaitForSaves() { saveQueue.Wait(); }

bool CCommandProcessor::WaitForSaves(std::chrono::milliseconds timeout) { return saveQueue.WaitFor(timeout); }

void CCommandProcessor::CacheArray(const std::wstring& name, VornArrayPtr array) {
  constexpr size_t kCacheSize = 3;
  while (arrayCacheOrder.size() > kCacheSize) {
    arrayCache.erase(arrayCacheOrder.front());
    arrayCacheOrder.pop_front();
  }
  auto known = std::find(arrayCacheOrder.begin(), arrayCacheOrder.end(), name);
  if (known != arrayCacheOrder.end()) {
    arrayCacheOrder.erase(known);
  } else if (arrayCacheOrder.size() == kCacheSize) {
    arrayCache.erase(arrayCacheOrder.front());
    arrayCacheOrder.pop_front();
  }
  arrayCacheOrder.push_back(name);
  arrayCache[name] = std::move(array);
}
