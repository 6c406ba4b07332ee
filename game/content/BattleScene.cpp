#include "game/content/BattleScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/ArenaContent.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/ScreenKit.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/Tags.h"
#include "game/fighters/LongPress.h"
#include "game/fighters/YourZorlin.h"
#include "game/frontend/HitFeel.h"
#include "game/frontend/StayUpright.h"
#include "game/match/GameController.h"
#include "game/match/References.h"
#include "game/match/SeatMarker.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// --- the fighters' scene data
constexpr float kFighterRadius = 0.47f;
// The character art shares one 300 px frame: a round body of radius 94 px (plus half its 6.5 px
// outline) centred 22 px below the frame's centre. Drawn at this size and lifted by this much,
// the body covers the collider exactly; larger, two fighters in contact overlap on screen.
constexpr float kArtFrame = 300.0f;
constexpr float kArtBodyRadius = 97.25f;
constexpr float kArtBodyDrop = 22.0f;
constexpr float kFighterPictureSize = kFighterRadius * kArtFrame / kArtBodyRadius;
constexpr float kFighterPictureLift = kArtBodyDrop / kArtFrame * kFighterPictureSize;
constexpr float kFighterBounce = 0.6f;  // a dash at the speed cap can still smash
constexpr float kFighterStartX = 3.0f;  // each side of the camera centre
constexpr float kFighterStartY = 1.0f;
constexpr int kFighterOrder = 10;
// The seat's ring hugs the body; its tag and the invincibility shield float upright above it.
constexpr float kSeatRingSize = 1.2f;
constexpr float kSeatMarkerScale = 0.45f;  // of the tag's 1.2 u picture
constexpr Vec2 kSeatMarkerLift{0.0f, 0.86f};
constexpr Vec2 kShieldLift{0.52f, 0.9f};
constexpr Vec2 kShieldSize{0.4f, 0.44f};
constexpr Color kSeatOneColor{0.45f, 0.75f, 1.0f, 1.0f};
constexpr Color kSeatTwoColor{1.0f, 0.5f, 0.45f, 1.0f};

// --- the screen layout, in canvas units (1920 x 1080)
constexpr float kButtonSize = 220.0f;
constexpr float kEdge = 30.0f;
constexpr float kPortraitSize = 170.0f;
constexpr Vec2 kBarSize{400.0f, 10.0f};
constexpr Color kTextOutline{0.09f, 0.06f, 0.16f, 1.0f};
constexpr Color kMessageBacking{0.07f, 0.04f, 0.14f, 0.62f};
constexpr Color kHudBacking{0.07f, 0.04f, 0.14f, 0.72f};
// Texts below the HUD, which ends 261 units from the top; the middle button layouts start at 327.
constexpr float kBelowHud = 266.0f;
constexpr Vec2 kSmashBox{440.0f, 60.0f};
constexpr Vec2 kFinisherBox{560.0f, 120.0f};
// The message: a main line (up to two lines of large type) and, hanging below it, a subtitle;
// narrow enough to clear the buttons at the screen's sides.
constexpr float kMainTextTop = 396.0f;
constexpr Vec2 kMainTextBox{1400.0f, 230.0f};
constexpr Vec2 kSubTextBox{1400.0f, 84.0f};
constexpr float kSubTextGap = 16.0f;

// Every match text is outlined and shadowed, so it reads over any sky.
engine::Text* AddText(GameObject* o, float size, engine::TextAnchor alignment, Color color) {
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->color = color;
    text->bold = true;
    text->shadowColor = Color{0.0f, 0.0f, 0.0f, 0.75f};
    text->outlineColor = kTextOutline;
    text->outlineWidth = std::max(3.0f, size * 0.07f);
    return text;
}

// A HUD text on a soft dark panel, readable over the palest sky.
engine::Text* Backed(engine::Text* text) {
    text->backingColor = kHudBacking;
    text->backingPadding = 20.0f;
    return text;
}

// A message line: shrinks to fit its box before it wraps, on a soft dark panel.
engine::Text* AddMessageText(GameObject* o, float size, float smallest,
                             engine::TextAnchor alignment, Color color) {
    engine::Text* text = AddText(o, size, alignment, color);
    text->minFontSize = smallest;
    text->backingColor = kMessageBacking;
    return text;
}

engine::Image* AddImage(GameObject* o, const char* picture, bool catchesPointers) {
    auto* image = o->AddComponent<engine::Image>(picture);
    image->raycastTarget = catchesPointers;
    return image;
}

// --- fighters

// An upright child above the fighter: it never turns with the body.
GameObject* UprightChild(engine::Engine& e, GameObject* fighter, const char* name, Vec2 lift) {
    GameObject* o = e.CreateObject(name, fighter);
    o->transform().localPosition = {lift.x, lift.y, 0.0f};
    o->AddComponent<StayUpright>()->offset = lift;
    return o;
}

YourZorlin* BuildFighter(engine::Engine& e, const char* name, float x, int seat, Color seatColor) {
    GameObject* o = e.CreateObject(name);
    o->tag = Tags::Player;
    o->transform().localPosition = {x, kFighterStartY, 0.0f};

    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->size = {kFighterPictureSize, kFighterPictureSize};
    sprite->offset = {0.0f, kFighterPictureLift};
    sprite->sortingOrder = kFighterOrder;
    o->AddComponent<engine::Animator>();
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(static_cast<float>(YourZorlin::gravity));
    auto* collider = o->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kFighterRadius);
    collider->SetBounciness(kFighterBounce);
    collider->SetFriction(0.0f);
    auto* fighter = o->AddComponent<YourZorlin>();

    GameObject* trailHolder = e.CreateObject("Trail", o);
    auto* trail = trailHolder->AddComponent<engine::TrailRenderer>();
    trail->emitting = false;
    trail->startWidth = 0.6f;
    trail->startColor = seatColor;
    trail->endColor = Color{seatColor.r, seatColor.g, seatColor.b, 0.0f};
    trail->sortingOrder = kFighterOrder - 2;
    trail->additive = true;

    GameObject* aura = e.CreateObject("AURA", o);
    auto* auraSprite = aura->AddComponent<engine::SpriteRenderer>("Fighter/Aura");
    auraSprite->color = Color{seatColor.r, seatColor.g, seatColor.b, 0.7f};
    auraSprite->sortingOrder = kFighterOrder - 1;
    fighter->Aura = aura;

    GameObject* ring = e.CreateObject("SeatRing", o);
    auto* ringSprite = ring->AddComponent<engine::SpriteRenderer>("Fighter/SeatRing");
    ringSprite->size = {kSeatRingSize, kSeatRingSize};
    ringSprite->color = seatColor;
    ringSprite->sortingOrder = kFighterOrder - 1;

    GameObject* marker = UprightChild(e, o, "SeatMarker", kSeatMarkerLift);
    marker->transform().localScale = {kSeatMarkerScale, kSeatMarkerScale};
    marker->AddComponent<engine::SpriteRenderer>(std::string(SeatMarker::PictureFor(seat, true)))
        ->sortingOrder = kFighterOrder + 2;
    auto* tag = marker->AddComponent<SeatMarker>();
    tag->seat = seat;
    tag->fighter = fighter;

    GameObject* magic = e.CreateObject("MAGIC_LOOP", o);
    magic->AddComponent<engine::SpriteRenderer>("Fighter/MagicLoop")->sortingOrder =
        kFighterOrder - 1;
    magic->SetActive(false);  // shown by the skills that use it

    GameObject* torvan = e.CreateObject("SUPERTORVAN", o);
    torvan->AddComponent<engine::SpriteRenderer>("Fighter/SuperTorvan")->sortingOrder =
        kFighterOrder + 1;
    torvan->SetActive(false);

    GameObject* you = UprightChild(e, o, "YouIndicator", kShieldLift);
    auto* shield = you->AddComponent<engine::SpriteRenderer>("Fighter/YouIndicator");
    shield->size = kShieldSize;
    shield->sortingOrder = kFighterOrder + 3;
    fighter->YouIndicator = you;
    return fighter;
}

// --- the seats' buttons

// One press-and-hold button: a press brakes, holding hops, letting go clears the held timers.
GameObject* SeatButton(engine::Engine& e, GameObject* panel, const char* name, Vec2 anchor,
                       Vec2 position, bool left, Ref<GameController> gc, int seat) {
    GameObject* o = kit::Box(e, panel, name, anchor, position, {kButtonSize, kButtonSize});
    AddImage(o, left ? "UI/ButtonLeft" : "UI/ButtonRight", true);
    // The seats steer with their own keys; the menu focus leaves the match's buttons alone.
    o->AddComponent<engine::Button>()->navigable = false;
    auto* press = o->AddComponent<LongPress>();
    press->onClick.AddListener([gc, seat] {
        if (gc)
            seat == 1 ? gc->OneBreak() : gc->TwoBreak();
    });
    press->onLongClick.AddListener([gc, seat, left] {
        if (!gc)
            return;
        if (seat == 1)
            left ? gc->OneLeftBtn() : gc->OneRightBtn();
        else
            left ? gc->TwoLeftBtn() : gc->TwoRightBtn();
    });
    press->onRelease.AddListener([gc, seat] {
        if (gc)
            seat == 1 ? gc->OneRelease() : gc->TwoRelease();
    });
    return o;
}

// Corner layout: both of a seat's buttons in its bottom corner, for two players on one screen.
GameObject* CornerPanel(engine::Engine& e, GameObject* canvas, const char* name, int seat,
                        Ref<GameController> gc) {
    GameObject* panel = kit::Fill(e, canvas, name);
    const float side = seat == 1 ? 0.0f : 1.0f;
    const float dir = seat == 1 ? 1.0f : -1.0f;
    const float near = kEdge;
    const float far = kEdge + kButtonSize + 40.0f;
    // Seat one: left then right from its corner; seat two mirrored.
    SeatButton(e, panel, "Left", {side, 0.0f}, {dir * (seat == 1 ? near : far), kEdge}, true, gc,
               seat);
    SeatButton(e, panel, "Right", {side, 0.0f}, {dir * (seat == 1 ? far : near), kEdge}, false, gc,
               seat);
    return panel;
}

// Middle layout: a seat's left and right buttons at the left and right edges of the screen, for
// one player holding the device with both hands.
GameObject* MiddlePanel(engine::Engine& e, GameObject* canvas, const char* name, int seat,
                        Ref<GameController> gc) {
    GameObject* panel = kit::Fill(e, canvas, name);
    const float height = seat == 1 ? 0.3f : 0.62f;
    SeatButton(e, panel, "Left", {0.0f, height}, {kEdge, 0.0f}, true, gc, seat);
    SeatButton(e, panel, "Right", {1.0f, height}, {-kEdge, 0.0f}, false, gc, seat);
    return panel;
}

// --- the heads-up display of one seat, along its top corner

struct SeatHud {
    engine::Image* portrait;
    engine::Slider* bar;
    engine::Text* gauge;
    engine::Text* kills;
};

// The seat's tag on a HUD piece, at `anchor` of it.
void HudSeatTag(engine::Engine& e, GameObject* parent, int seat, YourZorlin* fighter, Vec2 anchor,
                Vec2 position, float height) {
    GameObject* o = kit::Box(e, parent, "SeatTag", anchor, position, {height * 1.2f, height});
    AddImage(o, SeatMarker::PictureFor(seat, true).data(), false)->preserveAspect = true;
    auto* tag = o->AddComponent<SeatMarker>();
    tag->seat = seat;
    tag->fighter = fighter;
}

SeatHud BuildSeatHud(engine::Engine& e, GameObject* canvas, int seat, YourZorlin* fighter,
                     Ref<GameController> gc) {
    const bool one = seat == 1;
    const float side = one ? 0.0f : 1.0f;
    const float dir = one ? 1.0f : -1.0f;
    const Vec2 corner{side, 1.0f};
    SeatHud hud{};

    GameObject* back = kit::Box(e, canvas, one ? "PortraitBack1" : "PortraitBack2", corner,
                                {dir * kEdge, -kEdge}, {kPortraitSize, kPortraitSize});
    AddImage(back, one ? "UI/PortraitBackP1" : "UI/PortraitBackP2", false);
    GameObject* pic = kit::Box(e, back, one ? "ProfilePic1" : "ProfilePic2", {0.5f, 0.5f}, {},
                               {kPortraitSize, kPortraitSize});
    hud.portrait = AddImage(pic, "", true);
    hud.portrait->preserveAspect = true;
    auto* special = pic->AddComponent<engine::Button>();
    special->interactable = false;
    special->navigable = false;
    // Not ready is the usual state: the portrait stays bright, only a little dimmed.
    special->colors.disabledColor = Color{0.8f, 0.8f, 0.8f, 1.0f};
    special->onClick.AddListener([gc, one] {
        if (gc)
            one ? gc->UseSpecial1() : gc->UseSpecial2();
    });
    GameObject* frame = kit::Box(e, back, "Frame", {0.5f, 0.5f}, {},
                                 {kPortraitSize + 34.0f, kPortraitSize + 34.0f});
    AddImage(frame, one ? "UI/PortraitFrameP1" : "UI/PortraitFrameP2", false);
    HudSeatTag(e, back, seat, fighter, {1.0f - side, 0.0f}, {dir * -8.0f, 8.0f}, 70.0f);

    const float inner = kEdge + kPortraitSize + 30.0f;
    GameObject* barFrame = kit::Box(e, canvas, one ? "HPFrame1" : "HPFrame2", corner,
                                    {dir * inner, -kEdge - 20.0f}, {440.0f, 44.0f});
    AddImage(barFrame, "UI/HealthBarFrame", false);
    GameObject* barObject =
        kit::Box(e, barFrame, one ? "HPBar1" : "HPBar2", {0.5f, 0.5f}, {}, kBarSize);
    AddImage(barObject, "UI/HealthBarBack", false);
    // Behind the fill: the red trail. The health code sets its width and anchored x so that its
    // left end stays at the bar's left end while it shrinks towards the fill.
    GameObject* red =
        kit::Box(e, barObject, "Red", {1.0f, 0.5f}, {-kBarSize.x * 0.5f, 0.0f}, kBarSize);
    red->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    AddImage(red, "UI/HealthBarRed", false);
    GameObject* fillArea = kit::Fill(e, barObject, "Fill Area");
    GameObject* fill = kit::Fill(e, fillArea, "Fill");
    AddImage(fill, "UI/HealthBarFill", false);
    hud.bar = barObject->AddComponent<engine::Slider>();
    hud.bar->interactable = false;
    hud.bar->SetValueWithoutNotify(1.0f);
    HudSeatTag(e, barFrame, seat, fighter, {1.0f - side, 0.5f}, {dir * 40.0f, 0.0f}, 52.0f);

    GameObject* gaugeFrame = kit::Box(e, canvas, one ? "Gauge1" : "Gauge2", corner,
                                      {dir * inner, -kEdge - 80.0f}, {280.0f, 80.0f});
    AddImage(gaugeFrame, "UI/SpecialGaugeFrame", false);
    GameObject* gaugeText = kit::Box(e, gaugeFrame, one ? "SpecialCounter1" : "SpecialCounter2",
                                     {1.0f, 0.5f}, {-10.0f, 0.0f}, {190.0f, 70.0f});
    hud.gauge = AddText(gaugeText, 40.0f, engine::TextAnchor::kMiddleCenter,
                        Color{1.0f, 0.95f, 0.6f, 1.0f});
    hud.gauge->entry = engine::TextEntry::kNone;

    GameObject* kills = kit::Box(e, canvas, one ? "LeftKillsText" : "RightKillsText", corner,
                                 {dir * inner, -kEdge - 175.0f}, {520.0f, 56.0f});
    hud.kills = Backed(AddText(
        kills, 40.0f, one ? engine::TextAnchor::kMiddleLeft : engine::TextAnchor::kMiddleRight,
        Color::White()));
    hud.kills->entry = engine::TextEntry::kNone;
    return hud;
}

void BuildBattle(engine::Engine& e) {
    kit::EnsureAudioManager(e);

    // The controller comes first: starts run in creation order, and its set-up reads the match's
    // mode before the spawner's first cycles draw their intervals by it.
    GameObject* hub = e.CreateObject("GameController");
    auto* gc = hub->AddComponent<GameController>();
    hub->AddComponent<References>()->m_GameController = gc;
    const Ref<GameController> gcRef(gc);

    BuildArena(e);

    YourZorlin* one = BuildFighter(e, "Wingle1", -kFighterStartX, 1, kSeatOneColor);
    YourZorlin* two = BuildFighter(e, "Wingle2", kFighterStartX, 2, kSeatTwoColor);
    one->otherZorlin = two;
    two->otherZorlin = one;
    gc->WingleOne = one;
    gc->WingleTwo = two;

    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();

    // Back to front: tints, the heads-up display, the messages, the buttons.
    GameObject* danger = kit::Fill(e, canvas, "DangerPanel");
    AddImage(danger, "UI/DangerTint", false)->color = Color{1.0f, 0.0f, 0.0f, 0.0f};
    gc->dangerPanel = danger;
    // The flash of a heavy blow, under the HUD so the read-outs stay steady.
    GameObject* flash = kit::Fill(e, canvas, "HitFlash");
    engine::Image* flashImage = AddImage(flash, "", false);
    flashImage->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    if (engine::Camera* camera = engine::Camera::main()) {
        auto* feel = camera->gameObject().AddComponent<HitFeel>();
        feel->flash = flashImage;
    }
    GameObject* speed = kit::Fill(e, canvas, "SpeedLine");
    AddImage(speed, "UI/SpeedLines", false)->color = Color{1.0f, 1.0f, 1.0f, 0.6f};
    speed->SetActive(false);
    gc->SpeedLine = speed;

    const SeatHud hud1 = BuildSeatHud(e, canvas, 1, one, gcRef);
    const SeatHud hud2 = BuildSeatHud(e, canvas, 2, two, gcRef);
    gc->ProfilePic1 = hud1.portrait;
    gc->ProfilePic2 = hud2.portrait;
    one->HPBar = hud1.bar;
    two->HPBar = hud2.bar;
    gc->SpecialCounter1 = hud1.gauge;
    gc->SpecialCounter2 = hud2.gauge;
    gc->LeftKillsText = hud1.kills;
    gc->RightKillsText = hud2.kills;

    // Below the HUD, top to bottom and clear of every button layout: each seat's combo under its
    // kill count, the finish notice between them, then the message and its subtitle.
    const float inner = kEdge + kPortraitSize + 30.0f;
    GameObject* smash1 =
        kit::Box(e, canvas, "SmashText1", {0.0f, 1.0f}, {inner, -kBelowHud}, kSmashBox);
    gc->SmashText1 = Backed(AddText(smash1, 56.0f, engine::TextAnchor::kMiddleLeft, kSeatOneColor));
    gc->SmashText1->minFontSize = 36.0f;
    smash1->SetActive(false);
    GameObject* smash2 =
        kit::Box(e, canvas, "SmashText2", {1.0f, 1.0f}, {-inner, -kBelowHud}, kSmashBox);
    gc->SmashText2 =
        Backed(AddText(smash2, 56.0f, engine::TextAnchor::kMiddleRight, kSeatTwoColor));
    gc->SmashText2->minFontSize = 36.0f;
    smash2->SetActive(false);

    GameObject* finisher =
        kit::Box(e, canvas, "FinisherIDText", {0.5f, 1.0f}, {0.0f, -kBelowHud}, kFinisherBox);
    gc->FinisherIDText = Backed(
        AddText(finisher, 50.0f, engine::TextAnchor::kUpperCenter, Color{1.0f, 0.85f, 0.3f, 1.0f}));
    gc->FinisherIDText->minFontSize = 30.0f;
    finisher->SetActive(false);

    // The sub line is a child of the main line, so the two come and go together. The main text
    // sits at the bottom of its box and the subtitle hangs below it: they never overlap.
    GameObject* main =
        kit::Box(e, canvas, "MainText", {0.5f, 1.0f}, {0.0f, -kMainTextTop}, kMainTextBox);
    gc->MainText =
        AddMessageText(main, 110.0f, 60.0f, engine::TextAnchor::kLowerCenter, Color::White());
    GameObject* sub = kit::Box(e, main, "SubText", {0.5f, 0.0f}, {0.0f, -kSubTextGap}, kSubTextBox);
    sub->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};
    gc->SubText = AddMessageText(sub, 54.0f, 34.0f, engine::TextAnchor::kUpperCenter,
                                 Color{1.0f, 0.9f, 0.55f, 1.0f});
    main->SetActive(false);

    GameObject* p11 = CornerPanel(e, canvas, "Buttons1Panel1", 1, gcRef);
    GameObject* p12 = MiddlePanel(e, canvas, "Buttons1Panel2", 1, gcRef);
    GameObject* p21 = CornerPanel(e, canvas, "Buttons2Panel1", 2, gcRef);
    GameObject* p22 = MiddlePanel(e, canvas, "Buttons2Panel2", 2, gcRef);
    gc->Buttons1Panel1 = p11;
    gc->Buttons1Panel2 = p12;
    gc->Buttons2Panel1 = p21;
    gc->Buttons2Panel2 = p22;
    // As placed: each seat starts with its middle panel's buttons.
    one->Controls = p12;
    two->Controls = p22;
    one->GetControlButtons();
    two->GetControlButtons();

    GameObject* end = kit::Fill(e, canvas, "GameEnd");
    AddImage(end, "", false)->color = Color{0.0f, 0.0f, 0.0f, 0.25f};
    end->SetActive(false);
    gc->GameEnd = end;

    BuildPauseMenu(e, canvas);
}

// --- the weather over two stages, made children of the camera so it stays in view

// Rain over the town: slanted drops falling down-left across the whole view.
GameObject* BuildRain(engine::Engine& e) {
    GameObject* o = e.CreateObject("ULAN");
    o->transform().localPosition = {1.5f, 5.6f, -1.0f};
    auto* rain = o->AddComponent<engine::ParticleSystem>();
    rain->picture = "Particles/ULAN/0";
    rain->looping = true;
    rain->rateOverTime = 70.0f;
    rain->shape = engine::ParticleSystem::Shape::kEdge;
    rain->radius = 10.5f;
    rain->directionAngle = 168.0f;  // down, leaning left: (-3, -14) units per second
    rain->spread = 3.0f;
    rain->startSpeed = engine::FloatRange(13.0f, 15.0f);
    rain->startLifetime = 0.85f;
    rain->startSize = engine::FloatRange(0.25f, 0.4f);
    rain->startRotation = 12.0f;
    rain->colorOverLifetimeStart = Color{1.0f, 1.0f, 1.0f, 0.7f};
    rain->colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.5f};
    rain->sortingOrder = 30;
    return o;
}

// Bubbles under the sea: rising slowly from below the view.
GameObject* BuildBubbles(engine::Engine& e) {
    GameObject* o = e.CreateObject("BUBBLES");
    o->transform().localPosition = {0.0f, -5.4f, -1.0f};
    auto* bubbles = o->AddComponent<engine::ParticleSystem>();
    bubbles->picture = "Particles/BUBBLES/0";
    bubbles->looping = true;
    bubbles->rateOverTime = 6.0f;
    bubbles->shape = engine::ParticleSystem::Shape::kEdge;
    bubbles->radius = 9.5f;
    bubbles->directionAngle = 0.0f;
    bubbles->spread = 14.0f;
    bubbles->startSpeed = engine::FloatRange(0.6f, 1.2f);
    bubbles->startLifetime = 12.0f;
    bubbles->startSize = engine::FloatRange(0.15f, 0.4f);
    bubbles->colorOverLifetimeStart = Color{1.0f, 1.0f, 1.0f, 0.8f};
    bubbles->colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.3f};
    bubbles->sortingOrder = 30;
    return o;
}

}  // namespace

void BuildMatchScene(engine::Engine& engine) {
    BuildBattle(engine);
}

void RegisterBattleScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Battle, BuildBattle);
    engine.content().RegisterTemplate(ResourcePaths::Ulan, BuildRain);
    engine.content().RegisterTemplate(ResourcePaths::Bubbles, BuildBubbles);
}

}  // namespace game
