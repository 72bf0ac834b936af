/*
 * Replaces the global operator new and delete to keep a running total of the bytes held and its
 * highest point. Each counted allocation adds its block's usable size and raises the peak if
 * needed; each delete takes the same size off again. Under the sanitizers the replacements are
 * left out and both totals start from zero and stay there.
 */
#include "unit/heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> held{0};
std::atomic<uint64_t> peak{0};

}  // namespace

// The sanitizers bring their own operator new, which must see every allocation.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {

void* Counted(void* block) {
  // The usable size is counted, not the size asked for, because a delete has only the block to go
  // by and must subtract the same amount.
  const uint64_t now = held.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
  uint64_t before = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads before, so the loop ends once another thread has stored a peak at
  // least as high.
  while (now > before && !peak.compare_exchange_weak(before, now)) {
  }
  return block;
}

void Uncount(void* block) {
  // The size must be read before the block is freed.
  if (block) held.fetch_sub(malloc_usable_size(block));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  // malloc(0) may return null, which would look like a failure here.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  return Counted(block);
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  void* block = std::malloc(size == 0 ? 1 : size);
  return block ? Counted(block) : nullptr;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* block) noexcept { Uncount(block); }
void operator delete[](void* block) noexcept { Uncount(block); }
void operator delete(void* block, std::size_t) noexcept { Uncount(block); }
void operator delete[](void* block, std::size_t) noexcept { Uncount(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Uncount(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Uncount(block); }

namespace vx::test {
bool HeapCounted() { return true; }
}  // namespace vx::test

#else

namespace vx::test {
bool HeapCounted() { return false; }
}  // namespace vx::test

#endif

namespace vx::test {

uint64_t HeapHeld() { return held.load(); }

// The next peak starts from what is held now, not from zero.
uint64_t HeapPeakSinceLast() { return peak.exchange(held.load()); }

}  // namespace vx::test
