#include "MusicScore.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "AudioTestSupport.h"
#include "Leveller.h"
#include "MusicRenderer.h"
#include "ParseError.h"
#include "WavFile.h"

namespace sz::audio {
namespace {

// A pad held to the very end, with a long room and echo, so plenty rings over the seam.
constexpr const char* kLoop = R"(tempo 120
seed 4
reverb room=0.8 wet=0.4
echo time=0.75 feedback=0.5 wet=0.4
instrument pad gain=0.5 rev=0.5 echo=0.5 gate=1
  layer wave=saw unison=3 spread=10 a=0.01 d=0.5 s=0.8 r=1.5 lp=1500
pattern p pad octave=3
  [Am]/4 [F]/4
section a bars=2
  p
song a
)";

std::vector<double> Pitches(const Pattern& p) {
    std::vector<double> out;
    for (const NoteEvent& n : p.notes)
        out.push_back(n.midi);
    return out;
}

TEST(MusicScore, ReadsNoteNamesAndChordSymbols) {
    EXPECT_EQ(ParseNoteName("t", "A4", 4), 69);
    EXPECT_EQ(ParseNoteName("t", "C4", 4), 60);
    EXPECT_EQ(ParseNoteName("t", "F#3", 4), 54);
    EXPECT_EQ(ParseNoteName("t", "Bb2", 4), 46);
    EXPECT_EQ(ParseNoteName("t", "E", 5), 76);  // octave from the pattern
    EXPECT_THROW(ParseNoteName("t", "H4", 4), ParseError);
    EXPECT_THROW(ParseNoteName("t", "C4x", 4), ParseError);
    EXPECT_EQ(ChordIntervals("t", "m7"), (std::vector<int>{0, 3, 7, 10}));
    EXPECT_EQ(ChordIntervals("t", "sus4"), (std::vector<int>{0, 5, 7}));
    EXPECT_THROW(ChordIntervals("t", "m13#11"), ParseError);
}

TEST(MusicScore, ExpandsChordsArpeggiosBassFiguresAndTies) {
    MusicScore s = ParseMusicScore(R"(instrument i
  layer wave=sine
pattern chords i octave=4
  [C]/4 [G/B]/2 ~/2
pattern arp i octave=4 arp=up:1
  [Am]/4
pattern bass i octave=2 bass=octave:1
  [D]/4
pattern strum i octave=2 voicing=root arp=chord:2
  [E5]/4
pattern line i
  v0.5 C5/1 D5 E5/.5 ./.5 F#5+A5/1
section a bars=1
  chords arp bass strum line
song a
)",
                                   "T");
    const Pattern& chords = s.patterns.at("chords");
    // Close voicing keeps every chord within C4..B4; a slash adds its bass an octave below.
    EXPECT_EQ(Pitches(chords), (std::vector<double>{60, 64, 67, 59, 62, 67, 71}));
    EXPECT_DOUBLE_EQ(chords.notes.back().length, 4);  // the tie held G/B for 2 + 2 beats
    EXPECT_DOUBLE_EQ(chords.length, 8);
    EXPECT_EQ(Pitches(s.patterns.at("arp")), (std::vector<double>{60, 64, 69, 60}));
    EXPECT_EQ(Pitches(s.patterns.at("bass")), (std::vector<double>{38, 50, 38, 50}));
    // A power chord from its root, struck twice.
    EXPECT_EQ(Pitches(s.patterns.at("strum")), (std::vector<double>{40, 47, 52, 40, 47, 52}));
    const Pattern& line = s.patterns.at("line");
    EXPECT_EQ(Pitches(line), (std::vector<double>{72, 74, 76, 78, 81}));
    EXPECT_DOUBLE_EQ(line.notes[1].length, 1);  // a note without a length keeps the last one
    EXPECT_DOUBLE_EQ(line.notes[3].beat, 3);    // after the rest, both notes of the dyad
    EXPECT_DOUBLE_EQ(line.notes[4].beat, 3);
    EXPECT_DOUBLE_EQ(line.notes[0].velocity, 0.5);
    EXPECT_DOUBLE_EQ(line.length, 4);
}

TEST(MusicScore, RejectsBrokenScores) {
    const std::string ins = "instrument i\n  layer wave=sine\n";
    const char* bodies[] = {
        "pattern p i\n  C4/1\nsection a\n  p\n",              // no song
        "pattern p i\n  C4/1\nsection a\n  p\nsong b\n",      // unknown section
        "section a\n  nothing\nsong a\n",                     // unknown pattern
        "pattern p piano\n  C4/1\nsection a\n  p\nsong a\n",  // unknown instrument
        "pattern p i\n  C4/0\nsection a\n  p\nsong a\n",      // zero length
        "pattern p i\n  ~/1\nsection a\n  p\nsong a\n",       // tie with nothing
        "pattern p i arp=sideways\n  [C]/1\nsection a\n  p\nsong a\n",
        "grid g\n  i x.q.\nsection a\n  g\nsong a\n",      // bad grid step
        "pattern p i\n  [Cm/1\nsection a\n  p\nsong a\n",  // unclosed chord
    };
    for (const char* body : bodies) {
        EXPECT_THROW(ParseMusicScore(ins + body, "BAD"), ParseError) << body;
    }
    EXPECT_THROW(ParseMusicScore("layer wave=sine\n", "BAD"), ParseError);
}

TEST(MusicScore, LengthFollowsTempoAndSections) {
    MusicScore s = ParseMusicScore(kLoop, "LOOP");
    EXPECT_DOUBLE_EQ(s.SongBeats(), 8);
    Signal sig = RenderMusic(s, 44100);
    EXPECT_EQ(sig.channels, 2);
    EXPECT_EQ(sig.Frames(), size_t(4 * 44100));  // 8 beats at 120 per minute
}

TEST(MusicScore, RendersTheSameBytesEveryTime) {
    MusicScore s = ParseMusicScore(kLoop, "LOOP");
    EXPECT_EQ(EncodeWav16(RenderMusic(s, 22050)), EncodeWav16(RenderMusic(s, 22050)));
}

TEST(MusicScore, LoopEndJoinsItsStartWithoutAClick) {
    MusicScore s = ParseMusicScore(kLoop, "LOOP");
    Signal sig = RenderMusic(s, 44100);
    Level(sig, TargetFor(Category::Music), true);
    EXPECT_LT(test::SeamJumpRatio(sig), 2.0);

    // The measure does see a click: the same clip cut 100 frames short no longer joins.
    Signal cut = sig;
    cut.samples.resize(cut.samples.size() - 200);
    EXPECT_GT(test::SeamJumpRatio(cut), 2.0);
}

}  // namespace
}  // namespace sz::audio
