/*
 * Instantiates the registered templates in a throwaway engine and records what the resulting
 * objects show and play. Collect fills the four public containers; FindTemplate, MainPicture and
 * ListingLines then read those results without touching the scratch engine again. Pictures are
 * indexed both ways: a template lists its pictures, and the pictures map leads from a picture back
 * to the templates and animation sets that use it. ManifestPictures stands apart, parsing the
 * shipped art list from disk, so its result can be compared with a collected catalogue.
 */
#include "game/content/ContentCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/AnimationSet.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/AssetLocator.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/content/GameContent.h"

namespace game {
namespace {

// Keeps first-seen order, which MainPicture relies on when it falls back to the front of the list;
// a set would lose it. Empty names are dropped.
void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (!item.empty() && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// A frame shared by several states is listed once, at the place where it first occurs.
std::vector<std::string> FramesOf(const engine::AnimationSet& set) {
    std::vector<std::string> frames;
    for (const auto& [state, clip] : set.states)
        for (const engine::NameKey& frame : clip.frames)
            AddOnce(frames, frame.name());
    return frames;
}

// The pictures one object shows, in the order its components were added.
void PicturesOf(const engine::GameObject& o, std::vector<std::string>& out) {
    // The four passes go by component type: sprites, UI images, particles, then animation frames.
    // A sprite's picture therefore comes ahead of a particle picture on the same object, whichever
    // component was added first.
    for (auto* s : o.GetComponents<engine::SpriteRenderer>())
        AddOnce(out, s->sprite.name());
    for (auto* i : o.GetComponents<engine::Image>())
        AddOnce(out, i->sprite.name());
    for (auto* p : o.GetComponents<engine::ParticleSystem>())
        AddOnce(out, p->picture.name());  // an empty picture is the built-in dot
    // An animator whose set is not registered adds nothing.
    for (auto* a : o.GetComponents<engine::Animator>())
        if (const engine::AnimationSet* set = engine::AnimationSets::Find(a->animationSet()))
            for (const std::string& frame : FramesOf(*set))
                AddOnce(out, frame);
}

// Works for any record type with a name and a clip. Records without a valid clip are kept with
// hasClip false, so ListingLines can report them as "no clip". Repeated keys are not merged.
template <class Record>
void AddSounds(const std::vector<Record>& records, const char* category,
               std::vector<ContentCatalogue::Sound>& out) {
    for (const Record& r : records) {
        ContentCatalogue::Sound s;
        s.key = r.name.name();
        s.category = category;
        s.hasClip = r.clip.valid();
        s.seconds = r.clip.length;
        s.clipPath = r.clip.path;
        out.push_back(std::move(s));
    }
}

}  // namespace

ContentCatalogue ContentCatalogue::Collect() {
    ContentCatalogue out;
    // The scratch engine reseeds the game's generator; whoever runs keeps its sequence.
    const engine::Random keepRandom = engine::Random::Global();
    {
        // The inner block destroys the scratch engine before the generator is restored below.
        engine::Engine scratch(1);
        RegisterGameContent(scratch);
        for (const std::string& path : scratch.content().TemplatePaths()) {
            Template t;
            t.path = path;
            // Templates pile up in one scene, so the count beforehand marks where this one's
            // objects start: with 5 objects before and 8 after, indices 5, 6 and 7 are its own.
            const size_t before = scratch.scene().objects().size();
            // A null result does not end the walk: the template is still recorded, along with the
            // pictures of objects its builder left in the scene.
            t.built = scratch.Instantiate(path) != nullptr;
            // Everything the instantiation made, its own hooks' creations included.
            const auto& objects = scratch.scene().objects();
            for (size_t i = before; i < objects.size(); ++i) {
                PicturesOf(*objects[i], t.pictures);
                if (auto* manager = objects[i]->GetComponent<AudioManager>()) {
                    AddSounds(manager->BGMs, "BGM", out.sounds);
                    AddSounds(manager->SFXs, "SFX", out.sounds);
                    AddSounds(manager->VOXs, "VOX", out.sounds);
                }
            }
            // Must run before t is moved into the list, which empties its pictures.
            for (const std::string& picture : t.pictures)
                out.pictures[picture].insert(path);
            out.templates.push_back(std::move(t));
        }
        // Sets are read after the templates have been built, so those registered during
        // instantiation are included too.
        for (const std::string& path : engine::AnimationSets::Paths()) {
            const engine::AnimationSet* set = engine::AnimationSets::Find(path);
            std::vector<std::string> frames = FramesOf(*set);
            for (const std::string& frame : frames)
                out.pictures[frame].insert(path);
            out.animationSets[path] = std::move(frames);
        }
    }
    engine::Random::Global() = keepRandom;
    // Mixes the three categories into one key order; entries with equal keys have no guaranteed
    // order between them.
    std::sort(out.sounds.begin(), out.sounds.end(),
              [](const Sound& a, const Sound& b) { return a.key < b.key; });
    return out;
}

// Needs an exact match. The pointer refers into templates, so changing that vector can invalidate
// it.
const ContentCatalogue::Template* ContentCatalogue::FindTemplate(std::string_view path) const {
    for (const Template& t : templates)
        if (t.path == path)
            return &t;
    return nullptr;
}

// Particles/Fire, for example, shows Particles/Fire/0 and Particles/Fire/1 but nothing at its own
// path, so the first of those stands for it.
std::optional<std::string> ContentCatalogue::MainPicture(const Template& t) {
    if (std::find(t.pictures.begin(), t.pictures.end(), t.path) != t.pictures.end())
        return t.path;
    if (t.pictures.empty())
        return std::nullopt;
    return t.pictures.front();
}

std::vector<std::string> ContentCatalogue::ListingLines() const {
    std::vector<std::string> lines;
    char buffer[64];
    for (const Template& t : templates) {
        std::string size;
        if (!t.built) {
            size = "not built";
        } else if (auto picture = MainPicture(t)) {
            if (auto natural = engine::PictureLibrary::NaturalSize(*picture)) {
                std::snprintf(buffer, sizeof buffer, "%gx%g px", natural->x, natural->y);
                size = buffer;
                // Names the picture when the size was not measured on the template's own path.
                if (*picture != t.path)
                    size += " (" + *picture + ")";
            } else {
                size = "missing picture " + *picture;
            }
        } else {
            size = "no picture";
        }
        lines.push_back("template\t" + t.path + "\t" + size);
    }
    for (const Sound& s : sounds) {
        std::string length = "no clip";
        if (s.hasClip) {
            std::snprintf(buffer, sizeof buffer, "%.3f s", s.seconds);
            length = buffer;
        }
        lines.push_back("sound\t" + s.key + "\t" + length);
    }
    // Sorting whole lines puts the sound lines ahead of the template lines.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A path without a slash is its own family: find gives npos, and substr then takes the whole
// string.
std::string ContentCatalogue::Family(std::string_view path) {
    return std::string(path.substr(0, path.find('/')));
}

std::optional<std::vector<std::string>> ContentCatalogue::ManifestPictures(std::string* error) {
    const auto file = engine::AssetLocator::Find("art/MANIFEST.txt");
    std::ifstream in(file ? *file : std::string());
    // Covers both a list that was not located and one that was located but would not open. The
    // error text is written on this path alone, and only if the caller passed a string.
    if (!file || !in) {
        if (error)
            *error = "art/MANIFEST.txt not found below the asset folders";
        return std::nullopt;
    }
    // "PATH | size | what it shows [sub, sub]"
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t bar = line.find('|');
        std::string path = line.substr(0, bar);
        // For an all-blank path the search gives npos, and npos + 1 wraps to 0, so everything is
        // erased and the line is skipped below.
        path.erase(path.find_last_not_of(" \t") + 1);
        if (path.empty())
            continue;
        out.push_back(path);
        // Skipping a trailing carriage return lets lists with Windows line endings keep their
        // sub-pictures.
        const size_t close = line.find_last_not_of(" \t\r");
        const size_t open = line.rfind('[');
        // Brackets count only when they close the line. As close is the last non-blank character,
        // open lies before it and the length below cannot underflow.
        if (close == std::string::npos || line[close] != ']' || open == std::string::npos)
            continue;
        // "A/B | 8x8 | text [x, y]" yields A/B, A/B/x and A/B/y. Blank names, as in "[x,,y]", are
        // dropped.
        std::istringstream subs(line.substr(open + 1, close - open - 1));
        std::string sub;
        while (std::getline(subs, sub, ',')) {
            sub.erase(0, sub.find_first_not_of(' '));
            sub.erase(sub.find_last_not_of(' ') + 1);
            if (!sub.empty())
                out.push_back(path + "/" + sub);
        }
    }
    return out;
}

}  // namespace game
