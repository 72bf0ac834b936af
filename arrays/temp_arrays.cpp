#include "arrays/temp_arrays.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "arrays/command_processor.h"
#include "engine/limits.h"
#include "engine/operation.h"
#include "engine/regex.h"
#include "engine/text.h"

namespace {

using vx::kHistoryName;
using vx::kHistorySize;
// The history takes the copies the host counts as plain copies.
constexpr size_t kMaxHistoryChars = vx::kPlainCopyLengthBound;
constexpr size_t kMaxHistoryLineFeeds = vx::kMaxPlainCopyLineFeeds;

enum TempArray { tl, tlo, tle, tltrim, tlquo, tlsquo, tc, tx, ts, tso, tse, kTempArrayCount };
const std::array<const wchar_t*, kTempArrayCount> kTempArrayNames = {
    L"tl", L"tlo", L"tle", L"tltrim", L"tlquo", L"tlsquo", L"tc", L"tx", L"ts", L"tso", L"tse"};

using MatchIterator = boost::regex_iterator<std::wstring_view::const_iterator>;

VornArrayPtr NewArray(const std::wstring& dimension) {
  auto array = std::make_shared<CVornArray>();
  array->dimension = dimension;
  return array;
}

// The history keeps the copies in ticket order: a late worker for an older copy slots its text in
// before the newer ones, and falls off the front when the history is already full of newer copies.
void AppendToHistory(CCommandProcessor& processor, const std::wstring& text, uint64_t ticket) {
  auto& slot = processor.tempArrays[kHistoryName];
  if (!slot) slot = NewArray(kOneDim);
  auto& items = slot->items;
  auto& tickets = processor.copyOrder.historyTickets;
  if (tickets.size() != items.size()) tickets.assign(items.size(), 0);
  auto position = std::upper_bound(tickets.begin(), tickets.end(), ticket);
  auto offset = position - tickets.begin();
  tickets.insert(position, ticket);
  items.insert(static_cast<size_t>(offset), text);
  if (items.size() > kHistorySize) {
    items.erase(0);
    tickets.erase(tickets.begin());
  }
}

// Some texts (thousands of unclosed quotes and backslashes) make the matcher give up with an error.
// The words found up to there are kept: the worker must not die, and the line arrays stay exact.
template <class OnWord>
void ForEachWord(std::wstring_view text, const vx::Regex& programWord, OnWord onWord) {
  try {
    for (MatchIterator it(text.begin(), text.end(), programWord), end; it != end; ++it) {
      onWord(std::wstring_view((*it)[0].first, (*it)[0].second));
    }
  } catch (const std::runtime_error&) {
  }
}

std::array<VornArrayPtr, kTempArrayCount> BuildArrays(const std::wstring& text, const vx::Regex& programWord) {
  std::array<VornArrayPtr, kTempArrayCount> arrays;
  for (int i = 0; i < kTempArrayCount; ++i) arrays[i] = NewArray(i == tc || i == tx ? kTwoDim : kOneDim);
  auto lines = SplitCopiedLines(text);
  for (int i : {tl, tltrim, tlquo, tlsquo}) arrays[i]->items.reserve(lines.size(), text.size());
  for (int i : {tc, tx}) arrays[i]->rows.reserve(lines.size());

  size_t number = 0;
  std::wstring quoted;
  for (std::wstring_view line : lines) {
    ++number;
    arrays[tl]->items.push_back(line);
    arrays[number % 2 ? tlo : tle]->items.push_back(line);
    arrays[tltrim]->items.push_back(vx::TrimView(line));
    WrapInDoubleQuotes(quoted.assign(line));
    arrays[tlquo]->items.push_back(quoted);
    WrapInSingleQuotes(quoted.assign(line));
    arrays[tlsquo]->items.push_back(quoted);

    CRowList& words = arrays[tc]->rows;
    words.AddRow();
    ForEachWord(line, programWord, [&](std::wstring_view word) { words.AddCell(word); });

    CRowList& cells = arrays[tx]->rows;
    cells.AddRow();
    size_t start = 0;
    for (;;) {
      size_t tab = line.find(L'\t', start);
      cells.AddCell(vx::TrimView(line.substr(start, tab == std::wstring_view::npos ? tab : tab - start)));
      if (tab == std::wstring_view::npos) break;
      start = tab + 1;
    }
  }

  size_t hit = 0;
  ForEachWord(text, programWord, [&](std::wstring_view word) {
    arrays[++hit % 2 ? tso : tse]->items.push_back(word);
    arrays[ts]->items.push_back(word);
  });
  return arrays;
}

void UpdateTempArrays(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock, uint64_t ticket) {
  if (text.size() < kMaxHistoryChars &&
      static_cast<size_t>(std::count(text.begin(), text.end(), L'\n')) <= kMaxHistoryLineFeeds) {
    std::lock_guard<std::mutex> lock(commandLock);
    AppendToHistory(processor, text, ticket);
  }

  // Built outside the lock (the built-in table never changes), so a running command waits only for
  // the map updates.
  auto arrays = BuildArrays(text, vx::CompileRegex(processor.builtInRegexTable.at(L"pw")));

  std::lock_guard<std::mutex> lock(commandLock);
  if (ticket <= processor.copyOrder.tempArraysTicket) return;  // a newer copy's arrays already stand
  processor.copyOrder.tempArraysTicket = ticket;
  for (int i = 0; i < kTempArrayCount; ++i) processor.tempArrays[kTempArrayNames[i]] = std::move(arrays[i]);
}

void UpdateFileList(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock, uint64_t ticket) {
  auto files = NewArray(kTwoDim);
  for (std::wstring_view path : SplitCopiedLines(text)) {
    size_t slash = path.rfind(L'/');
    std::wstring_view name = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
    files->rows.AddRow();
    files->rows.AddCell(name);
    files->rows.AddCell(path);
  }
  std::lock_guard<std::mutex> lock(commandLock);
  if (ticket <= processor.copyOrder.fileListTicket) return;
  processor.copyOrder.fileListTicket = ticket;
  processor.tempArrays[L"tfile"] = std::move(files);
}

}  // namespace

uint64_t TakeCopyTicket() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

std::vector<std::wstring_view> SplitCopiedLines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t feed = text.find(L'\n', start);
    size_t end = feed == std::wstring_view::npos ? text.size() : feed;
    std::wstring_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

void BuildTempArraysInOrder(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock,
                            uint64_t ticket) {
  // Runs on a worker thread that reports nothing: a failure (memory exhausted) drops this copy's
  // arrays instead of ending the program.
  try {
    UpdateTempArrays(processor, text, commandLock, ticket);
  } catch (const std::exception&) {
  }
}

void StoreDroppedFilesInOrder(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock,
                              uint64_t ticket) {
  try {
    UpdateFileList(processor, text, commandLock, ticket);
  } catch (const std::exception&) {
  }
}

void BuildTempArrays(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock) {
  BuildTempArraysInOrder(processor, text, commandLock, TakeCopyTicket());
}

void StoreDroppedFiles(CCommandProcessor& processor, const std::wstring& text, std::mutex& commandLock) {
  StoreDroppedFilesInOrder(processor, text, commandLock, TakeCopyTicket());
}
