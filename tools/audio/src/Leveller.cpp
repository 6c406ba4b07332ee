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
            // By integrated loudness (EBU R128) this puts the music about 9 LU under the
            // effects and 10 under the voices as the game plays them: a bed under the fight.
            return {-26.0, -1.5};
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

namespace {

// A direct-form biquad, for the loudness weighting.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the broadcast loudness weighting, designed for any sample rate: a
// +4 dB shelf above about 1.7 kHz (the head's effect) and a high-pass near 38 Hz.
std::pair<Biquad, Biquad> WeightingFilters(double rate) {
    const double pi = 3.14159265358979323846;
    // These reproduce the published 48 kHz coefficients exactly and adapt to other rates.
    double q = 0.7071752369554193, fc = 1681.9744509555319;
    double vh = std::pow(10.0, 3.99984385397 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double k = std::tan(pi * fc / rate);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    q = 0.5003270373238773;
    fc = 38.13547087602444;
    k = std::tan(pi * fc / rate);
    a0 = 1 + k / q + k * k;
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highPass};
}

// Weighted power of every frame, summed over the channels.
std::vector<double> WeightedPower(const Signal& s) {
    const size_t n = s.Frames();
    const int ch = s.channels;
    std::vector<double> power(n, 0.0);
    for (int c = 0; c < ch; ++c) {
        auto [shelf, highPass] = WeightingFilters(s.rate);
        for (size_t i = 0; i < n; ++i) {
            double v = highPass.Process(shelf.Process(s.samples[i * ch + c]));
            power[i] += v * v;
        }
    }
    return power;
}

// -0.691 dB makes a full-scale 1 kHz sine read -3.01 on one channel, as on a loudness meter.
double ToLoudness(double power) {
    return -0.691 + ToDb(power);
}

// The mean of the block powers that pass the absolute gate and then the relative one.
double GatedLoudness(const std::vector<double>& powers) {
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        size_t count = 0;
        for (double p : powers) {
            if (ToLoudness(p) > threshold) {
                sum += p;
                ++count;
            }
        }
        return count ? sum / count : 0.0;
    };
    double absolute = gatedMean(-70.0);
    if (absolute <= 0)
        return -200.0;
    double relative = gatedMean(ToLoudness(absolute) - 10.0);
    return ToLoudness(relative > 0 ? relative : absolute);
}

}  // namespace

double Loudness(const Signal& s) {
    const size_t n = s.Frames();
    const int ch = s.channels;
    if (n == 0)
        return -200.0;
    // Averaged over the channels: a mono clip is heard on both speakers just as a stereo one is.
    const std::vector<double> power = WeightedPower(s);
    const size_t block = std::max<size_t>(1, size_t(s.rate / 10));
    const size_t hop = std::max<size_t>(1, block / 2);
    std::vector<double> powers;
    for (size_t at = 0; at < n; at += hop) {
        size_t end = std::min(n, at + block);
        double sum = 0;
        for (size_t i = at; i < end; ++i)
            sum += power[i];
        // Short clips: a partial block still counts over a full block's time.
        powers.push_back(sum / double(block) / double(ch));
        if (end == n)
            break;
    }
    return GatedLoudness(powers);
}

double IntegratedLoudness(const Signal& s) {
    const size_t n = s.Frames();
    if (n == 0)
        return -200.0;
    std::vector<double> power = WeightedPower(s);
    if (s.channels == 1)
        for (double& p : power)
            p *= 2.0;
    const size_t block = std::max<size_t>(1, size_t(0.4 * s.rate));
    const size_t hop = std::max<size_t>(1, block / 4);
    std::vector<double> powers;
    for (size_t at = 0; at == 0 || at + block <= n; at += hop) {
        const size_t end = std::min(n, at + block);
        double sum = 0;
        for (size_t i = at; i < end; ++i)
            sum += power[i];
        powers.push_back(sum / double(block));
    }
    return GatedLoudness(powers);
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
