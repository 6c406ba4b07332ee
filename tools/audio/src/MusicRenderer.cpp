/*
 * Plays a score into dry, reverb and echo buses, runs the two effects over the finished buses and
 * folds the result into a stereo loop of exactly the song's length. RenderMusic walks sections,
 * placements and pattern repeats, and PlayNote renders the instrument's layers for each note it is
 * given. One random generator serves the whole render, so changing the order of notes changes
 * their random variations.
 */
#include "MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"

namespace sz::audio {

namespace {

// The six buses share one length, which is why Grow tests only dryL; the effects index sends and
// outputs with the same counter.
struct Buses {
    std::vector<float> dryL, dryR, revL, revR, echoL, echoR;

    void Grow(size_t n) {
        if (dryL.size() >= n)
            return;
        for (auto* v : {&dryL, &dryR, &revL, &revR, &echoL, &echoR})
            v->resize(n, 0.0f);
    }
};

void PlayNote(const MusicScore& score, const Instrument& ins, const NoteEvent& ev, bool drumHit,
              double startSec, double lengthBeats, double transpose, double velocity, int rate,
              Random& random, Buses& buses) {
    Trigger trig;
    // MIDI note 69 is 440 Hz and 12 semitones double it, so 81 gives 880 Hz.
    trig.freq = 440.0 * std::pow(2.0, (ev.midi + transpose - 69.0) / 12.0);
    // A drum hit lasts the instrument's own length in seconds, whatever the event's length in
    // beats.
    trig.gate = drumHit ? ins.length : lengthBeats * score.SecondsPerBeat() * ins.gate;
    trig.velocity = velocity;
    if (ins.human > 0)
        trig.velocity *= 1.0 + ins.human * random.Range(-1.0, 1.0);
    const size_t at = size_t(std::lround(startSec * rate));
    for (const Layer& layer : ins.layers) {
        std::vector<float> part = RenderLayer(layer, trig, rate, random);
        // Must precede the writes below, as a release can run past the song's end.
        buses.Grow(at + part.size());
        const double pan = std::clamp(ins.pan + layer.pan, -1.0, 1.0);
        // Constant-power panning, scaled by sqrt2 so that the centre has gain 1 on both sides and
        // a hard pan 1.414 on one.
        const double angle = (pan + 1.0) * 0.25 * std::numbers::pi;
        const float gl = float(std::cos(angle) * std::numbers::sqrt2 * ins.gain);
        const float gr = float(std::sin(angle) * std::numbers::sqrt2 * ins.gain);
        const float rv = float(ins.reverb), ec = float(ins.echo);
        for (size_t i = 0; i < part.size(); ++i) {
            const float l = part[i] * gl, r = part[i] * gr;
            buses.dryL[at + i] += l;
            buses.dryR[at + i] += r;
            if (rv > 0) {
                buses.revL[at + i] += l * rv;
                buses.revR[at + i] += r * rv;
            }
            if (ec > 0) {
                buses.echoL[at + i] += l * ec;
                buses.echoR[at + i] += r * ec;
            }
        }
    }
}

}  // namespace

Signal RenderMusic(const MusicScore& score, int rate) {
    Random random(score.seed * 104729 + 3);
    const double spb = score.SecondsPerBeat();
    const size_t loopFrames = size_t(std::lround(score.SongBeats() * spb * rate));
    Buses buses;
    buses.Grow(loopFrames);

    double offset = 0;
    for (const std::string& sectionName : score.song) {
        const Section& section = score.sections.at(sectionName);
        const double beats = score.SectionBeats(section);
        for (const Placement& pl : section.placements) {
            const Pattern& pat = score.patterns.at(pl.pattern);
            // Repeats the pattern until the section is full: 3 beats in a section of 8 start at 0,
            // 3 and 6, and the last pass drops notes from its beat 2 on. The 1e-9 margin absorbs
            // rounding in the summed beats.
            for (double rep = 0; rep < beats - 1e-9; rep += pat.length) {
                for (const NoteEvent& ev : pat.notes) {
                    const double beat = rep + ev.beat;
                    if (beat >= beats - 1e-9)
                        continue;
                    const bool drumHit = !ev.instrument.empty();
                    const std::string& insName = drumHit                  ? ev.instrument
                                                 : !pl.instrument.empty() ? pl.instrument
                                                                          : pat.instrument;
                    // Notes are cut at the section's end, though their release may still ring into
                    // the next.
                    const double length = std::min(ev.length, beats - beat);
                    PlayNote(score, score.instruments.at(insName), ev, drumHit,
                             (offset + beat) * spb, length, pl.transpose, ev.velocity * pl.velocity,
                             rate, random, buses);
                }
            }
        }
        offset += beats;
    }

    EchoParams echo = score.echo;
    echo.time *= spb;  // the score gives the echo in beats
    // The effects run side by side on separate sends, so the longer tail decides.
    const double tail = std::max(ReverbTail(score.reverb), EchoTail(echo)) + 0.5;
    buses.Grow(buses.dryL.size() + size_t(tail * rate));
    std::vector<float> outL = buses.dryL, outR = buses.dryR;
    AddReverb(buses.revL, buses.revR, outL, outR, score.reverb, rate);
    AddEcho(buses.echoL, buses.echoR, outL, outR, echo, rate);
    // Filtering before the fold lets the filter's own ringing wrap round the seam too.
    RemoveOffset(outL, rate);
    RemoveOffset(outR, rate);

    Signal sig;
    sig.rate = rate;
    sig.channels = 2;
    sig.samples.assign(loopFrames * 2, 0.0f);
    for (size_t i = 0; i < outL.size(); ++i) {
        // The modulo also handles a tail longer than the song: with 1000 loop frames, frame 2500
        // lands on 500.
        const size_t j = i % loopFrames;
        sig.samples[2 * j] += float(outL[i] * score.gain);
        sig.samples[2 * j + 1] += float(outR[i] * score.gain);
    }
    return sig;
}

}  // namespace sz::audio
