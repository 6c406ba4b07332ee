#pragma once

#include <string>
#include <vector>

#include "Oscillator.h"
#include "Random.h"
#include "SourceText.h"

namespace sz::audio {

// One synthesis voice: an oscillator or noise source through filters, an envelope and a few
// modulators. Effects are stacks of layers; instruments play their layers once per note.
struct Layer {
    Wave wave = Wave::Sine;
    // Absolute pitch in Hz (from -> to), or, when absolute is false, the note's pitch times
    // ratio, shifted by semi and bent from bend0 to bend1 semitones.
    bool absolute = false;
    double freq0 = 440, freq1 = 440;
    double ratio = 1, semi = 0, detune = 0, bend0 = 0, bend1 = 0;
    bool linearSweep = false;
    double pitchTime = -1;  // seconds of the pitch sweep; -1 = the gate
    int unison = 1;
    double spread = 0;  // cents between the outer unison voices
    double amp = 1;
    double start = 0;  // seconds after the trigger
    double dur = -1;   // gate length in seconds; -1 = the note's or the clip's
    double attack = 0.005, hold = 0, decay = 0.1, sustain = 1, release = 0.05;
    // Filters, each off when its cutoff is 0; the cutoff sweeps from 0 to 1 over filterTime.
    double lp0 = 0, lp1 = 0, hp0 = 0, hp1 = 0, bp0 = 0, bp1 = 0, q = 0.7;
    double filterTime = -1;
    double vibRate = 0, vibDepth = 0;  // Hz, semitones
    double amRate = 0, amDepth = 0;    // tremolo or buzz
    double duty = 0.5;
    double fmRatio = 0, fmIndex0 = 0, fmIndex1 = 0;  // phase modulation by a sine
    std::vector<double> steps;                       // semitone steps, e.g. a jingle's notes
    double stepTime = 0.08;
    bool stepLoop = false;
    double drive = 0;       // tanh saturation
    double crush = 0;       // bits kept, 0 = off
    double holdRate = 0;    // sample-and-hold rate in Hz, 0 = off
    double density = 2000;  // clicks per second of the dust wave
    int repeat = 1;
    double interval = 0.1, jitter = 0, repeatDecay = 1;
    double pan = 0;
    double phase = -1;  // start phase in cycles; -1 = random
};

// Reads a layer's key=value parameters. Throws ParseError on unknown keys or bad values.
Layer ParseLayer(ParamList& params);

// What the layer is played with: the note's pitch (0 for effects), gate and loudness.
struct Trigger {
    double freq = 0;
    double gate = 0.2;
    double velocity = 1;
};

// Renders the layer (all its repeats) from its own start; the result begins at trigger time.
std::vector<float> RenderLayer(const Layer& layer, const Trigger& trigger, int rate,
                               Random& random);

}  // namespace sz::audio
