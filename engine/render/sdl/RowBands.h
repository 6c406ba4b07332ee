#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/sdl/PixelBlend.h"

namespace engine {

// Large software draws (stage layers, overlays, big turned sprites) split into bands of rows,
// drawn side by side by a few helper threads and the caller, which waits for all of them: every
// pixel is still worked out by the same code, so the picture does not depend on the split.
// Bands are claimed one at a time, so a helper the system is slow to run leaves its share to the
// others; helpers wait for the next draw spinning briefly, then sleep.
class RowBands {
  public:
    // `helpers` threads besides the caller (0: everything on the caller).
    explicit RowBands(int helpers);
    ~RowBands();
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;

    // Helpers for this machine: a few, leaving processors for the game and the sound.
    // SZ_DRAW_HELPERS=N in the environment sets the number.
    static int DefaultHelpers();

    // Calls `draw` with `target` narrowed to bands of its clip's rows (all of them, once each),
    // in parallel when the draw covers at least kParallelArea pixels.
    void Draw(const PixelTarget& target, int64_t area,
              const std::function<void(const PixelTarget& band)>& draw);
    static constexpr int64_t kParallelArea = 64 * 1024;
    int helpers() const { return helpers_; }

  private:
    // Claims the next band of draw `generation`; false when none is left (or the draw is over).
    bool Claim(uint32_t generation, int& band);
    void DrawBands(uint32_t generation);
    void Work();

    const int helpers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // generation << 32 | band count << 16 | next band: one word, so a claim can never take a
    // band of a draw that is over.
    std::atomic<uint64_t> claim_{0};
    std::atomic<int> done_{0};  // bands of the current draw finished
    std::atomic<int> sleeping_{0};
    std::atomic<bool> stopping_{false};
    const std::function<void(const PixelTarget&)>* draw_ = nullptr;
    PixelTarget target_;
};

}  // namespace engine
