#include "engine/platform/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void MemoryPolicy::ReturnLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold also turns off glibc's raising of it after large frees.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void MemoryPolicy::GiveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
