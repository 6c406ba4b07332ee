/*
 * Checks what happens to memory the policy hands back by asking glibc and the kernel, not just by
 * trusting the policy's own return values. The glibc test counts separately mapped blocks around
 * one allocation and its release. The Linux tests fill an anonymous mapping, hand back a range
 * that is not page-aligned, and ask mincore which pages are still resident. Residency is read
 * before contents, since touching a returned page brings it back.
 */
#include "engine/platform/MemoryPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

#if defined(__GLIBC__)
TEST(MemoryPolicy, LargeBlocksAreMappedOnTheirOwnEvenAfterALargerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer build: its allocator replaces glibc's";
#endif
    MemoryPolicy::ReturnLargeBlocks();
    // Left alone, glibc would serve blocks below this size from its arenas from now on.
    void* large = std::malloc(24u << 20);
    ASSERT_NE(large, nullptr);
    std::free(large);
    // Counted once the 24 MiB block is gone, so the next allocation alone accounts for the change.
    const size_t mappedBefore = mallinfo2().hblks;
    void* block = std::malloc(2u * MemoryPolicy::kLargeBlock);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1) << "a block of its own, returned when freed";
    std::free(block);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}
#endif

#if defined(__linux__)
TEST(MemoryPolicy, ZeroPagesGoBackAndStillReadAsZeroWhileOthersStay) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    constexpr size_t kPages = 64;
    void* mapped =
        mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<uint8_t*>(mapped);
    // Writing, even zeros, gives each page memory of its own; pages never touched would count as
    // absent from the start and prove nothing.
    std::memset(bytes, 0, kPages * page);  // every page resident
    std::memset(bytes, 7, 10 * page);      // data in pages 0-9 and in page 40's last byte
    // The last byte of page 40: a scan that stopped short of the page's end would take it for a
    // zero page and lose the 9.
    bytes[41 * page - 1] = 9;
    // Neither end on a page boundary: the partly covered first and last pages stay.
    const size_t given = MemoryPolicy::GiveBackZeroPages(bytes + 100, kPages * page - 200);
    // Pages 1-62 lie wholly in the range; 1-9 and 40 hold data, which leaves 30 + 22 = 52 pages.
    EXPECT_EQ(given, (30 + 22) * page) << "pages 10-39 and 41-62";

    std::vector<unsigned char> resident(kPages);
    ASSERT_EQ(mincore(mapped, kPages * page, resident.data()), 0);
    for (size_t p : {size_t{0}, size_t{9}, size_t{40}, size_t{63}})
        EXPECT_TRUE(resident[p] & 1) << "page " << p;
    for (size_t p : {size_t{10}, size_t{39}, size_t{41}, size_t{62}})
        EXPECT_FALSE(resident[p] & 1) << "page " << p;
    size_t wrong = 0;
    for (size_t i = 0; i < kPages * page; ++i)
        wrong += bytes[i] != (i < 10 * page ? 7 : i == 41 * page - 1 ? 9 : 0);
    EXPECT_EQ(wrong, 0u);
    bytes[20 * page] = 1;  // writable again, like any page
    EXPECT_EQ(bytes[20 * page], 1);
    munmap(mapped, kPages * page);
}

TEST(MemoryPolicy, DiscardedPagesGoWhateverTheyHoldButPartlyCoveredOnesKeepTheirData) {
    const size_t page = MemoryPolicy::PageSize();
    constexpr size_t kPages = 8;
    void* mapped =
        mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<uint8_t*>(mapped);
    std::memset(bytes, 5, kPages * page);
    // The range ends one byte into page 6, so pages 0 and 6 are touched but not covered.
    EXPECT_EQ(MemoryPolicy::DiscardPages(bytes + 1, 6 * page), 5 * page) << "pages 1-5";
    std::vector<unsigned char> resident(kPages);
    ASSERT_EQ(mincore(mapped, kPages * page, resident.data()), 0);
    for (size_t p = 0; p < kPages; ++p) {
        const bool gone = p >= 1 && p <= 5;
        EXPECT_EQ(resident[p] & 1, gone ? 0 : 1) << "page " << p;
        // In page 0 this byte lies inside the range passed in, yet must keep its 5.
        EXPECT_EQ(bytes[p * page + page / 2], gone ? 0 : 5) << "page " << p;
    }
    EXPECT_EQ(MemoryPolicy::DiscardPages(bytes + 1, page), 0u) << "no whole page";
    munmap(mapped, kPages * page);
}
#endif

}  // namespace
}  // namespace engine
