#include "Leveller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ParseError.h"

namespace sz::audio {

namespace {

constexpr double kFloorPeakDb = -40.0;
constexpr double kFloorLoudnessDb = -55.0;

double ToDb(double power) {
    return power > 1e-20 ? 10.0 * std::log10(power) : -200.0;
}
double FromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

// Peak limiter with a lookahead ramp: the gain starts falling before a peak arrives and
// recovers slowly afterwards, so limiting never clicks.
void Limit(Signal& s, double ceiling, bool circular) {
    const size_t n = s.Frames();
    const int ch = s.channels;
    if (n == 0)
        return;
    std::vector<double> gain(n, 1.0);
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        double peak = 0;
        for (int c = 0; c < ch; ++c)
            peak = std::max(peak, double(std::fabs(s.samples[i * ch + c])));
        if (peak > ceiling) {
            gain[i] = ceiling / peak;
            any = true;
        }
    }
    if (!any)
        return;
    const double attack = 1.0 / (0.002 * s.rate);   // full drop over 2 ms
    const double release = 1.0 / (0.120 * s.rate);  // full recovery over 120 ms
    const size_t laps = circular ? 2 : 1;
    // Backward pass: the gain may rise no faster than the attack slope towards a peak.
    for (size_t k = laps * n; k-- > 0;) {
        size_t i = k % n;
        size_t next = (k + 1) % n;
        if (k + 1 < laps * n || circular)
            gain[i] = std::min(gain[i], gain[next] + attack);
    }
    // Forward pass: after a peak the gain comes back at the release slope.
    for (size_t k = 1; k < laps * n + (circular ? 1 : 0); ++k) {
        size_t i = k % n;
        size_t prev = (k - 1) % n;
        gain[i] = std::min(gain[i], gain[prev] + release);
    }
    for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < ch; ++c) {
            float& v = s.samples[i * ch + c];
            v = float(std::clamp(double(v) * gain[i], -ceiling, ceiling));
        }
    }
}

}  // namespace

LevelTarget TargetFor(Category category) {
    switch (category) {
        case Category::Music:
            return {-20.0, -1.5};
        case Category::Effect:
            return {-15.0, -1.0};
        case Category::Voice:
            return {-14.0, -1.0};
    }
    return {-20.0, -1.0};
}

const char* CategoryName(Category category) {
    switch (category) {
        case Category::Music:
            return "BGM";
        case Category::Effect:
            return "SFX";
        case Category::Voice:
            return "VOX";
    }
    return "?";
}

double Loudness(const Signal& s) {
    const size_t n = s.Frames();
    const int ch = s.channels;
    if (n == 0)
        return -200.0;
    const size_t block = std::max<size_t>(1, size_t(s.rate / 10));
    const size_t hop = std::max<size_t>(1, block / 2);
    std::vector<double> powers;
    for (size_t at = 0; at < n; at += hop) {
        size_t end = std::min(n, at + block);
        double sum = 0;
        for (size_t i = at * ch; i < end * ch; ++i)
            sum += double(s.samples[i]) * s.samples[i];
        // Short clips: a partial block still counts over a full block's time.
        powers.push_back(sum / double(block * ch));
        if (end == n)
            break;
    }
    auto gatedMean = [&](double thresholdDb) {
        double sum = 0;
        size_t count = 0;
        for (double p : powers) {
            if (ToDb(p) > thresholdDb) {
                sum += p;
                ++count;
            }
        }
        return count ? sum / count : 0.0;
    };
    double absolute = gatedMean(-70.0);
    if (absolute <= 0)
        return -200.0;
    double relative = gatedMean(ToDb(absolute) - 10.0);
    return ToDb(relative > 0 ? relative : absolute);
}

double PeakDb(const Signal& s) {
    double peak = 0;
    for (float v : s.samples)
        peak = std::max(peak, double(std::fabs(v)));
    return peak > 0 ? 20.0 * std::log10(peak) : -200.0;
}

double RmsDb(const Signal& s) {
    if (s.samples.empty())
        return -200.0;
    double sum = 0;
    for (float v : s.samples)
        sum += double(v) * v;
    return ToDb(sum / double(s.samples.size()));
}

void RequireAudible(const Signal& s, const std::string& name) {
    double peak = PeakDb(s), loud = Loudness(s);
    if (s.Frames() == 0 || peak < kFloorPeakDb || loud < kFloorLoudnessDb) {
        throw SilentClipError(name + ": clip is silent (peak " + std::to_string(peak) +
                              " dBFS, loudness " + std::to_string(loud) + " dBFS)");
    }
}

void Level(Signal& s, const LevelTarget& target, bool looping) {
    const double ceiling = FromDb(target.ceiling);
    // Limiting lowers the loudness a little, so correct and limit again a few times.
    for (int pass = 0; pass < 6; ++pass) {
        double error = target.loudness - Loudness(s);
        if (std::fabs(error) < 0.05 && PeakDb(s) <= target.ceiling + 1e-3)
            break;
        const float g = float(FromDb(error));
        for (float& v : s.samples)
            v *= g;
        Limit(s, ceiling, looping);
    }
}

}  // namespace sz::audio
