#pragma once

#include <cstddef>

namespace game::test {

// The largest single allocation made between Start and Stop, through a replaced global
// operator new. Sanitizer builds keep their own allocator, so there it measures nothing.
class AllocationTracker {
  public:
    static const bool kAvailable;
    static void Start();
    // The largest allocation since Start, in bytes (0 when not available).
    static size_t Stop();
};

}  // namespace game::test
