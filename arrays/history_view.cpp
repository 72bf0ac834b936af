/*
 * Recognises history names and builds the array they stand for; the name must pass the pattern
 * first, because the lookup parses whatever follows its first two characters as a number.
 */
#include "arrays/history_view.h"

#include "engine/convert.h"
#include "engine/limits.h"
#include "engine/regex.h"

namespace {
constexpr uint64_t kDefaultView = 10;
using vx::kHistorySize;
}  // namespace

bool IsHistoryName(const std::wstring& name) {
  static const vx::Regex historyNamePattern = vx::CompileRegex(L"th([0-9]+)?");
  return boost::regex_match(name, historyNamePattern);
}

bool FindHistoryView(const ArrayMap& tempArrays, const std::wstring& name, ArrayMap& arrays, uint64_t& length) {
  // Leading zeros are allowed; more than 64 bits of digits fails the command.
  uint64_t count = name.size() == 2 ? kDefaultView : vx::Stoull(std::wstring_view(name).substr(2));
  // A count above the limit is refused, not cut down.
  if (count > kHistorySize) return false;
  auto history = tempArrays.find(vx::kHistoryName);
  if (history == tempArrays.end()) return false;
  const auto& entries = history->second->items;
  // Keeps the iterator below in range: "th7" with 3 entries gives those 3, and "th0" an empty
  // view.
  count = std::min<uint64_t>(count, entries.size());
  auto view = std::make_shared<CVornArray>();
  view->dimension = kOneDim;
  view->items = CStringList(entries.end() - static_cast<std::ptrdiff_t>(count), entries.end());
  length = count;
  arrays[name] = std::move(view);
  return true;
}
