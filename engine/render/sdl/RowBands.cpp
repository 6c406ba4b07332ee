#include "engine/render/sdl/RowBands.h"
#include "engine/render/FrameEvents.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <pthread.h>
#endif

namespace engine {
namespace {

inline void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// How long a helper spins for the next draw before it sleeps: the draws of one frame come
// microseconds apart, frames milliseconds apart.
constexpr auto kSpin = std::chrono::microseconds(200);
// Bands per thread: small enough to share out evenly (a frame's replay is busiest around the
// fighters), large enough to be worth a claim.
constexpr int kBandsPerThread = 8;
constexpr int kMinBandRows = 8;

constexpr uint32_t GenerationOf(uint64_t claim) {
    return static_cast<uint32_t>(claim >> 32);
}

}  // namespace

RowBands::RowBands(int helpers) : helpers_(std::max(helpers, 0)) {
    for (int i = 0; i < helpers_; ++i)
        threads_.emplace_back([this] { Work(); });
}

RowBands::~RowBands() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

int RowBands::DefaultHelpers() {
    if (const char* wanted = std::getenv("SZ_DRAW_HELPERS"))
        return std::clamp(std::atoi(wanted), 0, 15);
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 2 ? 0 : static_cast<int>(std::min(3u, cores - 2));
}

bool RowBands::Claim(uint32_t generation, int& band) {
    uint64_t now = claim_.load(std::memory_order_acquire);
    for (;;) {
        const int count = static_cast<int>((now >> 16) & 0xffffu);
        const int next = static_cast<int>(now & 0xffffu);
        if (GenerationOf(now) != generation || next >= count)
            return false;
        if (claim_.compare_exchange_weak(now, now + 1, std::memory_order_acq_rel)) {
            band = next;
            return true;
        }
    }
}

void RowBands::DrawBands(uint32_t generation) {
    int band = 0;
    while (Claim(generation, band)) {
        // A claim succeeds only while its draw is on: draw_ and target_ are that draw's.
        const int count =
            static_cast<int>((claim_.load(std::memory_order_acquire) >> 16) & 0xffffu);
        PixelTarget part = target_;
        const int rows = target_.y1 - target_.y0;
        part.y0 = target_.y0 + rows * band / count;
        part.y1 = target_.y0 + rows * (band + 1) / count;
        (*draw_)(part);
        done_.fetch_add(1, std::memory_order_acq_rel);
    }
}

void RowBands::Draw(const PixelTarget& target, int64_t area,
                    const std::function<void(const PixelTarget& band)>& draw) {
    const int rows = target.y1 - target.y0;
    const int count = std::min((helpers_ + 1) * kBandsPerThread, rows / kMinBandRows);
    if (helpers_ == 0 || area < kParallelArea || count < 2) {
        draw(target);
        return;
    }
    draw_ = &draw;
    target_ = target;
    done_.store(0, std::memory_order_relaxed);
    const uint32_t generation = GenerationOf(claim_.load(std::memory_order_relaxed)) + 1;
    {
        std::lock_guard lock(mutex_);
        claim_.store(uint64_t{generation} << 32 | static_cast<uint64_t>(count) << 16,
                     std::memory_order_release);
    }
    if (sleeping_.load(std::memory_order_acquire) > 0)
        wake_.notify_all();
    DrawBands(generation);
    if (done_.load(std::memory_order_acquire) < count) {
        const FrameEvents::Timed timed(FrameEvents::kHelperWait);
        while (done_.load(std::memory_order_acquire) < count)
            Pause();  // only bands a helper is drawing now
    }
    draw_ = nullptr;
}

void RowBands::Work() {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), "sz-draw");  // told apart in profiles
#endif
    uint32_t seen = 0;
    for (;;) {
        const auto spinUntil = std::chrono::steady_clock::now() + kSpin;
        uint32_t now = GenerationOf(claim_.load(std::memory_order_acquire));
        for (int spins = 0; now == seen && !stopping_.load(std::memory_order_relaxed); ++spins) {
            // The clock is read now and then: reading it costs more than a pause.
            if (spins % 64 == 63 && std::chrono::steady_clock::now() >= spinUntil)
                break;
            Pause();
            now = GenerationOf(claim_.load(std::memory_order_acquire));
        }
        if (now == seen) {
            std::unique_lock lock(mutex_);
            ++sleeping_;
            wake_.wait(lock, [&] { return stopping_ || GenerationOf(claim_.load()) != seen; });
            --sleeping_;
            now = GenerationOf(claim_.load());
        }
        if (stopping_)
            return;
        seen = now;
        DrawBands(seen);
    }
}

}  // namespace engine
