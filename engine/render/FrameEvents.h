#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Stopwatch.h"

namespace engine {

// Work a frame's drawing did on the main thread besides drawing, tallied per frame so that a slow
// frame can be told apart from a busy one (--frame-log). Only the main thread counts; each tally
// costs a clock read, and the events are rare or a few a frame.
class FrameEvents {
  public:
    enum Kind : int {
        kRaster,      // a picture rasterised on the main thread
        kTakeIn,      // a raster made by a worker turned into a texture
        kTint,        // a tinted picture coloured again
        kTextLine,    // a line of text rendered into a texture
        kHelperWait,  // the main thread waiting for a drawing helper to finish its band
        kPresent,     // the finished frame handed to the display
        kCount
    };
    struct Tally {
        int count = 0;
        double seconds = 0.0;
    };
    using Tallies = std::array<Tally, kCount>;

    static void Add(Kind kind, double seconds) {
        Tally& t = tallies_[kind];
        ++t.count;
        t.seconds += seconds;
    }
    // The tallies since the last call, which starts new ones.
    static Tallies Take() {
        Tallies out = tallies_;
        tallies_ = {};
        return out;
    }
    static const char* Name(Kind kind);

    // Adds the seconds from its making to its end.
    class Timed {
      public:
        explicit Timed(Kind kind) : kind_(kind) {}
        ~Timed() { Add(kind_, watch_.Seconds()); }
        Timed(const Timed&) = delete;
        Timed& operator=(const Timed&) = delete;

      private:
        Kind kind_;
        Stopwatch watch_;
    };

    // The calling thread's processor seconds and the times the system took a processor from it
    // (0 where the system does not tell): a frame whose wall time far exceeds its processor time
    // waited, and involuntary switches say the machine made it wait.
    static double ThreadSeconds();
    static int64_t InvoluntarySwitches();

  private:
    static Tallies tallies_;
};

}  // namespace engine
