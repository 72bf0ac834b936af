#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace vx {

void AdviseHugePages(void* block, size_t bytes) {
  static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  uintptr_t begin = uintptr_t(block) & ~(page - 1);
  uintptr_t end = (uintptr_t(block) + bytes + page - 1) & ~(page - 1);
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void PagePopulator::Start(void* block, size_t bytes) {
  Wait();
  static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  // Whole pages inside the block only: the pages at its edges may hold other data.
  const uintptr_t begin = (uintptr_t(block) + page - 1) & ~(page - 1);
  const uintptr_t end = (uintptr_t(block) + bytes) & ~(page - 1);
  if (end <= begin) return;
  try {
    filling = std::thread([begin, end] {
      // Where the kernel does not know the advice, the pages come at first touch as before.
      madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    });
  } catch (const std::system_error&) {
    // No thread to spare: the pages come at first touch.
  }
}

void ReleaseFreeMemory() { malloc_trim(0); }

}  // namespace vx
