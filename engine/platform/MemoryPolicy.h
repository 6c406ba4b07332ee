#pragma once

#include <cstddef>

namespace engine {

// How the process gives memory back to the system. Pictures come and go in blocks of many
// megabytes (a stage layer at full-screen size is 16 MB, made on a worker thread, handed to the
// renderer and freed). glibc's allocator keeps freed memory in the arena of the thread that
// allocated it, and after the first large block is freed it serves later large blocks from those
// arenas too, so every raster ever made would stay resident.
class MemoryPolicy {
  public:
    // Blocks of kLargeBlock bytes or more are mapped from the system one by one and returned to
    // it as soon as they are freed. Call once at start-up; does nothing where it does not apply.
    static void ReturnLargeBlocks();
    static constexpr int kLargeBlock = 256 * 1024;
    // Hands the free pages inside the allocator's heaps back to the system: after a burst of
    // work that made many small blocks on a thread (rasterising a picture does), its heap is left
    // with megabytes of free space that would otherwise stay resident. Takes about a millisecond.
    static void GiveBackFreePages();
    // Hands back the whole pages of [data, data + bytes) that hold only zero bytes: they read as
    // zero afterwards, as they did, but take no memory until written again. A picture's clear
    // space is zero, and a stage layer is mostly clear space. Returns the bytes handed back (0
    // where the system has no such call).
    static size_t GiveBackZeroPages(void* data, size_t bytes);
    // Hands back the whole pages of [data, data + bytes) whatever they hold, for a block read to
    // its end and about to be freed: they read as zero afterwards. Returns the bytes handed back.
    static size_t DiscardPages(void* data, size_t bytes);
    // The system's page size (4096 where it cannot be asked).
    static size_t PageSize();
};

}  // namespace engine
