/*
 * Holds the one shared set of frame tallies, which has no locking, names each kind for output, and
 * asks the system for the calling thread's processor time and forced switches.
 */
#include "engine/render/FrameEvents.h"

#include <ctime>

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace engine {

FrameEvents::Tallies FrameEvents::tallies_{};

const char* FrameEvents::Name(Kind kind) {
    switch (kind) {
        case kRaster:
            return "raster";
        case kTakeIn:
            return "take_in";
        case kTint:
            return "tint";
        case kTextLine:
            return "text_line";
        case kHelperWait:
            return "helper_wait";
        case kPresent:
            return "present";
        case kCount:
            break;
    }
    // Reached by kCount, which sizes the tallies and is no event itself.
    return "?";
}

double FrameEvents::ThreadSeconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t{};
    // Only the difference between two readings on the same thread is meaningful.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
#endif
    return 0.0;
}

int64_t FrameEvents::InvoluntarySwitches() {
#if defined(__linux__) && defined(RUSAGE_THREAD)
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0)
        return usage.ru_nivcsw;
#endif
    return 0;
}

}  // namespace engine
