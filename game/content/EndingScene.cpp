/*
 * Registers the ending scene and builds it: the player's fighter floating in space, two
 * full-screen fades and a reward card. Build creates the objects and passes the ones that change
 * to EndingController through its fields. The fighter's ring, both fades and the card start
 * inactive, so the scene opens on the fighter alone and the rest waits to be switched on. The
 * fighter's picture follows the character that ArcadeLadder reports for the human player.
 */
#include "game/content/EndingScene.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/core/Enums.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/frontend/ScreenFade.h"
#include "game/progress/ArcadeLadder.h"
#include "game/progress/EndingController.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// --- the world: the fighter hangs in deep space, 3 u across, a little above the middle.
constexpr Vec2 kSpaceSize{17.78f, 10.0f};
constexpr Vec2 kFighterSize{3.0f, 3.0f};
// Used for the fighter and for the controller's object, which keeps the two at the same point.
constexpr float kFighterY = 0.6f;
// Larger than the fighter, so the ring extends 0.7 u beyond it on each side: (4.4 - 3.0) / 2.
constexpr Vec2 kTorvanSize{4.4f, 4.4f};

// --- the reward panel, in canvas units.
constexpr Vec2 kPanelSize{1200.0f, 820.0f};
constexpr float kStar = 110.0f;
// With stars 110 wide, a step of 130 leaves gaps of 20.
constexpr float kStarStep = 130.0f;
constexpr float kPortrait = 320.0f;
// The columns are offsets from the card's centre. The portrait, 320 wide, spans -490 to -170, and
// the reward text, 620 wide at 230, spans -80 to 540; both stay inside the card's half width of
// 600.
constexpr float kLeftColumn = -330.0f;
constexpr float kRightColumn = 230.0f;

// MOREL's puff, the ending's fourth blast, unless the skills have registered it already.
constexpr const char* kSmoke = "Particles/SMOKE";

// A single puff: no steady emission, just one particle at time 0. Over 0.8 s it grows from 2.0 to
// 3.2 (2.0 times 1.6) and fades to transparent.
GameObject* BuildSmoke(engine::Engine& e) {
    GameObject* o = e.CreateObject(kSmoke);
    auto* fx = o->AddComponent<engine::ParticleSystem>();
    fx->picture = kSmoke;
    fx->duration = 0.8f;
    fx->rateOverTime = 0.0f;
    fx->bursts = {engine::ParticleBurst{0.0f, 1}};
    fx->startLifetime = 0.8f;
    fx->startSpeed = 0.0f;
    fx->startSize = 2.0f;
    fx->sizeOverLifetimeStart = 1.0f;
    fx->sizeOverLifetimeEnd = 1.6f;
    fx->colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.0f};
    fx->sortingOrder = 20;
    // The delay equals the particle's lifetime, so the object goes once the puff has faded.
    // Lengthening startLifetime alone would cut the puff short.
    e.Destroy(o, 0.8);
    return o;
}

// Makes a full-screen colour layer whose ScreenFade runs between the two given values. It ignores
// pointers, so it cannot take clicks meant for the card's button, and it starts inactive so that
// the fade waits for its cue.
GameObject* Fade(engine::Engine& e, GameObject* canvas, const char* name, Color color, float from,
                 float to, float seconds) {
    GameObject* o = kit::Fill(e, canvas, name);
    auto* image = o->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    auto* fade = o->AddComponent<ScreenFade>();
    fade->from = from;
    fade->to = to;
    fade->seconds = seconds;
    o->SetActive(false);
    return o;
}

void Build(engine::Engine& e) {
    // Checked first so that a smoke template registered earlier is kept instead of being
    // registered a second time.
    if (!e.content().FindTemplate(kSmoke))
        e.content().RegisterTemplate(kSmoke, BuildSmoke);
    kit::EnsureAudioManager(e);
    const Enums::ZorlinName hero = ArcadeLadder::HumanCharacter();

    GameObject* camera = e.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera->AddComponent<engine::Camera>();
    GameObject* space = e.CreateObject("Space");
    auto* sky = space->AddComponent<engine::SpriteRenderer>(
        ResourcePaths::StagePath(Enums::Stage::INNER_SPACE));
    sky->size = kSpaceSize;
    // Sorting orders stack the world: space at -10, the fighter at 10, its ring at 11 and the
    // smoke puff at 20.
    sky->sortingOrder = -10;

    GameObject* fighter = e.CreateObject("WingleEnd");
    fighter->transform().localPosition = {0.0f, kFighterY, 0.0f};
    auto* sprite =
        fighter->AddComponent<engine::SpriteRenderer>(ResourcePaths::ZorlinPicturePath(hero));
    sprite->size = kFighterSize;
    sprite->sortingOrder = 10;
    // Without gravity the body stays where it is placed instead of falling out of view.
    fighter->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    // A child of the fighter, so it follows when the fighter moves.
    GameObject* torvan = e.CreateObject("SUPERTORVAN", fighter);
    auto* ring = torvan->AddComponent<engine::SpriteRenderer>("Fighter/SuperTorvan");
    ring->size = kTorvanSize;
    ring->sortingOrder = 11;
    torvan->SetActive(false);

    GameObject* hub = e.CreateObject("EndingController");
    hub->transform().localPosition = {0.0f, kFighterY, 0.0f};
    auto* ending = hub->AddComponent<EndingController>();
    ending->WingleEnd = fighter;

    GameObject* canvas = kit::ScreenCanvas(e);
    // White goes from 1 to 0, clearing a flash, while black goes from 0 to 1, covering the scene.
    ending->WhiteFade = Fade(e, canvas, "WhiteFade", Color::White(), 1.0f, 0.0f, 1.8f);
    ending->BlackFade =
        Fade(e, canvas, "BlackFade", Color{0.02f, 0.01f, 0.06f, 1.0f}, 0.0f, 1.0f, 1.2f);

    GameObject* pause = kit::Fill(e, canvas, "PausePanel");
    // The card: the title in its header band; the fighter with its stars on the left; the
    // reward and the way on to the credits on the right.
    GameObject* card =
        &kit::Panel(e, pause, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize, true)->gameObject();
    kit::Title(e, card, "Title", "LADDER CLEARED!", {0.5f, 1.0f}, {0.0f, -8.0f}, {1100.0f, 100.0f},
               72.0f);
    GameObject* portrait =
        kit::Portrait(e, card, "WinnerPortrait", {0.5f, 0.5f}, {kLeftColumn, 70.0f}, kPortrait, 0);
    // The controller receives the picture inside the portrait, not the portrait object around it.
    ending->WinnerPic = kit::PortraitPicture(portrait);
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the middle star under the portrait: x is -460, -330 and -200 for i
        // = 0, 1 and 2.
        const Vec2 at{kLeftColumn + kStarStep * static_cast<float>(i - 1), -205.0f};
        kit::Picture(e, card, "StarSlot", "UI/StarEmpty", {0.5f, 0.5f}, at, {kStar, kStar});
        // Each filled star lies exactly on its empty slot, and only the filled one goes to the
        // controller, so hiding it reveals the slot.
        ending->Stars[static_cast<size_t>(i)] =
            &kit::Picture(e, card, "Star", "UI/Star", {0.5f, 0.5f}, at, {kStar, kStar})
                 ->gameObject();
    }
    // Created without text; the controller holds the label so that the reward can be written
    // later.
    ending->YouGained =
        kit::Label(e, card, "YouGained", "", {0.5f, 0.5f}, {kRightColumn, 70.0f}, {620.0f, 320.0f},
                   42.0f, engine::TextAnchor::kMiddleCenter, Color::White(), true);
    engine::Button* credits =
        kit::LabelledButton(e, card, "CreditsButton", "Credits", {0.5f, 0.0f},
                            {kRightColumn, 60.0f}, kit::kButtonSize, kit::ButtonLook::kGold);
    Ref<EndingController> endingRef(ending);
    // The Ref is tested on each click, so a click without a live controller is ignored.
    credits->onClick.AddListener([endingRef] {
        if (endingRef)
            endingRef->GoToCredits();
    });
    // Hidden once its contents are complete; deactivating the parent hides the whole card with it.
    pause->SetActive(false);
    ending->PausePanel = pause;
}

}  // namespace

// Passes Build on as a function, so registering creates no objects. This has to run before the
// ending scene is requested by name.
void RegisterEndingScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Ending, Build);
}

}  // namespace game
