// sz-audiogen: renders the game's sound clips from their text sources.
//
//   sz-audiogen music SOURCE.txt OUT.wav [--mono]
//   sz-audiogen sfx SOURCE.txt OUT.wav
//   sz-audiogen voice voice.txt KEY OUT.wav [--espeak PROGRAM]
//   sz-audiogen index OUT.txt CLIP.wav...
//   sz-audiogen stats CLIP.wav...
//   sz-audiogen loudness CLIP.wav...    integrated loudness (EBU R128) of each clip and the mix
//
// Every clip is levelled to its category's loudness; a silent clip fails the command.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FileIo.h"
#include "Leveller.h"
#include "MusicRenderer.h"
#include "MusicScore.h"
#include "ParseError.h"
#include "SfxRecipe.h"
#include "VoiceProcessor.h"
#include "VoiceScript.h"
#include "WavFile.h"

namespace fs = std::filesystem;
using namespace sz::audio;

namespace {

// Music, effects and voices are all rendered at this rate; speech recorded at another rate is
// resampled to it by ShapeAnnouncer.
constexpr int kRate = 44100;

// Returns 2, so that a script can tell a wrong command line from a failed command, which exits
// with 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: sz-audiogen music SOURCE OUT.wav [--mono] | sfx SOURCE OUT.wav | "
                 "voice SCRIPT KEY OUT.wav [--espeak PROGRAM] | index OUT.txt WAV... | "
                 "stats WAV... | loudness WAV...\n");
    return 2;
}

// The last step of each rendering command. Takes its own copy of the signal, since levelling
// changes it in place. The clip is checked before and after levelling and written last, so a clip
// that fails either check does not replace an existing output file.
void Finish(Signal signal, Category category, const std::string& key, const std::string& out) {
    RequireAudible(signal, key);
    Level(signal, TargetFor(category), category == Category::Music);
    RequireAudible(signal, key);
    WriteFileIfChanged(out, EncodeWav16(signal));
}

// Half the size, for builds that must keep memory low; the loop stays seamless.
Signal DownmixToMono(const Signal& stereo) {
    Signal mono;
    mono.rate = stereo.rate;
    mono.channels = 1;
    mono.samples.resize(stereo.Frames());
    for (size_t i = 0; i < mono.samples.size(); ++i) {
        // Expects interleaved stereo, with frame i at 2i and 2i + 1; a mono signal would be read
        // past its end. Halving the sum keeps two full-scale sides within -1..1.
        mono.samples[i] = 0.5f * (stereo.samples[2 * i] + stereo.samples[2 * i + 1]);
    }
    return mono;
}

// The file name without directory and last extension: "out/SFX_hit.wav" gives "SFX_hit".
std::string KeyOf(const std::string& path) {
    return fs::path(path).stem().string();
}

const char* CategoryOfKey(const std::string& key) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (key.rfind("BGM_", 0) == 0)
        return "BGM";
    if (key.rfind("SFX_", 0) == 0)
        return "SFX";
    return "VOX";  // VOX_ lines and the N_ name call-outs
}

// Decodes each clip to measure its length, so the index reflects the files themselves. With no
// clips it holds just the heading.
int WriteIndex(const std::string& out, const std::vector<std::string>& clips) {
    std::vector<std::string> rows;
    for (const std::string& clip : clips) {
        Signal s = DecodeWav(ReadBinaryFile(clip));
        char line[256];
        std::string key = KeyOf(clip);
        std::snprintf(line, sizeof line, "%s\t%s\t%.3f\t%s\n", key.c_str(), CategoryOfKey(key),
                      s.Seconds(), fs::path(clip).filename().string().c_str());
        rows.push_back(line);
    }
    // Rows start with their key, so sorting makes the index independent of the argument order. The
    // heading is added afterwards to stay on top.
    std::sort(rows.begin(), rows.end());
    std::string text = "# key\tcategory\tseconds\tfile\n";
    for (const std::string& r : rows)
        text += r;
    WriteFileIfChanged(out, std::vector<uint8_t>(text.begin(), text.end()));
    return 0;
}

int PrintStats(const std::vector<std::string>& clips) {
    // The column widths here and in the row format below must be changed together.
    std::printf("%-26s %4s %8s %9s %9s %9s\n", "key", "ch", "seconds", "peak dB", "rms dB",
                "loud dB");
    for (const std::string& clip : clips) {
        Signal s = DecodeWav(ReadBinaryFile(clip));
        std::printf("%-26s %4d %8.3f %9.2f %9.2f %9.2f\n", KeyOf(clip).c_str(), s.channels,
                    s.Seconds(), PeakDb(s), RmsDb(s), Loudness(s));
    }
    return 0;
}

// Sorts its own copy, so the caller's order survives. The list must not be empty, or m - 1 would
// wrap. The values -20, -14, -16 give -16; -20 and -16 give -18.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
}

// Each clip's integrated loudness, then each category's median and range, then how far the
// music sits under the effects and the voices (by the medians). Exits 1 when the music is less
// than kMixGap under either.
int PrintLoudness(const std::vector<std::string>& clips) {
    constexpr double kMixGap = 6.0;
    std::map<std::string, std::vector<double>> byCategory;
    std::printf("%-26s %4s %9s\n", "key", "cat", "LUFS");
    for (const std::string& clip : clips) {
        const std::string key = KeyOf(clip);
        const double lufs = IntegratedLoudness(DecodeWav(ReadBinaryFile(clip)));
        // A category enters the map together with its first value, so the medians and extremes
        // below have at least one value to work on.
        byCategory[CategoryOfKey(key)].push_back(lufs);
        std::printf("%-26s %4s %9.2f\n", key.c_str(), CategoryOfKey(key), lufs);
    }
    std::printf("\n%-4s %6s %9s %9s %9s\n", "cat", "clips", "median", "quietest", "loudest");
    for (const auto& [category, values] : byCategory)
        std::printf("%-4s %6zu %9.2f %9.2f %9.2f\n", category.c_str(), values.size(),
                    Median(values), *std::min_element(values.begin(), values.end()),
                    *std::max_element(values.begin(), values.end()));
    // Without music there is nothing to compare, which counts as success.
    if (!byCategory.count("BGM"))
        return 0;
    const double music = Median(byCategory["BGM"]);
    bool ok = true;
    for (const char* other : {"SFX", "VOX"}) {
        if (!byCategory.count(other))
            continue;
        // Effects at -14 over music at -22 give a gap of 8, which passes; effects at -18 give 4
        // and fail.
        const double gap = Median(byCategory[other]) - music;
        std::printf("music under %s: %.1f LU\n", other, gap);
        // One failure is remembered, but the loop goes on so that the other gap is printed too.
        ok = ok && gap >= kMixGap;
    }
    if (!ok)
        std::printf("the music should sit at least %.0f LU under effects and voices\n", kMixGap);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return Usage();
    // Exceptions from reading, parsing, rendering or writing end in the handler below as one
    // message and exit status 1.
    try {
        const std::string& cmd = args[0];
        // The sizes count the command word itself, so 3 means a source and an output. The flag is
        // accepted only in last place.
        if (cmd == "music" && (args.size() == 3 || (args.size() == 4 && args[3] == "--mono"))) {
            MusicScore score = ParseMusicScore(ReadTextFile(args[1]), KeyOf(args[1]));
            Signal music = RenderMusic(score, kRate);
            // Four arguments can only mean --mono here, as the condition above has already checked
            // the flag.
            if (args.size() == 4)
                music = DownmixToMono(music);
            // The clip's key comes from the output name, while the score was given the name of its
            // source.
            Finish(music, Category::Music, KeyOf(args[2]), args[2]);
        } else if (cmd == "sfx" && args.size() == 3) {
            SfxRecipe recipe = ParseSfxRecipe(ReadTextFile(args[1]), KeyOf(args[1]));
            Finish(RenderSfx(recipe, kRate), Category::Effect, KeyOf(args[2]), args[2]);
        } else if (cmd == "voice" && (args.size() == 4 || args.size() == 6)) {
            // Five arguments are refused because --espeak needs a program name after it; without
            // the option this default applies.
            std::string program = "espeak-ng";
            if (args.size() == 6) {
                if (args[4] != "--espeak")
                    return Usage();
                program = args[5];
            }
            const std::string& key = args[2];
            std::vector<VoiceLine> lines = ParseVoiceScript(ReadTextFile(args[1]), "voice.txt");
            // Parsing covers the whole script, so an error in another line also stops this clip.
            // The iterator points into lines, which has to live until the settings are used below.
            auto it = std::find_if(lines.begin(), lines.end(),
                                   [&](const VoiceLine& l) { return l.key == key; });
            if (it == lines.end())
                throw std::runtime_error("voice.txt has no line " + key);
            // Deriving the temporary name from the output path keeps runs with different outputs
            // from overwriting each other's speech.
            const std::string raw = args[3] + ".speech.wav";
            SpeakToFile(program, *it, raw);
            Signal speech = DecodeWav(ReadBinaryFile(raw));
            // The speech has been decoded into memory by now, so the file is no longer needed.
            fs::remove(raw);
            Finish(ShapeAnnouncer(speech, it->settings, kRate), Category::Voice, key, args[3]);
        } else if (cmd == "index" && args.size() >= 2) {
            // The first argument after the command is the index to write; the clips follow from
            // position 2.
            return WriteIndex(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
        } else if (cmd == "loudness" && args.size() >= 2) {
            return PrintLoudness(std::vector<std::string>(args.begin() + 1, args.end()));
        } else if (cmd == "stats" && args.size() >= 2) {
            return PrintStats(std::vector<std::string>(args.begin() + 1, args.end()));
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sz-audiogen: %s\n", e.what());
        return 1;
    }
    // Reached by the rendering commands once their clip is finished; index, loudness and stats
    // have returned their own status.
    return 0;
}
