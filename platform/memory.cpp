#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vx {

namespace {

uintptr_t PageSize() {
  static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  return page;
}

// The whole pages inside a block: the pages at its edges may hold other data.
struct PageRange {
  uintptr_t begin, end;
  bool Empty() const { return end <= begin; }
};
PageRange WholePagesInside(void* block, size_t bytes) {
  const uintptr_t page = PageSize();
  return {(uintptr_t(block) + page - 1) & ~(page - 1), (uintptr_t(block) + bytes) & ~(page - 1)};
}

}  // namespace

void AdviseHugePages(void* block, size_t bytes) {
  const uintptr_t page = PageSize();
  uintptr_t begin = uintptr_t(block) & ~(page - 1);
  uintptr_t end = (uintptr_t(block) + bytes + page - 1) & ~(page - 1);
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void ReleasePages(void* block, size_t bytes) {
  const PageRange pages = WholePagesInside(block, bytes);
  if (!pages.Empty()) madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
}

void ReleaseFreeMemory() { malloc_trim(0); }

}  // namespace vx
