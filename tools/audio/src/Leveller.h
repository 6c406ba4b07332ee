#pragma once

#include <string>

#include "Signal.h"

namespace sz::audio {

enum class Category { Music, Effect, Voice };

// Loudness targets of the three kinds of clip: music sits under the effects, voices on top.
struct LevelTarget {
    double loudness;  // gated, weighted loudness in LUFS
    double ceiling;   // sample peak in dBFS
};

LevelTarget TargetFor(Category category);
const char* CategoryName(Category category);

// Measures the clip as a broadcast loudness meter does (frequency weighting, an absolute gate
// at -70 and a relative gate 10 dB under the mean), but over blocks of 100 ms so that short
// effects are measured over what they sound. In LUFS (dB, full-scale 1 kHz sine = -3).
double Loudness(const Signal& signal);
// Integrated loudness as EBU R128 defines it (ITU-R BS.1770: 400 ms blocks overlapping by
// 75 %, channels summed, gates at -70 LUFS and 10 LU under the mean). A mono clip counts as
// dual mono, as the game plays it on both speakers; a clip shorter than a block is one block,
// padded with the silence that follows it. In LUFS.
double IntegratedLoudness(const Signal& signal);
double PeakDb(const Signal& signal);
double RmsDb(const Signal& signal);

// Throws SilentClipError when the clip is too quiet to be a real sound.
void RequireAudible(const Signal& signal, const std::string& name);

// Brings the clip to the category's loudness, limiting peaks above the ceiling. A looping clip
// is limited as a circle, so its gain is continuous across the loop seam.
void Level(Signal& signal, const LevelTarget& target, bool looping);

}  // namespace sz::audio
