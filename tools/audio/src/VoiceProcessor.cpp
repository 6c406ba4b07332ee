/*
 * Has an external program speak a script line into a WAV file, then shapes the decoded speech into
 * the announcer's voice. SpeakToFile blocks until the program has ended, so the file can be read
 * as soon as it returns. ShapeAnnouncer runs a fixed chain in which each stage relies on the one
 * before: trimming, resampling, equalising, compression, room effects, then the tail cut. Both
 * take their values from the same VoiceSettings.
 */
#include "VoiceProcessor.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "MixEffects.h"
#include "StateVariableFilter.h"

// POSIX leaves this declaration to the program; it hands our environment on to the child.
extern char** environ;

namespace sz::audio {

namespace {

// Rounds to a whole number for the command line, so 150.4 is passed as "150".
std::string Format(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", int(std::lround(v)));
    return buf;
}

// Neighbours outside the samples count as zero, so positions near either end need no special case.
// On a whole position t is 0 and the result is the sample itself.
double CubicAt(const std::vector<float>& x, double pos) {
    const long i = long(std::floor(pos));
    const double t = pos - double(i);
    auto at = [&](long k) { return k < 0 || k >= long(x.size()) ? 0.0 : double(x[size_t(k)]); };
    const double p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Catmull-Rom spline through the four neighbours.
    return p1 + 0.5 * t *
                    (p2 - p0 +
                     t * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3 + t * (3.0 * (p1 - p2) + p3 - p0)));
}

}  // namespace

void SpeakToFile(const std::string& program, const VoiceLine& line, const std::string& wavPath) {
    const VoiceSettings& s = line.settings;
    std::vector<std::string> args = {program,
                                     "-v",
                                     s.voice,
                                     "-s",
                                     Format(s.speed),
                                     "-p",
                                     Format(s.pitch),
                                     "-a",
                                     Format(s.amplitude),
                                     "-w",
                                     wavPath,
                                     line.text};
    // These pointers lead into the strings of args, which must stay unchanged until the program
    // has been started. Each string arrives as one argument, so spaces and quotes in the text need
    // no escaping.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error comes back as the return value, and the program is looked up on the PATH.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        throw std::runtime_error("cannot start " + program +
                                 " (install the Debian package espeak-ng)");
    }
    int status = 0;
    // Death by a signal counts as a failure too, not just a non-zero exit status.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " failed to speak " + line.key);
    }
}

Signal ShapeAnnouncer(const Signal& speech, const VoiceSettings& settings, int rate) {
    // Mono mix of the input.
    std::vector<float> mono(speech.Frames(), 0.0f);
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < speech.channels; ++c)
            sum += speech.samples[i * speech.channels + c];
        mono[i] = sum / float(speech.channels);
    }
    // Trim leading and trailing silence, keeping a short breath on each side.
    float peak = 0;
    for (float v : mono)
        peak = std::max(peak, std::fabs(v));
    // One hundredth of the peak is -40 dB. For silent input the floor is 0 and no sample lies
    // below it, so nothing is trimmed.
    const float floor = peak * 0.01f;
    size_t first = 0, last = mono.size();
    while (first < last && std::fabs(mono[first]) < floor)
        ++first;
    while (last > first && std::fabs(mono[last - 1]) < floor)
        --last;
    const size_t pad = size_t(0.02 * speech.rate);
    // The comparison keeps the unsigned subtraction from wrapping when speech starts within the
    // first 20 ms.
    first = first > pad ? first - pad : 0;
    last = std::min(mono.size(), last + pad);
    std::vector<float> cut(mono.begin() + long(first), mono.begin() + long(last));

    // Resample to the output rate, slowed by the shift factor.
    const double stepIn = double(speech.rate) / rate * settings.shift;
    // With equal rates and a shift of 0.94, each output sample advances 0.94 input samples: 9400
    // samples become about 10000, longer and lower in pitch.
    const size_t frames = size_t(double(cut.size()) / stepIn);
    std::vector<float> x(frames);
    for (size_t i = 0; i < frames; ++i)
        x[i] = float(CubicAt(cut, double(i) * stepIn));

    // Equalise: cut rumble, add body and presence.
    using Mode = StateVariableFilter::Mode;
    StateVariableFilter rumble(Mode::HighPass, rate), body(Mode::BandPass, rate),
        presence(Mode::BandPass, rate);
    rumble.SetCutoff(85, 0.7);
    body.SetCutoff(210, 0.9);
    presence.SetCutoff(3000, 0.8);
    for (float& v : x) {
        double y = rumble.Process(v);
        // Both band-pass filters see the same rumble-free y, since the sum is added only after
        // both have run.
        y += settings.warmth * body.Process(y) + settings.presence * presence.Process(y);
        v = float(y);
    }
    // Compress: a smooth follower, 3.5:1 above -22 dB of the peak.
    float p2 = 0;
    for (float v : x)
        p2 = std::max(p2, std::fabs(v));
    // Scaling to a peak of 1 makes the threshold below relative to the peak; silence is left alone
    // to avoid dividing by zero.
    if (p2 > 0) {
        for (float& v : x)
            v /= p2;
    }
    const double threshold = std::pow(10.0, -22.0 / 20.0), ratio = 3.5;
    // Per-sample smoothing factors: the follower covers about 63% of a step in 4 ms when rising
    // and in 90 ms when falling.
    const double att = std::exp(-1.0 / (0.004 * rate)), rel = std::exp(-1.0 / (0.090 * rate));
    double env = 0;
    for (float& v : x) {
        double a = std::fabs(v);
        env = a > env ? att * env + (1 - att) * a : rel * env + (1 - rel) * a;
        double gain = 1.0;
        // At env = 1 the level is 22 dB over the threshold of 0.079. The exponent of -0.714 gives
        // a gain of about 0.164, or -15.7 dB, which leaves 6.3 dB over: 22 / 3.5.
        if (env > threshold)
            gain = std::pow(env / threshold, 1.0 / ratio - 1.0);
        // The factor 2.5 makes up for lost level, and tanh bounds the result to about 1.13 however
        // loud the input.
        v = float(std::tanh(1.4 * v * gain * 2.5) / std::tanh(1.4));
    }
    // A small hall and a short slap, as from arena speakers.
    x.resize(x.size() + size_t(0.5 * rate), 0.0f);
    std::vector<float> outL = x, outR = x;
    ReverbParams room;
    room.room = 0.45;
    room.damp = 0.6;
    room.wet = settings.reverb;
    EchoParams slap;
    slap.time = 0.11;
    slap.feedback = 0.2;
    slap.wet = settings.echo;
    slap.tone = 3000;
    AddReverb(x, x, outL, outR, room, rate);
    AddEcho(x, x, outL, outR, slap, rate);
    // Saturating the uneven speech wave leaves a small offset; take it out.
    RemoveOffset(outL, rate);
    RemoveOffset(outR, rate);

    Signal out;
    out.rate = rate;
    out.channels = 1;
    out.samples.resize(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out.samples[i] = (outL[i] + outR[i]) * 0.5f;
    // Cut the faded tail and end on zero.
    float top = 0;
    for (float v : out.samples)
        top = std::max(top, std::fabs(v));
    size_t end = out.samples.size();
    while (end > 0 && std::fabs(out.samples[end - 1]) < top * 0.0005f)
        --end;
    out.samples.resize(end);
    // The fade lasts 10 ms, or the whole clip if that is shorter. It counts back from the end, so
    // i = 0 multiplies the last sample by 0.
    const size_t fade = std::min<size_t>(end, size_t(0.01 * rate));
    for (size_t i = 0; i < fade; ++i)
        out.samples[end - 1 - i] *= float(i) / float(fade);
    return out;
}

}  // namespace sz::audio
