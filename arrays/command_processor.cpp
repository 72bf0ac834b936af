#include "arrays/command_processor.h"

#include "arrays/builtin_regex.h"
#include "arrays/history_view.h"
#include "engine/command.h"

CCommandProcessor::CCommandProcessor(CArrayStore& arrayStore) : store(arrayStore) {
  for (const auto& [name, pattern] : BuiltInRegexList()) builtInRegexTable.emplace(name, pattern);
  RegisterCommands();
}

CCommandProcessor::~CCommandProcessor() = default;

void CCommandProcessor::SaveArray(const std::wstring& name, VornArrayPtr array) { store.SaveArray(name, std::move(array)); }

bool CCommandProcessor::FindArray(const std::wstring& name, ArrayMap& arrays, uint64_t& length) {
  if (IsHistoryName(name)) return FindHistoryView(tempArrays, name, arrays, length);
  VornArrayPtr array;
  auto temporary = tempArrays.find(name);
  if (temporary != tempArrays.end()) {
    array = temporary->second;
  } else if (!store.FindArray(name, array)) {
    // Database errors are not caught here: they end the command with the dispatcher's text.
    return false;
  }
  array->Length(length);
  arrays[name] = std::move(array);
  return true;
}

void CCommandProcessor::CacheArray(const std::wstring& name, VornArrayPtr array) { store.CacheArray(name, std::move(array)); }
