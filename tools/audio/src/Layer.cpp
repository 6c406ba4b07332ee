/*
 * Turns a textual description of a synth layer into mono float samples. ParseLayer reads the
 * parameters and forces some into ranges the renderer depends on; RenderLayer then places the
 * repeats in time and has RenderOnce mix each into one shared buffer. Within a repeat the signal
 * runs from detuned oscillators through the filters, then envelope and tremolo, saturation,
 * sample-and-hold and bit reduction. Random start phases and jitter draw from the caller's
 * generator, so the order of renders affects the sound.
 */
#include "Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "Envelope.h"
#include "ParseError.h"
#include "StateVariableFilter.h"

namespace sz::audio {

namespace {

// The clamp on x holds the end value once the sweep time has passed. The exponential form moves by
// equal ratios: 400 to 100 gives 200 at x = 0.5, where the linear form gives 250. An end at or
// below zero has no usable ratio, so it falls back to linear.
double Sweep(double from, double to, double x, bool linear) {
    x = std::clamp(x, 0.0, 1.0);
    if (linear || from <= 0 || to <= 0) {
        return from + (to - from) * x;
    }
    return from * std::pow(to / from, x);
}

void RenderOnce(const Layer& L, const Trigger& trig, int rate, Random& random,
                std::vector<float>& out, size_t offset, double gain) {
    const double gate = L.dur > 0 ? L.dur : trig.gate;
    Envelope env(L.attack, L.hold, L.decay, L.sustain, L.release, gate);
    const size_t frames = size_t(std::ceil(env.Length() * rate)) + 1;
    // Grow only, never shrink: an earlier repeat may ring longer than this one.
    if (out.size() < offset + frames) {
        out.resize(offset + frames, 0.0f);
    }
    const double pitchTime = L.pitchTime > 0 ? L.pitchTime : std::max(gate, 1e-3);
    const double filterTime = L.filterTime > 0 ? L.filterTime : std::max(gate, 1e-3);

    std::vector<Oscillator> voices;
    std::vector<double> cents;
    for (int v = 0; v < L.unison; ++v) {
        double start = L.phase >= 0 ? L.phase : random.Unit();
        voices.emplace_back(L.wave, rate, start, random);
        // Spreads the voices evenly around the pitch: three voices with spread 20 get -10, 0 and
        // 10 cents. A single voice must skip the division by zero.
        cents.push_back(L.unison > 1 ? L.spread * (double(v) / (L.unison - 1) - 0.5) : 0.0);
    }
    using Mode = StateVariableFilter::Mode;
    std::optional<StateVariableFilter> lp, hp, bp;
    if (L.lp0 > 0)
        lp.emplace(Mode::LowPass, rate);
    if (L.hp0 > 0)
        hp.emplace(Mode::HighPass, rate);
    if (L.bp0 > 0)
        bp.emplace(Mode::BandPass, rate);

    // Detuned voices add roughly in power, so four of them are scaled by 0.5 rather than 0.25.
    const double voiceGain = 1.0 / std::sqrt(double(L.unison));
    const double twoPi = 2.0 * std::numbers::pi;
    // holdPhase starts at 1 so that the first sample is captured at once; from 0 the output would
    // stay silent for a whole hold period.
    double fmPhase = 0, held = 0, holdPhase = 1;
    const double crushSteps = L.crush > 0 ? std::pow(2.0, L.crush - 1) : 0;
    const double driveNorm = L.drive > 0 ? 1.0 / std::tanh(L.drive) : 1;

    // Pitch, filter cutoffs and modulation indices move at a control rate of one update per
    // kControl samples; audio-rate work is left to the oscillators and filters.
    constexpr size_t kControl = 16;
    double base = 0, index = 0;
    std::vector<double> ratios;
    for (double c : cents)
        ratios.push_back(std::pow(2.0, c / 1200.0));
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        // Sample 0 passes this test, so cutoffs, base and index are set before their first use.
        if (i % kControl == 0) {
            double ft = t / filterTime;
            if (lp)
                lp->SetCutoff(Sweep(L.lp0, L.lp1, ft, false), L.q);
            if (hp)
                hp->SetCutoff(Sweep(L.hp0, L.hp1, ft, false), L.q);
            if (bp)
                bp->SetCutoff(Sweep(L.bp0, L.bp1, ft, false), L.q);
            double semis = 0;
            if (!L.steps.empty()) {
                // At t = 0.25 with a stepTime of 0.08 k is 3; with three steps it wraps to 0 when
                // looping and otherwise stays on the last, 2.
                size_t k = size_t(t / std::max(L.stepTime, 1e-4));
                k = L.stepLoop ? k % L.steps.size() : std::min(k, L.steps.size() - 1);
                semis += L.steps[k];
            }
            double pt = t / pitchTime;
            // An absolute layer ignores semi and bend, but steps and detune still shift it below.
            if (L.absolute) {
                base = Sweep(L.freq0, L.freq1, pt, L.linearSweep);
            } else {
                semis += L.semi + Sweep(L.bend0, L.bend1, pt, true);
                base = trig.freq * L.ratio;
            }
            base *= std::pow(2.0, (semis + L.detune / 100.0) / 12.0);
            index = L.fmRatio > 0 ? Sweep(L.fmIndex0, L.fmIndex1, pt, true) : 0.0;
        }
        double freq = base;
        if (L.vibDepth != 0) {
            freq *= std::exp2(L.vibDepth * std::sin(twoPi * L.vibRate * t) / 12.0);
        }
        double phaseOffset = 0;
        if (L.fmRatio > 0) {
            // The index is in radians and the oscillators take cycles, hence the division by
            // twoPi. The modulator follows freq after vibrato, which keeps its ratio to the
            // carrier.
            phaseOffset = index * std::sin(twoPi * fmPhase) / twoPi;
            fmPhase += freq * L.fmRatio / rate;
            fmPhase -= std::floor(fmPhase);
        }
        double x = 0;
        for (size_t v = 0; v < voices.size(); ++v) {
            x += voices[v].Next(freq * ratios[v], L.duty, phaseOffset, L.density);
        }
        x *= voiceGain;
        if (hp)
            x = hp->Process(x);
        if (lp)
            x = lp->Process(x);
        if (bp)
            x = bp->Process(x);

        double level = env.Level(t) * L.amp * trig.velocity * gain;
        if (L.amDepth > 0) {
            // The factor starts at 1 and dips to 1 - amDepth half a cycle later.
            level *= 1.0 - L.amDepth * 0.5 * (1.0 - std::cos(twoPi * L.amRate * t));
        }
        x *= level;
        // Saturating after the envelope makes loud parts distort more than quiet ones; driveNorm
        // maps an input of 1 back to 1.
        if (L.drive > 0)
            x = std::tanh(L.drive * x) * driveNorm;
        if (L.holdRate > 0) {
            holdPhase += L.holdRate / rate;
            if (holdPhase >= 1) {
                holdPhase -= std::floor(holdPhase);
                held = x;
            }
            x = held;
        }
        if (crushSteps > 0)
            x = std::round(x * crushSteps) / crushSteps;
        out[offset + i] += float(x);
    }
}

}  // namespace

Layer ParseLayer(ParamList& p) {
    Layer L;
    L.wave = ParseWave(p.Where(), p.Text("wave", "sine"));
    if (p.Range("f", L.freq0, L.freq1)) {
        L.absolute = true;
    }
    L.linearSweep = p.Text("curve", "exp") == "lin";
    L.ratio = p.Number("ratio", 1);
    L.semi = p.Number("semi", 0);
    L.detune = p.Number("detune", 0);
    p.Range("bend", L.bend0, L.bend1);
    L.pitchTime = p.Number("pt", -1);
    // At least one voice is needed, since RenderOnce divides by the square root of the count.
    L.unison = std::clamp(int(p.Number("unison", 1)), 1, 8);
    L.spread = p.Number("spread", 0);
    L.amp = p.Number("amp", 1);
    // RenderLayer converts the time to an unsigned sample offset, so a negative start is raised to
    // 0.
    L.start = std::max(0.0, p.Number("start", 0));
    L.dur = p.Number("dur", -1);
    L.attack = p.Number("a", L.attack);
    L.hold = p.Number("h", L.hold);
    L.decay = p.Number("d", L.decay);
    L.sustain = p.Number("s", L.sustain);
    L.release = p.Number("r", L.release);
    p.Range("lp", L.lp0, L.lp1);
    p.Range("hp", L.hp0, L.hp1);
    p.Range("bp", L.bp0, L.bp1);
    L.q = p.Number("q", L.q);
    L.filterTime = p.Number("ft", -1);
    std::vector<double> v = p.Numbers("vib");
    if (!v.empty()) {
        if (v.size() != 2)
            throw ParseError(p.Where() + ": vib=rate:semitones");
        L.vibRate = v[0];
        L.vibDepth = v[1];
    }
    v = p.Numbers("am");
    if (!v.empty()) {
        if (v.size() != 2)
            throw ParseError(p.Where() + ": am=rate:depth");
        L.amRate = v[0];
        L.amDepth = std::clamp(v[1], 0.0, 1.0);
    }
    L.duty = std::clamp(p.Number("duty", 0.5), 0.02, 0.98);
    v = p.Numbers("fm");
    if (!v.empty()) {
        if (v.size() < 2 || v.size() > 3)
            throw ParseError(p.Where() + ": fm=ratio:index[:end]");
        L.fmRatio = v[0];
        L.fmIndex0 = v[1];
        // With two values the index stays constant; 2:3:0 fades it from 3 to 0 over the pitch
        // time.
        L.fmIndex1 = v.size() == 3 ? v[2] : v[1];
    }
    L.steps = p.Numbers("steps");
    L.stepTime = p.Number("step", L.stepTime);
    L.stepLoop = p.Number("steploop", 0) != 0;
    L.drive = std::max(0.0, p.Number("drive", 0));
    L.crush = std::max(0.0, p.Number("crush", 0));
    L.holdRate = std::max(0.0, p.Number("holdrate", 0));
    L.density = p.Number("density", L.density);
    L.repeat = std::clamp(int(p.Number("repeat", 1)), 1, 64);
    L.interval = p.Number("interval", L.interval);
    L.jitter = p.Number("jitter", 0);
    L.repeatDecay = p.Number("rdecay", 1);
    L.pan = std::clamp(p.Number("pan", 0), -1.0, 1.0);
    L.phase = p.Number("phase", -1);
    if (L.attack < 0 || L.decay < 0 || L.release < 0 || L.hold < 0) {
        throw ParseError(p.Where() + ": envelope times must not be negative");
    }
    return L;
}

std::vector<float> RenderLayer(const Layer& layer, const Trigger& trigger, int rate,
                               Random& random) {
    std::vector<float> out;
    double gain = 1.0;
    for (int k = 0; k < layer.repeat; ++k) {
        double at = layer.start + k * layer.interval;
        // Jitter delays a repeat from its nominal time and does not accumulate; the first one
        // stays exactly on start.
        if (layer.jitter > 0 && k > 0)
            at += random.Range(0.0, layer.jitter);
        RenderOnce(layer, trigger, rate, random, out, size_t(std::lround(at * rate)), gain);
        gain *= layer.repeatDecay;
    }
    return out;
}

}  // namespace sz::audio
