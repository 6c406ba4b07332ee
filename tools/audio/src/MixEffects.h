#pragma once

#include <vector>

#include "SourceText.h"

namespace sz::audio {

// A Freeverb-style room: eight damped combs and four all-passes per side.
struct ReverbParams {
    double room = 0.5;   // 0..1, decay length
    double damp = 0.5;   // 0..1, high-frequency loss
    double wet = 0.0;    // return level
    double width = 1.0;  // stereo spread
};

// A feedback delay, ping-ponging between the sides in stereo.
struct EchoParams {
    double time = 0.25;  // seconds between repeats
    double feedback = 0.3;
    double wet = 0.0;
    double tone = 4000;  // low-pass in the feedback path, Hz
};

ReverbParams ParseReverb(ParamList& params);
EchoParams ParseEcho(ParamList& params, double secondsPerUnit);

// Add the effect of the send buses to the output buses (all the same length).
void AddReverb(const std::vector<float>& sendL, const std::vector<float>& sendR,
               std::vector<float>& outL, std::vector<float>& outR, const ReverbParams& p, int rate);
void AddEcho(const std::vector<float>& sendL, const std::vector<float>& sendR,
             std::vector<float>& outL, std::vector<float>& outR, const EchoParams& p, int rate);

// Removes any offset and the inaudible rumble under 20 Hz, which would only waste headroom and
// click when a clip starts or stops.
void RemoveOffset(std::vector<float>& samples, int rate);

// Seconds until the effect has faded below -60 dB.
double ReverbTail(const ReverbParams& p);
double EchoTail(const EchoParams& p);

}  // namespace sz::audio
