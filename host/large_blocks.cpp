// The program's policy for large blocks, linked into the program (and the benchmarks that measure
// it): a block of kLargeBlock bytes or more that the program's own code asks for is mapped on its
// own, so that freeing it gives it back to the system at once, and is backed by huge pages where
// the kernel has them and they suit it; one smaller than a huge page that they do not suit stays in
// the heap, whose free memory is given back after each command. By default glibc raises its mapping threshold as large blocks come and go,
// up to 32 MiB, and then keeps freed blocks below that in its heaps; a resident program that now
// and then handles 80 MB texts would keep that memory for good.
#include <malloc.h>

#include <cstdlib>
#include <new>

#include "platform/memory.h"

namespace {

// What libraries ask of malloc itself (the display connection's replies, a piece of a large copy
// each) is mapped on its own only from this size on: a smaller block, freed, stays in the heap and
// serves the next one warm, where a block mapped anew would be touched afresh every time.
constexpr size_t kMappedMalloc = size_t(4) << 20;

// Free memory at the top of the heap is kept up to this much: fixing the mapping threshold also
// fixes this one at 128 KiB, and each piece of a large copy (1 MiB from most owners), freed, was
// then given back to the system and the next one touched afresh, a fault for every page. What a
// command leaves is given back after it all the same (ReleaseFreeMemory).
constexpr size_t kKeptHeapTop = size_t(8) << 20;

[[maybe_unused]] const bool kThresholdFixed = [] {
  return mallopt(M_MMAP_THRESHOLD, int(kMappedMalloc)) == 1 && mallopt(M_TRIM_THRESHOLD, int(kKeptHeapTop)) == 1;
}();

}  // namespace

// The sanitizers bring their own operator new, which must see every allocation.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
void* operator new(std::size_t size) {
  if (size < vx::kLargeBlock) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
  }
  // Whole huge pages from the block's first byte to past its last: a block that began or ended
  // inside one would have those parts in small pages, hundreds of faults for a block of a few MiB.
  // The room past its end is only mapped, not touched. That room is paid for where it is touched,
  // though: where it would cost more than an eighth of the block (a cached array of a few hundred
  // kilobytes costing a whole huge page), only the huge pages that the block fills are huge, and a
  // block that fills none is an ordinary one.
  const size_t whole = (size + vx::kHugePage - 1) & ~(vx::kHugePage - 1);
  const bool roundedCheaply = whole - size <= size / 8;
  if (!roundedCheaply && size < vx::kHugePage) {
    void* block = std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
  }
  void* block = std::aligned_alloc(vx::kHugePage, whole);
  if (block == nullptr) throw std::bad_alloc();
  vx::AdviseHugePages(block, roundedCheaply ? whole : size & ~(vx::kHugePage - 1));
  return block;
}

void* operator new[](std::size_t size) { return ::operator new(size); }
#endif
