#pragma once
// Memory the program asks of the kernel and gives back to it.
#include <cstddef>
#include <thread>

namespace vx {

// Blocks from this size on are mapped one by one, given back to the system as soon as they are
// freed, and asked to be backed by huge pages.
inline constexpr size_t kLargeBlock = size_t(4) << 20;

// Asks for huge pages under the block. Fresh memory is touched page by page, and with 4 KiB pages
// the first touch of a text of 80 MB costs some 20,000 page faults; with 2 MiB pages, 40. Only a
// hint: where the kernel gives no huge pages the block works as before.
void AdviseHugePages(void* block, size_t bytes);

// Has the kernel put pages under a fresh block on a thread of its own, while its owner goes on
// with other work (a text arriving from the clipboard): the first touch of each page is then paid
// beside the transfer instead of in its way. The contents are not touched. Waits for that thread
// when it ends; a block that is freed first is no harm, its pages are simply not there to fill.
class PagePopulator {
 public:
  PagePopulator() = default;
  ~PagePopulator() { Wait(); }
  PagePopulator(const PagePopulator&) = delete;
  PagePopulator& operator=(const PagePopulator&) = delete;
  // Starts filling the pages under [block, block + bytes), after any filling started before.
  void Start(void* block, size_t bytes);
  void Wait() {
    if (filling.joinable()) filling.join();
  }

 private:
  std::thread filling;
};

// Gives the free memory of every heap back to the system, so that after a large command the
// program returns to about its idle size.
void ReleaseFreeMemory();

}  // namespace vx
