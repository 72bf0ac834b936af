#pragma once
// Memory the program asks of the kernel and gives back to it.
#include <cstddef>
#include <cstdint>

namespace vx {

// Blocks from this size on are mapped one by one, given back to the system as soon as they are
// freed, and asked to be backed by huge pages.
inline constexpr size_t kLargeBlock = size_t(4) << 20;

// Asks for huge pages under the block. Fresh memory is touched page by page, and with 4 KiB pages
// the first touch of a text of 80 MB costs some 20,000 page faults; with 2 MiB pages, 40. Only a
// hint: where the kernel gives no huge pages the block works as before.
void AdviseHugePages(void* block, size_t bytes);

// Gives the pages wholly inside [block, block + bytes) back to the system; they read as zero when
// touched again. For room that a block holds beyond what it uses.
void ReleasePages(void* block, size_t bytes);

// Gives the free memory of every heap back to the system, so that after a large command the
// program returns to about its idle size.
void ReleaseFreeMemory();

}  // namespace vx
