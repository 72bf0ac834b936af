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
  CheckResultFits(chars);
  Reserve(chars);
}

void ResultBuilder::MeasureWith(uint64_t size, std::function<uint64_t()> measureAll) {
  textSize = size;
  measure = std::move(measureAll);
}

void ResultBuilder::Reserve(uint64_t chars) {
  chars = std::min<uint64_t>(chars, kMaxResultLength);
  CheckMemory(chars + held);
  if (chars > result.capacity()) result.reserve(chars);
  ceiling = std::min<uint64_t>(result.capacity(), kMaxResultLength);
}

// The result so far, spread over the whole text at the rate it has grown, would pass the limit.
bool ResultBuilder::OutrunsTheText(uint64_t need) const {
  return need >= kMeasureFrom && need * textSize > kMaxResultLength * read;
}

void ResultBuilder::Grow(uint64_t more) {
  const uint64_t need = result.size() + more;
  CheckResultFits(need);
  if (measure && OutrunsTheText(need)) {
    const uint64_t total = std::exchange(measure, nullptr)();
    if (total >= need) return Reserve(total);
  }
  const uint64_t capacity = result.capacity();
  Reserve(std::max(need, capacity + capacity / 2 + 64));
}

void ResultBuilder::CheckMemory(uint64_t total) {
  if (total <= memoryChecked) return;
  const uint64_t limit = MemoryLimit();
  if (total > limit) throw std::bad_alloc();
  // Asking the system again only after an eighth more keeps the questions few.
  memoryChecked = std::min(limit, total + total / 8);
}

}  // namespace vx
