#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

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

void PagePopulator::Start(void* block, size_t bytes, size_t known) {
  Stop();
  const PageRange pages = WholePagesInside(block, bytes);
  if (pages.Empty()) return;
  told = 0;
  written = 0;
  stopping = false;
  try {
    filling = std::thread([this, pages, known, offset = pages.begin - uintptr_t(block)] {
      Fill(pages.begin, pages.end, known > offset ? known - offset : 0);
    });
  } catch (const std::system_error&) {
    // No thread to spare: the pages come at first touch.
  }
}

void PagePopulator::Fill(uintptr_t begin, uintptr_t end, size_t known) {
  // Ahead of the owner by as much as it has written: a text that has come this far most likely
  // goes on. At least a step or two, so that a small text meets no fault, and at most a bound on
  // what may be filled for nothing.
  constexpr size_t kLeast = 2 * kStep, kMost = 16 * kStep;
  for (uintptr_t done = begin; done < end;) {
    {
      std::unique_lock<std::mutex> hold(lock);
      moved.wait(hold, [&] {
        return stopping || done - begin < std::max(known, written + std::clamp(written, kLeast, kMost));
      });
      if (stopping) return;
    }
    const uintptr_t step = std::min(end, done + kStep);
    // Where the kernel does not know the advice, the pages come at first touch as before.
    if (madvise(reinterpret_cast<void*>(done), step - done, MADV_POPULATE_WRITE) != 0 && errno == EINVAL) return;
    done = step;
  }
}

void PagePopulator::Tell(size_t bytes) {
  {
    std::lock_guard<std::mutex> hold(lock);
    written = bytes;
  }
  moved.notify_one();
}

void PagePopulator::Stop() {
  if (!filling.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(lock);
    stopping = true;
  }
  moved.notify_one();
  filling.join();
}

void ReleasePages(void* block, size_t bytes) {
  const PageRange pages = WholePagesInside(block, bytes);
  if (!pages.Empty()) madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
}

void ReleaseFreeMemory() { malloc_trim(0); }

}  // namespace vx
