/*
 * Provides the send effects of a mix, a reverb and a ping-pong echo, along with their parsers,
 * tail lengths and a high-pass that removes offset. AddReverb and AddEcho read the send buses and
 * add their wet signal to the outputs, leaving what is already there in place. Their delay lines
 * live only for one call, so a whole buffer, including room for the tail, has to be passed at
 * once.
 */
#include "MixEffects.h"

#include <algorithm>
#include <cmath>

#include "StateVariableFilter.h"

namespace sz::audio {

namespace {

constexpr int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassTuning[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

// Delay line whose feedback passes through a one-pole low-pass held in store, so high frequencies
// die away sooner. The old sample is read before its slot is overwritten, which makes the delay
// equal to the buffer length; the buffer must not be empty.
struct Comb {
    std::vector<float> buffer;
    size_t index = 0;
    float store = 0;
    float Process(float input, float feedback, float damp1, float damp2) {
        float out = buffer[index];
        store = out * damp2 + store * damp1;
        buffer[index] = input + store * feedback;
        if (++index >= buffer.size())
            index = 0;
        return out;
    }
};

struct AllPass {
    std::vector<float> buffer;
    size_t index = 0;
    float Process(float input) {
        float held = buffer[index];
        float out = held - input;
        buffer[index] = input + held * 0.5f;
        if (++index >= buffer.size())
            index = 0;
        return out;
    }
};

// The combs run in parallel and build up the decay; the all-passes run in series on their sum and
// thicken it. Tunings are sample counts at 44.1 kHz, so scale keeps the delays equal in time: 1116
// becomes 1214 at 48 kHz.
struct Side {
    Comb combs[8];
    AllPass passes[4];
    Side(double scale, int spread) {
        for (int i = 0; i < 8; ++i) {
            combs[i].buffer.assign(size_t((kCombTuning[i] + spread) * scale), 0.0f);
        }
        for (int i = 0; i < 4; ++i) {
            passes[i].buffer.assign(size_t((kAllPassTuning[i] + spread) * scale), 0.0f);
        }
    }
    float Process(float in, float feedback, float damp1, float damp2) {
        float sum = 0;
        for (auto& c : combs)
            sum += c.Process(in, feedback, damp1, damp2);
        for (auto& a : passes)
            sum = a.Process(sum);
        return sum;
    }
};

}  // namespace

ReverbParams ParseReverb(ParamList& params) {
    ReverbParams p;
    p.room = std::clamp(params.Number("room", p.room), 0.0, 1.0);
    p.damp = std::clamp(params.Number("damp", p.damp), 0.0, 1.0);
    // The default here is 0.3, while a default-constructed ReverbParams has wet 0 and is skipped
    // by AddReverb.
    p.wet = std::max(params.Number("wet", 0.3), 0.0);
    p.width = std::clamp(params.Number("width", p.width), 0.0, 1.0);
    return p;
}

EchoParams ParseEcho(ParamList& params, double secondsPerUnit) {
    EchoParams p;
    // The 5 ms style floor of 0.005 applies before scaling, so it is in the caller's unit.
    p.time = std::max(params.Number("time", 0.25), 0.005) * secondsPerUnit;
    // Staying below 1 makes the repeats die out and keeps the logarithm in EchoTail negative.
    p.feedback = std::clamp(params.Number("feedback", p.feedback), 0.0, 0.95);
    p.wet = std::max(params.Number("wet", 0.3), 0.0);
    p.tone = params.Number("tone", p.tone);
    return p;
}

void RemoveOffset(std::vector<float>& samples, int rate) {
    StateVariableFilter highPass(StateVariableFilter::Mode::HighPass, rate);
    highPass.SetCutoff(20.0, 0.7);
    for (float& v : samples)
        v = float(highPass.Process(v));
}

double ReverbTail(const ReverbParams& p) {
    return p.wet > 0 ? 1.0 + 5.0 * p.room : 0.0;
}

double EchoTail(const EchoParams& p) {
    if (p.wet <= 0)
        return 0.0;
    // Counts the repeats until the level reaches 0.001, or -60 dB: feedback 0.5 gives about 10, so
    // a time of 0.25 s yields a tail of about 2.7 s.
    double repeats = p.feedback > 0.001 ? std::log(0.001) / std::log(p.feedback) : 1.0;
    return (repeats + 1.0) * p.time;
}

void AddReverb(const std::vector<float>& sendL, const std::vector<float>& sendR,
               std::vector<float>& outL, std::vector<float>& outR, const ReverbParams& p,
               int rate) {
    if (p.wet <= 0)
        return;
    const double scale = rate / 44100.0;
    Side left(scale, 0), right(scale, kStereoSpread);
    // Maps room to 0.7..0.98, below 1 so that the combs decay.
    const float feedback = float(p.room * 0.28 + 0.7);
    const float damp1 = float(p.damp * 0.4);
    const float damp2 = 1.0f - damp1;
    const float wet = float(p.wet * 3.0);  // Freeverb's fixed wet scale
    // Width 1 keeps the sides apart (wet2 is 0); width 0 gives both outputs the same mix.
    const float wet1 = wet * float(p.width / 2 + 0.5);
    const float wet2 = wet * float((1 - p.width) / 2);
    for (size_t i = 0; i < outL.size(); ++i) {
        float in = (sendL[i] + sendR[i]) * 0.015f;
        float l = left.Process(in, feedback, damp1, damp2);
        float r = right.Process(in, feedback, damp1, damp2);
        outL[i] += l * wet1 + r * wet2;
        outR[i] += r * wet1 + l * wet2;
    }
}

void AddEcho(const std::vector<float>& sendL, const std::vector<float>& sendR,
             std::vector<float>& outL, std::vector<float>& outR, const EchoParams& p, int rate) {
    if (p.wet <= 0)
        return;
    const size_t delay = std::max<size_t>(1, size_t(std::lround(p.time * rate)));
    std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
    StateVariableFilter toneL(StateVariableFilter::Mode::LowPass, rate);
    StateVariableFilter toneR(StateVariableFilter::Mode::LowPass, rate);
    toneL.SetCutoff(p.tone, 0.7);
    toneR.SetCutoff(p.tone, 0.7);
    size_t at = 0;
    for (size_t i = 0; i < outL.size(); ++i) {
        // Reads before writing, so a value returns after delay samples. An impulse sounds left
        // after one delay, right after two scaled by feedback, then left again scaled by its
        // square.
        float dl = lineL[at], dr = lineR[at];
        float in = (sendL[i] + sendR[i]) * 0.5f;
        // Ping-pong: the input enters the left line and each repeat crosses sides; summed to
        // mono it is a plain echo.
        lineL[at] = in + float(toneL.Process(dr * p.feedback));
        lineR[at] = float(toneR.Process(dl * p.feedback));
        outL[i] += float(dl * p.wet);
        outR[i] += float(dr * p.wet);
        if (++at >= delay)
            at = 0;
    }
}

}  // namespace sz::audio
