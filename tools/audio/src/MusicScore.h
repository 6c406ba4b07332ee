#pragma once

#include <map>
#include <string>
#include <vector>

#include "Layer.h"
#include "MixEffects.h"

namespace sz::audio {

// A sound played per note: its layers plus mixing settings.
struct Instrument {
    std::string name;
    double gain = 1;
    double pan = 0;
    double gate = 0.9;    // fraction of a note's written length that the key is held
    double length = 0.2;  // gate in seconds of a hit in a drum grid
    double reverb = 0;    // send levels
    double echo = 0;
    double human = 0;  // random velocity spread, 0..1
    std::vector<Layer> layers;
};

// One note of a pattern, in beats from the pattern's start.
struct NoteEvent {
    double beat = 0;
    double length = 1;
    double midi = 60;
    double velocity = 1;
    std::string instrument;  // empty = the pattern's instrument
};

struct Pattern {
    std::string name;
    std::string instrument;
    double length = 0;  // beats
    std::vector<NoteEvent> notes;
};

// A pattern placed in a section, optionally on another instrument, transposed or softer.
struct Placement {
    std::string pattern;
    std::string instrument;
    double transpose = 0;
    double velocity = 1;
};

struct Section {
    std::string name;
    double bars = 0;  // 0 = as long as its longest pattern
    std::vector<Placement> placements;
};

// A piece of music: instruments, patterns, sections and the order of the sections. The whole
// song loops. Text form: see assets/audio/README.md.
struct MusicScore {
    std::string name;
    double tempo = 120;
    double meter = 4;
    uint64_t seed = 1;
    double gain = 1;
    ReverbParams reverb;
    EchoParams echo;  // time in beats until resolved by the renderer
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    std::vector<std::string> song;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double SectionBeats(const Section& section) const;
    double SongBeats() const;
};

MusicScore ParseMusicScore(const std::string& text, const std::string& name);

// Note names ("C4", "F#3", "Bb5") and chord symbols ("Am7", "F/C", "Gsus4").
double ParseNoteName(const std::string& where, const std::string& text, int defaultOctave);
std::vector<int> ChordIntervals(const std::string& where, const std::string& quality);

}  // namespace sz::audio
