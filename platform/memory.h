#pragma once
// Memory the program asks of the kernel and gives back to it.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace vx {

// Blocks from this size on are mapped one by one, given back to the system as soon as they are
// freed, and backed by huge pages from their first byte to their last where rounding them up to
// whole huge pages costs little (host/large_blocks.cpp). On a virtual machine each first touch of a
// page is a fault that costs far more than clearing the page: a block of 256 KiB took 2.3 ms to
// touch in small pages where one huge page took 0.15 ms. A block that stays, though (a cached
// array), costs what it touches: a whole huge page for a few hundred kilobytes is too much.
inline constexpr size_t kLargeBlock = size_t(256) << 10;
// The huge page of x86-64.
inline constexpr size_t kHugePage = size_t(2) << 20;

// Asks for huge pages under the block. Fresh memory is touched page by page, and with 4 KiB pages
// the first touch of a text of 80 MB costs some 20,000 page faults; with 2 MiB pages, 40. Only a
// hint: where the kernel gives no huge pages the block works as before.
void AdviseHugePages(void* block, size_t bytes);

// Has the kernel put pages under a fresh block on a thread of its own, while its owner writes the
// block from its start (a text arriving from the clipboard): the first touch of each page is then
// paid beside the transfer instead of in its way. The contents are not touched. On a virtual
// machine whose host backs a page only when it is first touched, that touch costs more than
// converting the text into it: an 80 MB text took 150 ms to write into fresh room, 45 ms behind
// the filling.
// What is known to come is filled at once; past that the filling keeps a distance ahead of what the
// owner has written, as far again as has been written (within bounds), so that room set aside for
// far more than comes is not filled for nothing.
class PagePopulator {
 public:
  PagePopulator() = default;
  ~PagePopulator() { Stop(); }
  PagePopulator(const PagePopulator&) = delete;
  PagePopulator& operator=(const PagePopulator&) = delete;
  // Starts filling the pages under [block, block + bytes), after stopping any filling started
  // before; the first known bytes are filled without waiting for the owner.
  void Start(void* block, size_t bytes, size_t known);
  // The owner has written this many bytes from the block's start.
  void Written(size_t bytes) {
    if (bytes / kStep == told / kStep) return;
    told = bytes;
    Tell(bytes);
  }
  // Ends the filling (a step under way is finished first); the block may be freed afterwards.
  void Stop();

 private:
  static constexpr size_t kStep = size_t(2) << 20;
  void Tell(size_t bytes);
  void Fill(uintptr_t begin, uintptr_t end, size_t known);

  std::thread filling;
  size_t told = 0;  // the owner's side: what it told last
  std::mutex lock;
  std::condition_variable moved;
  size_t written = 0;  // guarded by lock
  bool stopping = false;
};

// Gives the pages wholly inside [block, block + bytes) back to the system; they read as zero when
// touched again. For room that a block holds beyond what it uses.
void ReleasePages(void* block, size_t bytes);

// Gives the free memory of every heap back to the system, so that after a large command the
// program returns to about its idle size.
void ReleaseFreeMemory();

}  // namespace vx
