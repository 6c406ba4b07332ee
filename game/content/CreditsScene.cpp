// The credits: who made the game and every part of others' work that ships with it, with its
// licence, on five panels a tap (anywhere) moves through.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/FrontEndWidgets.h"
#include "game/frontend/CreditsController.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {

struct CreditPanel {
    const char* name;
    const char* heading;
    const char* body;
};

// What the game is made of. The libraries are those the shipped program loads.
const CreditPanel kPanels[] = {
    {"TTC1", "SMASH ZORLINS",
     "A game by the Smash Zorlins team.\n"
     "Design, code, pictures, music, sound effects and the announcer's\n"
     "lines were all made for this game.\n\n"
     "Thank you for playing!"},
    {"TTC2", "BUILT ON",
     "SDL2, SDL2_image, SDL2_mixer and SDL2_ttf\n"
     "Sam Lantinga and the SDL contributors - zlib licence\n\n"
     "Box2D 2.4 physics\n"
     "Erin Catto - MIT licence"},
    {"TTC3", "AND THE LIBRARIES BENEATH THEM",
     "FreeType - FreeType licence     HarfBuzz - MIT licence\n"
     "libpng - libpng licence     zlib - zlib licence\n"
     "libjpeg-turbo - IJG and BSD licences     libtiff - libtiff licence\n"
     "libwebp, libogg, libvorbis, Opus, opusfile, FLAC - BSD licences\n"
     "mpg123, FluidSynth, libsndfile, PulseAudio, ALSA - LGPL 2.1\n"
     "libmodplug - public domain     libsamplerate - BSD licence\n"
     "X11, Wayland and xkbcommon libraries - MIT licences"},
    {"TTC4", "TYPE AND VOICE",
     "DejaVu fonts\n"
     "Bitstream Vera licence, with DejaVu's changes in the public domain\n\n"
     "The announcer speaks through eSpeak NG\n"
     "GNU General Public Licence 3 or later"},
    {"TTC5", "THANK YOU!", "See you in the arena.\n\nTap to go back to the main menu."},
};

}  // namespace

void BuildCreditsScene(engine::Engine& e) {
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);
    GameObject* hub = e.CreateObject("CreditsController");
    auto* credits = hub->AddComponent<CreditsController>();
    const engine::Ref<CreditsController> c(credits);

    GameObject* canvas = fe::Canvas(e);
    fe::Backdrop(e, canvas);
    // A tap anywhere moves on; the panels above it do not catch pointers.
    engine::Button* tap =
        fe::LabelButton(e, canvas, "TapArea", "", {960.0f, 540.0f}, {1920.0f, 1080.0f}, [c] {
            if (c)
                c->impatient();
        });
    tap->gameObject().GetComponent<engine::Image>()->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};

    std::vector<GameObject*> panels;
    for (const CreditPanel& p : kPanels) {
        GameObject* panel = fe::Panel(e, canvas, p.name, {960.0f, 540.0f}, {1560.0f, 760.0f});
        panel->GetComponent<engine::Image>()->raycastTarget = false;
        fe::Label(e, panel, "Heading", p.heading, {780.0f, 650.0f}, {1400.0f, 110.0f}, 72.0f);
        fe::Label(e, panel, "Body", p.body, {780.0f, 320.0f}, {1440.0f, 500.0f}, 36.0f);
        panel->SetActive(false);
        panels.push_back(panel);
    }
    credits->TTC1 = panels[0];
    credits->TTC2 = panels[1];
    credits->TTC3 = panels[2];
    credits->TTC4 = panels[3];
    credits->TTC5 = panels[4];
}

}  // namespace game
