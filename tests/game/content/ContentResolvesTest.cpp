// Every resource path and sound key the game names resolves to real content. The lists come from
// the game's own registries (templates and the pictures their objects show, animation sets, the
// audio manager's catalogue, the fixed paths beside the path helpers) and from the shipped art
// list, never from a copy kept here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/render/AnimationSet.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/sdl/PixelImage.h"
#include "engine/storage/AssetLocator.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/ContentCatalogue.h"
#include "game/core/EnumTraits.h"
#include "game/core/ResourcePaths.h"
#include "game/core/StaticState.h"
#include "game/core/ZorlinRules.h"
#include "tests/support/AudioIndex.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::PictureLibrary;

// Paths the game names whose templates belong to behaviour not built yet; empty now that every
// skill and stage event is built. A path added here fails the check below once it is registered.
const std::set<std::string> kNotYetBuilt = {};

// Holds the collected catalogue and the shipped picture list for the whole suite. They are made
// once and handed to the tests as const references, so no test can change what another sees.
class ContentResolves : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Collecting starts from clean static state, and the teardown resets it again so that
        // nothing left over reaches later suites in the process.
        ResetAllStatics();
        catalogue_ = new ContentCatalogue(ContentCatalogue::Collect());
        std::string error;
        auto shipped = ContentCatalogue::ManifestPictures(&error);
        ASSERT_TRUE(shipped) << error;
        manifest_ = new std::vector<std::string>(*shipped);
    }
    // The pointers are cleared as well as freed, so a suite set up again in the same process
    // starts from null.
    static void TearDownTestSuite() {
        delete catalogue_;
        delete manifest_;
        catalogue_ = nullptr;
        manifest_ = nullptr;
        ResetAllStatics();
    }
    static const ContentCatalogue& Catalogue() { return *catalogue_; }
    static const std::vector<std::string>& Manifest() { return *manifest_; }

  private:
    static inline ContentCatalogue* catalogue_ = nullptr;
    static inline std::vector<std::string>* manifest_ = nullptr;
};

TEST_F(ContentResolves, EveryTemplateBuildsAndShowsOnlyPicturesThatExist) {
    // Without this an empty catalogue would pass, since the loop below would have nothing to
    // check.
    ASSERT_FALSE(Catalogue().templates.empty());
    for (const auto& t : Catalogue().templates) {
        EXPECT_TRUE(t.built) << t.path << ": its builder made nothing";
        for (const std::string& picture : t.pictures)
            EXPECT_TRUE(PictureLibrary::Exists(picture))
                << t.path << " shows " << picture << ", which has no art";
    }
    // Animation frames are named by the sets and not by the templates' pictures, so they need a
    // pass of their own.
    for (const auto& [set, frames] : Catalogue().animationSets) {
        EXPECT_FALSE(frames.empty()) << "animation set " << set << " has no frames";
        for (const std::string& frame : frames)
            EXPECT_TRUE(PictureLibrary::Exists(frame))
                << "animation set " << set << " plays " << frame << ", which has no art";
    }
}

TEST_F(ContentResolves, EveryPathTheCodeNamesIsATemplate) {
    // Gathers the paths first and checks them in one loop: the fixed ones, one for each stage, two
    // for each character and the audio manager's.
    std::vector<std::string> named(std::begin(ResourcePaths::Fixed),
                                   std::end(ResourcePaths::Fixed));
    // RANDOM serves as the upper bound and gets no path itself. A new stage is covered here only
    // if its value lies below RANDOM.
    for (int s = 0; s < static_cast<int>(Enums::Stage::RANDOM); ++s)
        named.push_back(ResourcePaths::StagePath(static_cast<Enums::Stage>(s)));
    for (Enums::ZorlinName z : RealCharacters()) {
        named.push_back(ResourcePaths::ZorlinPicturePath(z));
        named.push_back(ResourcePaths::ZorlinAnimationSetPath(z));
    }
    named.emplace_back(kAudioManagerTemplate);
    for (const std::string& path : named) {
        const bool registered = Catalogue().FindTemplate(path) != nullptr;
        // A path on the exception list must have art but no template yet; any other path must have
        // a template. Registering a listed one therefore fails until it is taken off the list.
        if (kNotYetBuilt.contains(path)) {
            EXPECT_FALSE(registered) << path << " is a template now: take it off kNotYetBuilt";
            EXPECT_TRUE(PictureLibrary::Exists(path)) << path << " has no art";
        } else {
            EXPECT_TRUE(registered) << path << " is named by the game but is no template";
        }
    }
}

TEST_F(ContentResolves, EveryCharacterHasItsPictureAndFourPoses) {
    for (Enums::ZorlinName z : RealCharacters()) {
        const std::string picture = ResourcePaths::ZorlinPicturePath(z);
        const auto* t = Catalogue().FindTemplate(picture);
        ASSERT_NE(t, nullptr) << picture;
        // The template must show the picture of its own path first and foremost, not merely some
        // picture that exists.
        EXPECT_EQ(ContentCatalogue::MainPicture(*t), picture);
        EXPECT_TRUE(PictureLibrary::Exists(picture)) << picture;

        const std::string setPath = ResourcePaths::ZorlinAnimationSetPath(z);
        const engine::AnimationSet* set = engine::AnimationSets::Find(setPath);
        ASSERT_NE(set, nullptr) << setPath;
        // Follows each trigger to the state it selects, then to that state's clip and its frames.
        // The assertions stop at the first broken link, since the next step would use a missing
        // entry.
        for (const char* trigger : {"JUMP", "FALL", "OUCH", "SPECIAL"}) {
            auto state = set->triggers.find(trigger);
            ASSERT_NE(state, set->triggers.end()) << setPath << " lacks the trigger " << trigger;
            const engine::AnimationClip* clip = set->Find(state->second);
            ASSERT_NE(clip, nullptr) << setPath << ": " << trigger << " selects no state";
            ASSERT_FALSE(clip->frames.empty()) << setPath << ": " << trigger << " shows nothing";
            // The slash added to the set's path below matters: without it, a set named A/B would
            // also accept frames from A/BC.
            for (const engine::NameKey& frame : clip->frames) {
                EXPECT_TRUE(PictureLibrary::Exists(frame)) << frame;
                // A pose of this character, not a borrowed one.
                EXPECT_EQ(frame.name().rfind(setPath + "/", 0), 0u) << frame;
            }
        }
    }
}

// Pictures rasterised small must show something: a file that parses but draws nothing is as bad
// as a missing one.
TEST_F(ContentResolves, EveryPictureIsAnSvgThatDrawsSomething) {
    // Joins the listed pictures with those the game shows; the set drops duplicates. Builtin
    // pictures are left out because they are not art files.
    std::set<std::string> pictures(Manifest().begin(), Manifest().end());
    for (const auto& [picture, users] : Catalogue().pictures)
        if (ContentCatalogue::Family(picture) != "Builtin")
            pictures.insert(picture);
    // A floor on the number, so that a list that comes back nearly empty cannot pass unnoticed.
    ASSERT_GT(pictures.size(), 100u);
    for (const std::string& picture : pictures) {
        const auto source = PictureLibrary::Source(picture);
        const auto natural = PictureLibrary::NaturalSize(picture);
        ASSERT_TRUE(source && natural) << picture << " is missing or has no size";
        EXPECT_GT(natural->x, 0.0f) << picture;
        EXPECT_GT(natural->y, 0.0f) << picture;
        EXPECT_NE(source->find("<svg"), std::string::npos) << picture << " is not SVG";
        constexpr float kSide = 64.0f;
        // Fits the longer side to 64 pixels and keeps the shape: 200 by 100 gives a scale of 0.32
        // and a picture of 64 by 32.
        const float scale = kSide / std::max(natural->x, natural->y);
        // A very thin picture could round to nothing: 1000 by 4 scales to a height of 0.256, which
        // rounds to 0 and is raised to 1.
        const int w = std::max(1, static_cast<int>(std::lround(natural->x * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(natural->y * scale)));
        std::string error;
        const auto pixels = engine::PixelImage::FromSvg(*source, w, h, &error);
        ASSERT_TRUE(pixels) << picture << ": " << error;
        // Faint overlays (rain streaks) count too; an empty or invisible picture has none.
        EXPECT_GE(pixels->CountOpaque(16), 16u)
            << picture << " draws (almost) nothing at " << w << "x" << h;
    }
}

// The shipped art list and the art folder say the same, and everything the game shows is listed.
TEST_F(ContentResolves, ManifestMatchesTheArtFolder) {
    const auto manifestFile = engine::AssetLocator::Find("art/MANIFEST.txt");
    ASSERT_TRUE(manifestFile);
    // The art folder is wherever the list was found, so both sides of the comparison come from the
    // same asset root.
    const fs::path artRoot = fs::path(*manifestFile).parent_path();
    const std::set<std::string> listed(Manifest().begin(), Manifest().end());
    for (const std::string& path : listed)
        EXPECT_TRUE(fs::is_regular_file(artRoot / (path + ".svg")))
            << "MANIFEST.txt lists " << path << " but " << path << ".svg is not there";
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(artRoot)) {
        if (entry.path().extension() != ".svg")
            continue;
        ++files;
        // Turns a file into the form the list uses: relative, without extension and with forward
        // slashes on each platform, so UI/Star.svg below the root becomes UI/Star.
        std::string path = fs::relative(entry.path(), artRoot).replace_extension().generic_string();
        EXPECT_TRUE(listed.contains(path))
            << path << ".svg ships but MANIFEST.txt does not list it";
    }
    // `listed` is a set, so a path written twice in the list counts once here.
    EXPECT_EQ(files, listed.size());
    for (const auto& [picture, users] : Catalogue().pictures) {
        if (ContentCatalogue::Family(picture) == "Builtin")
            continue;
        EXPECT_TRUE(listed.contains(picture))
            << picture << " (shown by " << *users.begin() << ") is not in MANIFEST.txt";
    }
}

// ---------------------------------------------------------------- sound

// The samples of a 16-bit PCM WAV file, all channels interleaved; empty when it is not one.
std::vector<int16_t> ReadPcm16(const std::string& file) {
    // A file that cannot be opened yields no bytes, fails the header check below and comes back as
    // an empty result.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads four bytes, lowest first: 10 01 00 00 in hex is 272. The casts through uint8_t keep a
    // byte above 127 from being sign-extended. The caller must make sure that four bytes are left.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
    };
    // The length is tested first, because the two tag comparisons read up to byte 12.
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
        std::string(bytes.data() + 8, 4) != "WAVE")
        return {};
    // Stays 0 until a format chunk has been read, so a data chunk that comes before it is refused.
    int bits = 0;
    // Walks the chunks after the 12-byte header. Each has a four-letter tag and a four-byte size;
    // the loop condition guarantees both are within the file.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(bytes.data() + at, 4);
        const size_t size = u32(at + 4);
        const size_t body = at + 8;
        // The sample width sits in bytes 14 and 15 of the chunk's body, hence the demand for 16
        // bytes.
        if (tag == "fmt " && body + 16 <= bytes.size())
            bits = static_cast<uint8_t>(bytes[body + 14]) | static_cast<uint8_t>(bytes[body + 15])
                                                                << 8;
        if (tag == "data") {
            if (bits != 16)
                return {};
            // A size reaching past the end of the file is cut to what is there, and the division
            // by two drops a lone last byte.
            const size_t end = std::min(bytes.size(), body + size);
            std::vector<int16_t> samples((end - body) / 2);
            // Joins low and high byte and then reinterprets the sign: 00 80 in hex makes 0x8000,
            // which is -32768 as a sample.
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] =
                    static_cast<int16_t>(static_cast<uint8_t>(bytes[body + 2 * i]) |
                                         static_cast<uint8_t>(bytes[body + 2 * i + 1]) << 8);
            return samples;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body at 20
        // with size 5 leads to the next chunk at 26.
        at = body + size + (size & 1);
    }
    return {};
}

// Every record of the manager's catalogue (AudioManagerTest checks that it holds every key the
// game names) has a clip that really sounds.
TEST_F(ContentResolves, EveryClipIsBuiltAndAudible) {
    const auto indexFile = engine::AssetLocator::Find("audio/index.txt");
    // Clips are generated by a separate build target, so their absence skips the test instead of
    // failing it.
    if (!indexFile)
        GTEST_SKIP() << "the sound clips are not built (no audio/index.txt below the asset "
                        "folders); build the audio_assets target to check them";
    const auto index = sztest::ReadAudioIndex(*indexFile);
    for (const auto& s : Catalogue().sounds) {
        ASSERT_TRUE(index.contains(s.key)) << s.key << " is not in " << *indexFile;
        ASSERT_TRUE(s.hasClip) << s.key << ": no clip loaded";
        // The length of the loaded clip must agree with the index to within a hundredth of a
        // second, which exposes a clip and an index from different builds.
        EXPECT_NEAR(s.seconds, index.at(s.key).seconds, 0.01) << s.key;
        EXPECT_GT(s.seconds, 0.05) << s.key;
        const auto file = engine::AssetLocator::Find(AudioClipPath(s.key));
        ASSERT_TRUE(file) << s.key;
        const std::vector<int16_t> samples = ReadPcm16(*file);
        ASSERT_FALSE(samples.empty()) << *file << " is no 16-bit PCM WAV";
        int peak = 0;
        double energy = 0.0;
        for (int16_t v : samples) {
            // Widened to int before abs, so the lowest sample, -32768, has a positive counterpart.
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            // Summed as double because the squares of a long clip would soon overflow an int.
            energy += static_cast<double>(v) * v;
        }
        // The samples were found non-empty above, so this does not divide by zero. Samples 300 and
        // -400 give a peak of 400 and an RMS of about 354.
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        // Well above dither and hiss: about -30 dBFS peak, -50 dBFS RMS at the least.
        EXPECT_GT(peak, 1000) << s.key << " is silent (peak " << peak << ")";
        EXPECT_GT(rms, 100.0) << s.key << " is nearly silent (RMS " << rms << ")";
    }
}

}  // namespace
}  // namespace game
