#pragma once

#include <map>
#include <string>
#include <vector>

namespace sz::audio {

// How the speech synthesiser is asked to speak and how its output is shaped afterwards.
struct VoiceSettings {
    std::string voice = "en-us+m3";
    double speed = 150;  // words per minute
    double pitch = 40;   // 0..99
    double amplitude = 120;
    double shift = 0.94;    // playback-rate factor: below 1 lowers pitch and formants together
    double presence = 0.5;  // boost around 3 kHz, for clarity over music
    double warmth = 0.25;   // boost around 200 Hz, for body
    double reverb = 0.12;
    double echo = 0.10;
};

struct VoiceLine {
    std::string key;
    std::string text;
    VoiceSettings settings;  // the file's settings with this line's overrides applied
    int line = 0;
};

// voice.txt: "@setting value" lines set defaults for the lines below them; "KEY<TAB>text" lines
// are spoken, with an optional "{speed=120 pitch=30}" prefix overriding settings for one line.
std::vector<VoiceLine> ParseVoiceScript(const std::string& text, const std::string& name);

}  // namespace sz::audio
