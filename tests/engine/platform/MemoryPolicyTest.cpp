#include "engine/platform/MemoryPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
    const size_t mappedBefore = mallinfo2().hblks;
    void* block = std::malloc(2u * MemoryPolicy::kLargeBlock);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1) << "a block of its own, returned when freed";
    std::free(block);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}
#endif

}  // namespace
}  // namespace engine
