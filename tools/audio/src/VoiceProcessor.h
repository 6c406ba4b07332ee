#pragma once

#include <string>

#include "Signal.h"
#include "VoiceScript.h"

namespace sz::audio {

// Runs the espeak-ng program (no shell) to speak one line into a WAV file.
void SpeakToFile(const std::string& program, const VoiceLine& line, const std::string& wavPath);

// Turns raw synthetic speech into the announcer: trimmed, slowed a touch (deeper pitch and
// formants), equalised for presence, compressed, lightly saturated and put in a small hall.
// Returns mono at the given rate, before levelling.
Signal ShapeAnnouncer(const Signal& speech, const VoiceSettings& settings, int rate);

}  // namespace sz::audio
