#include "engine/output_budget.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <new>
#include <utility>

namespace vx {

namespace {

// A result that outruns its text is measured only from this size on: smaller ones cost little to
// build whatever they end as, and their first pieces say little about the rest.
constexpr uint64_t kMeasureFrom = 4'000'000;

std::atomic<uint64_t> testMemoryLimit{0};

// Half of the memory the system can still hand out, in characters: the result is copied at least
// once more on its way to the clipboard.
uint64_t MemoryBasedLimit() {
  uint64_t availableBytes = 0;
  std::ifstream meminfo("/proc/meminfo");
  std::string key, unit;
  uint64_t value = 0;
  while (meminfo >> key >> value >> unit) {
    if (key == "MemAvailable:") {
      availableBytes = value * 1024;
      break;
    }
  }
  if (availableBytes == 0) {
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0) availableBytes = uint64_t(pages) * uint64_t(pageSize) / 2;
  }
  return availableBytes / (2 * sizeof(wchar_t));
}

}  // namespace

uint64_t MemoryLimit() {
  uint64_t limit = testMemoryLimit.load();
  return limit ? limit : MemoryBasedLimit();
}

void SetMemoryLimitForTests(uint64_t chars) { testMemoryLimit.store(chars); }

ResultBuilder::ResultBuilder(std::wstring& result)
    : result(result), ceiling(std::min<uint64_t>(result.capacity(), kMaxResultLength)) {}

void ResultBuilder::ReserveExactly(uint64_t chars) {
  if (chars > kMaxResultLength) return GiveUpTheResult();
  Reserve(chars);
}

void ResultBuilder::Take(std::wstring& built) {
  if (result.size() + built.size() > kMaxResultLength) return GiveUpTheResult();
  if (!result.empty()) {
    Append(built);
    built.clear();
    return;
  }
  result.swap(built);
  built.clear();
  ceiling = std::min<uint64_t>(result.capacity(), kMaxResultLength);
}

void ResultBuilder::MeasureWith(uint64_t size, std::function<ResultLength()> measureAll) {
  textSize = size;
  measure = std::move(measureAll);
}

void ResultBuilder::Reserve(uint64_t chars) {
  if (tooLarge) return;
  chars = std::min<uint64_t>(chars, kMaxResultLength);
  CheckMemory(chars + ArrayHeld());
  if (chars > result.capacity()) result.reserve(chars);
  ceiling = std::min<uint64_t>(result.capacity(), kMaxResultLength);
}

VornArrayPtr ResultBuilder::NewArray(const std::wstring& dimension) {
  array = std::make_shared<CVornArray>();
  array->dimension = dimension;
  twoDim = dimension == kTwoDim;
  return array;
}

void ResultBuilder::ReserveArray(const ArraySize& size) {
  CheckArrayFits(size.chars);
  arrayRoom = std::max(arrayRoom, size.Held() + size.Saving());
  CheckMemory(result.capacity() + ArrayHeld());
  if (twoDim) {
    array->rows.reserve(size.rows, size.strings, size.chars);
  } else {
    array->items.reserve(size.strings, size.chars);
  }
}

// The result so far, spread over the whole text at the rate it has grown, would pass the limit.
bool ResultBuilder::OutrunsTheText(uint64_t need) const {
  return need >= kMeasureFrom && need * textSize > kMaxResultLength * read;
}

bool ResultBuilder::Grow(uint64_t more) {
  if (tooLarge) return false;
  const uint64_t need = result.size() + more;
  if (need > kMaxResultLength && !array) throw ResultTooLarge{};
  // A command that keeps an array is measured when its result passes the limit too: its array is
  // then reserved once at its size, not doubled on the way there.
  if (measure && (need > kMaxResultLength || OutrunsTheText(need))) {
    const ResultLength whole = std::exchange(measure, nullptr)();
    if (whole.total > kMaxResultLength) GiveUpTheResult();
    if (array) ReserveArray(whole.kept);
    if (tooLarge) return false;
    if (whole.total >= need) {
      Reserve(whole.total);
      return true;
    }
  }
  if (need > kMaxResultLength) {
    GiveUpTheResult();
    return false;
  }
  const uint64_t capacity = result.capacity();
  Reserve(std::max(need, capacity + capacity / 2 + 64));
  return true;
}

void ResultBuilder::GiveUpTheResult() {
  if (!array) throw ResultTooLarge{};
  tooLarge = true;
  measure = nullptr;
  std::wstring().swap(result);
  ceiling = 0;
}

void ResultBuilder::CheckMemory(uint64_t total) {
  if (total <= memoryChecked) return;
  const uint64_t limit = MemoryLimit();
  // With the result given up, the array is all the command still makes.
  if (total > limit) {
    if (tooLarge) throw ArrayTooLarge{};
    throw std::bad_alloc();
  }
  // Asking the system again only after an eighth more keeps the questions few.
  memoryChecked = std::min(limit, total + total / 8);
}

}  // namespace vx
