/*
 * Replaces the global operator new with one built on malloc that notes the largest size requested
 * while tracking is on. Start clears the maximum before it raises the flag; Stop lowers the flag
 * and returns the maximum.
 */
#include "tests/game/progress/AllocationTracker.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SZ_REPLACE_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SZ_REPLACE_NEW 0
#endif
#endif
#ifndef SZ_REPLACE_NEW
#define SZ_REPLACE_NEW 1
#endif

namespace {
std::atomic<bool> g_tracking{false};
std::atomic<size_t> g_largest{0};
}  // namespace

#if SZ_REPLACE_NEW
// The other forms (arrays, nothrow) forward to this one; delete stays the library's, which
// frees what malloc gave.
void* operator new(std::size_t size) {
    if (g_tracking.load(std::memory_order_relaxed)) {
        size_t seen = g_largest.load(std::memory_order_relaxed);
        // A failed exchange reloads seen, so the loop ends once an equal or larger size is stored.
        while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
        }
    }
    // malloc(0) may return null, which would be taken for a failure.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
#endif

namespace game::test {

const bool AllocationTracker::kAvailable = SZ_REPLACE_NEW != 0;

void AllocationTracker::Start() {
    g_largest = 0;
    g_tracking = true;
}

size_t AllocationTracker::Stop() {
    g_tracking = false;
    return g_largest;
}

}  // namespace game::test
