#include "engine/platform/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace engine {

#if defined(__linux__)
namespace {
// The whole pages inside [data, data + bytes): madvise works on nothing smaller.
struct PageRange {
    uintptr_t at;
    uintptr_t end;
};
PageRange WholePages(void* data, size_t bytes, size_t page) {
    const auto begin = reinterpret_cast<uintptr_t>(data);
    return {(begin + page - 1) / page * page, (begin + bytes) / page * page};
}
}  // namespace
#endif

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

size_t MemoryPolicy::PageSize() {
#if defined(__linux__)
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return page;
#else
    return 4096;
#endif
}

size_t MemoryPolicy::DiscardPages(void* data, size_t bytes) {
#if defined(__linux__)
    const auto [at, end] = WholePages(data, bytes, PageSize());
    if (end <= at || madvise(reinterpret_cast<void*>(at), end - at, MADV_DONTNEED) != 0)
        return 0;
    return end - at;
#else
    (void)data;
    (void)bytes;
    return 0;
#endif
}

size_t MemoryPolicy::GiveBackZeroPages(void* data, size_t bytes) {
#if defined(__linux__)
    const size_t page = PageSize();
    auto [at, end] = WholePages(data, bytes, page);
    size_t given = 0;
    auto zero = [](uintptr_t p, size_t n) {
        const auto* words = reinterpret_cast<const uint64_t*>(p);
        uint64_t any = 0;
        for (size_t i = 0; i < n / sizeof(uint64_t); ++i)
            any |= words[i];
        return any == 0;
    };
    // Runs of zero pages go back in one call each.
    while (at < end) {
        while (at < end && !zero(at, page))
            at += page;
        uintptr_t to = at;
        while (to < end && zero(to, page))
            to += page;
        if (to > at && madvise(reinterpret_cast<void*>(at), to - at, MADV_DONTNEED) == 0)
            given += to - at;
        at = to;
    }
    return given;
#else
    (void)data;
    (void)bytes;
    return 0;
#endif
}

}  // namespace engine
