// Checks of the real sources in assets/audio and of the clips the build rendered from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "AudioTestSupport.h"
#include "FileIo.h"
#include "Leveller.h"
#include "MusicScore.h"
#include "SfxRecipe.h"
#include "VoiceScript.h"
#include "WavFile.h"
#include "tests/support/AudioIndex.h"

namespace sz::audio {
namespace {

namespace fs = std::filesystem;

// The build must define both macros as string literals: one for the hand-written sources, the
// other for the rendered clips and their index.
const std::string kSources = SZ_AUDIO_SOURCE_DIR;
const std::string kOutput = SZ_AUDIO_OUTPUT_DIR;

// Each name here demands two keys, an effect and a spoken name: ZEPH needs SFX_SPECIAL_ZEPH and
// N_ZEPH. Adding a character therefore fails the tests until both have a source and a rendered
// clip.
const char* kCharacters[] = {"ZEPH",  "TAVRO",   "KESSA",   "DROSS",  "VELKO",  "GUMBRO", "TEEL",
                             "UZ",    "SOLWICK", "NESSARA", "CORVEN", "DAVO",   "WUFFO",  "TOMLO",
                             "VORLA", "GORMO",   "ZUBI",    "PELLA",  "SEVRIN", "ORREK",  "MOREL",
                             "OSKO",  "GRANDEL", "DARK_G",  "AZO"};

// Every key the game plays (and the few it keeps in its catalogue without playing).
std::map<std::string, std::string> ExpectedKeys() {
    // Maps each full key to its category. The prefix keeps equal stems apart, so OLA can be both
    // SFX_OLA and VOX_OLA.
    std::map<std::string, std::string> keys;
    for (const char* k :
         {"TITLE", "SILENT", "DISTORTED", "REALTIME", "LOST", "ECCLESIASTES", "PILGRIM",
          "EXTRACTUM", "TERMINUS", "PRELUDE", "SUBMERGED", "PSALM6", "RAINING"}) {
        keys[std::string("BGM_") + k] = "BGM";
    }
    for (const char* k : {"JUMP",        "TOGGLE",   "READY", "MUNCH",
                          "HIT0",        "HIT1",     "HIT2",  "HIT3",
                          "HIT4",        "HIT5",     "POP",   "SLASH",
                          "MECHA",       "HEALS",    "TING",  "EXPLOSION",
                          "POWERUP",     "SHOT",     "ICE",   "HEAVYHIT",
                          "MEDIUMHIT",   "SMALLHIT", "HIDE",  "INSTANT",
                          "WINDEXPLODE", "SPLASH",   "ZUBI",  "STATIC",
                          "GUNFIRE",     "GUNHIT",   "OHNO",  "WHOWILLSURVIVE",
                          "FIGHT",       "VICTORY",  "CHUG",  "MAGIC",
                          "OLA",         "DASH"}) {
        keys[std::string("SFX_") + k] = "SFX";
    }
    for (const char* c : kCharacters) {
        keys[std::string("SFX_SPECIAL_") + c] = "SFX";
        keys[std::string("N_") + c] = "VOX";
    }
    for (const char* k :
         {"VICTORY",     "DEFEAT",   "HIGHSCORE",  "BETTERLUCK", "TECHNICALKILL", "SPECIALKILL",
          "COUNTER",     "FOCUS",    "IMPOSSIBLE", "FIRSTBLOOD", "SHUTDOWN",      "1X",
          "2X",          "3X",       "4X",         "CHAVAGE",    "ENGAGE",        "WHOWILLSURVIVE",
          "SURVIVAL",    "DONTDIE",  "THE_EYE",    "HAROWARUDO", "DANGER",        "REMATCH",
          "KONOBANGUMI", "THANKYOU", "BRANCHO",    "NOOBDED",    "OLA",           "DESTROYED"}) {
        keys[std::string("VOX_") + k] = "VOX";
    }
    return keys;
}

std::set<std::string> Stems(const std::string& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() == ".txt")
            out.insert(e.path().stem().string());
    }
    return out;
}

TEST(ShippedAudio, EveryKeyHasExactlyOneSource) {
    std::map<std::string, std::string> found;
    for (const std::string& k : Stems(kSources + "/music"))
        found[k] = "BGM";
    for (const std::string& k : Stems(kSources + "/sfx"))
        found[k] = "SFX";
    for (const VoiceLine& v :
         ParseVoiceScript(ReadTextFile(kSources + "/voice.txt"), "voice.txt")) {
        // Checked before the assignment below, which would overwrite an earlier entry and hide the
        // clash.
        EXPECT_EQ(found.count(v.key), 0u) << v.key << " also has another source";
        found[v.key] = "VOX";
    }
    // Comparing whole maps catches a missing source, a source nobody expects and a key filed under
    // the wrong category.
    EXPECT_EQ(found, ExpectedKeys());
}

TEST(ShippedAudio, EverySourceParsesAndEveryPieceRunsHalfAMinute) {
    for (const std::string& k : Stems(kSources + "/music")) {
        MusicScore s = ParseMusicScore(ReadTextFile(kSources + "/music/" + k + ".txt"), k);
        // Length comes from the score alone, without rendering: 60 beats at 0.5 s each make
        // exactly 30 s and pass.
        EXPECT_GE(s.SongBeats() * s.SecondsPerBeat(), 30.0) << k;
    }
    for (const std::string& k : Stems(kSources + "/sfx")) {
        // A recipe that fails to parse is reported under its key and the loop goes on to the next
        // one.
        EXPECT_NO_THROW(ParseSfxRecipe(ReadTextFile(kSources + "/sfx/" + k + ".txt"), k)) << k;
    }
}

std::map<std::string, sztest::AudioIndexRow> ReadIndex() {
    return sztest::ReadAudioIndex(kOutput + "/index.txt");
}

TEST(GeneratedAudio, IndexListsEveryClipWithItsCategoryAndLength) {
    std::map<std::string, sztest::AudioIndexRow> index = ReadIndex();
    std::map<std::string, std::string> expected = ExpectedKeys();
    // Equal sizes here, together with the lookup of each expected key below, prove that the index
    // holds no extra clips. It is an ASSERT because an outdated build would otherwise produce a
    // long run of follow-on failures.
    ASSERT_EQ(index.size(), expected.size()) << "rebuild audio_assets";
    for (const auto& [key, category] : expected) {
        // Must stop the test on a missing key, since index.at would throw on it.
        ASSERT_EQ(index.count(key), 1u) << key;
        const sztest::AudioIndexRow& row = index.at(key);
        EXPECT_EQ(row.category, category) << key;
        EXPECT_EQ(row.file, key + ".wav");
        Signal s = DecodeWav(ReadBinaryFile(kOutput + "/" + row.file));
        // The length written in the index must match the decoded clip to within a millisecond.
        EXPECT_NEAR(s.Seconds(), row.seconds, 0.001) << key;
    }
}

// The mix as the player hears it: by integrated loudness (EBU R128), the typical piece of music
// sits at least 6 LU under the typical effect and the typical voice line.
TEST(GeneratedAudio, MusicSitsWellUnderEffectsAndVoices) {
    // Groups one loudness value per clip under its category, so the comparisons below work on
    // whole categories.
    std::map<std::string, std::vector<double>> loudness;
    for (const auto& [key, row] : ReadIndex())
        loudness[row.category].push_back(
            IntegratedLoudness(DecodeWav(ReadBinaryFile(kOutput + "/" + row.file))));
    // Takes the vector by value, so sorting leaves the caller's list in its order. With an even
    // count it picks the upper of the two middle values: -20, -18, -16, -14 gives -16. The empty
    // case returns a very low level instead of reading past the end.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? -200.0 : v[v.size() / 2];
    };
    const double music = median(loudness["BGM"]);
    // With music at a median of -24, the effects need a median of -18 or higher.
    EXPECT_GE(median(loudness["SFX"]) - music, 6.0);
    EXPECT_GE(median(loudness["VOX"]) - music, 6.0);
    // Every piece, not only the typical one, stays under the typical effect.
    for (double piece : loudness["BGM"])
        EXPECT_LE(piece, median(loudness["SFX"]) - 6.0);
}

TEST(GeneratedAudio, ClipsAreLevelledAndMusicLoopsCleanly) {
    for (const auto& [key, row] : ReadIndex()) {
        Signal s = DecodeWav(ReadBinaryFile(kOutput + "/" + row.file));
        // Any category other than BGM or SFX is treated as a voice here; the index test above is
        // what checks the category names themselves.
        const Category category = row.category == "BGM"   ? Category::Music
                                  : row.category == "SFX" ? Category::Effect
                                                          : Category::Voice;
        const LevelTarget target = TargetFor(category);
        // Loudness may miss its target by half a unit either way, while the peak check below is
        // one-sided: a clip may stay under its ceiling by any amount but exceed it by no more than
        // 0.05 dB.
        EXPECT_NEAR(Loudness(s), target.loudness, 0.5) << key;
        EXPECT_LE(PeakDb(s), target.ceiling + 0.05) << key;
        double mean = 0;
        for (float v : s.samples)
            mean += v;
        // A short thump has some mean of its own; a long piece must sit on zero.
        const double allowed = category == Category::Music ? 0.001 : 0.003;
        // The mean runs over all samples of all channels together. A constant offset of 0.002
        // would pass for an effect or a voice but fail for music.
        EXPECT_LT(std::fabs(mean / double(s.samples.size())), allowed) << key << " is off centre";
        if (category == Category::Music) {
            EXPECT_GE(s.Seconds(), 30.0) << key;
            // Only music is held to the loop check, which concerns the step from the clip's end
            // back to its start.
            EXPECT_LT(test::SeamJumpRatio(s), 2.0) << key;
        } else {
            // Effects and voice lines must stay short, whereas music has a minimum length and no
            // maximum.
            EXPECT_LT(s.Seconds(), 8.0) << key;
        }
    }
}

}  // namespace
}  // namespace sz::audio
