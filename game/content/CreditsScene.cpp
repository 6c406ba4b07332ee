// The credits: who made the game and every part of others' work that ships with it, with its
// licence, on five panels a tap (anywhere) or the next button moves through.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/ScreenKit.h"
#include "game/frontend/CreditsController.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kPanelSize{1560.0f, 760.0f};

// One page of the credits. The name becomes the panel object's name; all three pointers refer to
// string literals, so nothing here needs freeing.
struct CreditPanel {
    const char* name;
    const char* heading;
    const char* body;
};

// What the game is made of. The libraries are those the shipped program loads.
const CreditPanel kPanels[] = {
    {"TTC1", "SMASH ZORLINS",
     "A game by the Smash Zorlins team.\n"
     "Design, code, pictures, music, sound effects and the\n"
     "announcer's lines were all made for this game.\n\n"
     "Thank you for playing!"},
    {"TTC2", "BUILT ON",
     "SDL2, SDL2_image, SDL2_mixer and SDL2_ttf\n"
     "Sam Lantinga and the SDL contributors - zlib licence\n\n"
     "Box2D 2.4 physics\n"
     "Erin Catto - MIT licence"},
    {"TTC3", "AND THE LIBRARIES BENEATH THEM",
     "FreeType - FreeType licence    HarfBuzz - MIT licence\n"
     "libpng - libpng licence    zlib - zlib licence\n"
     "libjpeg-turbo - IJG and BSD licences    libtiff - libtiff licence\n"
     "libwebp, libogg, libvorbis, Opus, opusfile, FLAC - BSD licences\n"
     "mpg123, FluidSynth, libsndfile, PulseAudio, ALSA - LGPL 2.1\n"
     "libmodplug - public domain    libsamplerate - BSD licence\n"
     "X11, Wayland and xkbcommon libraries - MIT licences"},
    {"TTC4", "TYPE AND VOICE",
     "Cherry Bomb One, the display type\n"
     "The Cherry Bomb Project Authors - SIL Open Font Licence 1.1\n\n"
     "DejaVu fonts\n"
     "Bitstream Vera licence, DejaVu's changes in the public domain\n\n"
     "The announcer speaks through eSpeak NG\n"
     "GNU General Public Licence 3 or later"},
    {"TTC5", "THANK YOU!", "See you in the arena.\n\nTap to go back to the main menu."},
};

}  // namespace

// Builds the controller first, because the tap area and the next button both call into it, then
// the canvas, and finally hands over the finished panels. The audio manager is instantiated only
// when no instance exists yet, so one that is already running is not doubled.
void BuildCreditsScene(engine::Engine& e) {
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);
    GameObject* hub = e.CreateObject("CreditsController");
    auto* credits = hub->AddComponent<CreditsController>();
    // The handlers capture a Ref instead of the raw pointer and test it before each call, so a
    // click that finds no controller does nothing.
    const engine::Ref<CreditsController> c(credits);
    // Shared by the tap area and the next button, so both advance the credits through the same
    // call.
    auto impatient = [c] {
        if (c)
            c->impatient();
    };

    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas);
    kit::Picture(e, canvas, "Logo", "UI/Logo", kCentre, {0.0f, 40.0f}, {1100.0f, 420.0f});
    // A tap anywhere moves on (the panels let pointers through to it); keys and pads press the
    // next button, which the focus rests on.
    GameObject* area = kit::Fill(e, canvas, "TapArea");
    engine::Image* catcher = area->AddComponent<engine::Image>();
    // The image is there to catch pointers, not to be seen: clear colour hides it, while
    // raycastTarget keeps it clickable.
    catcher->color = engine::Color::Clear();
    catcher->raycastTarget = true;
    auto* tap = area->AddComponent<engine::Button>();
    // Kept out of key and pad navigation so that the focus cannot wander from the next button onto
    // an invisible one.
    tap->navigable = false;
    tap->onClick.AddListener(impatient);

    std::vector<GameObject*> panels;
    for (const CreditPanel& p : kPanels) {
        GameObject* panel =
            &kit::Panel(e, canvas, p.name, kCentre, {0.0f, 40.0f}, kPanelSize)->gameObject();
        kit::Label(e, panel, "Heading", p.heading, {0.5f, 1.0f}, {0.0f, -12.0f}, {1400.0f, 90.0f},
                   60.0f, engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);
        // The body box is 560 high and sits 50 below the panel's centre, so it spans 230 above to
        // 330 below. In a panel 760 high that leaves 150 at the top for the heading and 50 at the
        // bottom.
        kit::Label(e, panel, "Body", p.body, kCentre, {0.0f, -50.0f}, {1460.0f, 560.0f}, 40.0f,
                   engine::TextAnchor::kMiddleCenter, kit::kInk);
        // Panels all start hidden; nothing in this builder shows the first one, which is left to
        // the controller.
        panel->SetActive(false);
        panels.push_back(panel);
    }
    // Panels are matched by position, so kPanels must keep at least five entries in display order.
    // A sixth would be built but never handed to the controller, and would stay hidden.
    credits->TTC1 = panels[0];
    credits->TTC2 = panels[1];
    credits->TTC3 = panels[2];
    credits->TTC4 = panels[3];
    credits->TTC5 = panels[4];

    engine::Button* next = kit::LabelledButton(e, canvas, "NextButton", "NEXT", {1.0f, 0.0f},
                                               {-40.0f, 30.0f}, {320.0f, 120.0f});
    next->isDefaultFocus = true;
    // The button has a single handler, so using it as the back button also moves the credits on.
    next->isBack = true;
    next->onClick.AddListener(impatient);
}

}  // namespace game
