/*
 * Builds a self-running display scene and registers it under the name "Showcase". The builder
 * registers the pose animations, lays out the camera, stage layers and fighters, then the canvas
 * with its texts, health bar, button and panel. Last it creates a driver component and gives it
 * references to the parts that move. From then on the driver works from engine time in each
 * update, and a button press reaches it through the click listener.
 */
#include "game/content/ShowcaseScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationSet.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteGlow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateParts.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The set is registered and looked up by this one name, so both uses must share the constant.
constexpr char kAnimationSet[] = "Showcase/ZEPHX";

// Keeps the scene moving: a fighter loops with its trail, poses change, the bar drains and
// refills with its red trail behind, the counter counts presses.
class ShowcaseDriver final : public engine::Behaviour {
  public:
    // Each part is held by Ref and tested before use, so losing one stops only its own share of
    // the motion.
    engine::Ref<GameObject> flyer;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::RectTransform> red;
    engine::Ref<engine::Text> counter;
    int presses = 0;

    // Only a count of exactly one takes the singular: "Pressed 1 time", then "Pressed 2 times".
    void Pressed() {
        ++presses;
        if (counter)
            counter->text =
                "Pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times");
    }

  protected:
    void Update() override {
        const float t = static_cast<float>(engine::Time::time());
        // The height swings at twice the rate of the sideways motion (2.6 against 1.3), which
        // draws a figure of eight. It spans x from -3.5 to 3.5 and y from -0.8 to 3.2, one round
        // in about 4.8 s.
        if (flyer)
            flyer->transform().SetPosition(
                Vec3{3.5f * std::cos(t * 1.3f), 1.2f + 2.0f * std::sin(t * 2.6f), 0.0f});
        // True only in the frame that crosses a whole second. At t = 3.01 with a step of 0.02 the
        // previous time was 2.99, so the floors 3 and 2 differ. A frame that skips several seconds
        // still fires once.
        if (animator &&
            std::floor(t) != std::floor(t - static_cast<float>(engine::Time::deltaTime()))) {
            // The whole second picks the pose in turn: second 3 gives SPECIAL and second 4 starts
            // again at JUMP. The names must match the triggers set up in
            // RegisterShowcaseAnimations.
            static const char* kTriggers[] = {"JUMP", "FALL", "OUCH", "SPECIAL"};
            animator->SetTrigger(kTriggers[static_cast<int>(t) % 4]);
        }
        if (bar) {
            // Swings between 0 and 200, the slider's range, in about 9 s, starting full at t = 0.
            const float hp = 100.0f + 100.0f * std::cos(t * 0.7f);
            bar->SetValue(hp);
            // On a refill the red value follows at once. On a drain it drops by 0.2 per update, so
            // it lags behind and shows what was just lost.
            redValue_ = hp >= redValue_ ? hp : redValue_ - 0.2f;
            if (red) {
                // The red strip is anchored at its centre, so a change of width alone would shrink
                // it from both ends. Moving it as well pins the left edge at -200: at 100 the
                // width is 200 and the centre -100, which covers -200 to 0.
                red->sizeDelta = {redValue_ / 200.0f * 400.0f, 10.0f};
                red->SetAnchoredPosition({redValue_ / 200.0f * 400.0f * 0.5f - 200.0f, 0.0f});
            }
        }
    }

  private:
    // Starts full, like the slider, so that no trail shows before the first drain.
    float redValue_ = 200.0f;
};

GameObject* Sprite(engine::Engine& e, const char* name, const char* picture, Vec3 at, Vec2 size,
                   int order) {
    GameObject* o = parts::Sprite(e, name, picture, size, order);
    o->transform().localPosition = at;
    return o;
}

engine::RectTransform* Ui(engine::Engine& e, const char* name, GameObject* parent, Vec2 anchor,
                          Vec2 position, Vec2 size) {
    GameObject* o = e.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->Place(anchor, position, size);
    return rt;
}

// Gives every text the same bold, centred, shadowed look. Callers that want something else change
// it through the returned pointer.
engine::Text* Label(engine::Engine& e, const char* name, GameObject* parent, Vec2 anchor,
                    Vec2 position, Vec2 size, std::string text, float fontSize) {
    auto* rt = Ui(e, name, parent, anchor, position, size);
    auto* label = rt->gameObject().AddComponent<engine::Text>(std::move(text));
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::kMiddleCenter;
    label->bold = true;
    label->shadowColor = {0.1f, 0.05f, 0.2f, 0.6f};
    return label;
}

// Each pose is a one-picture clip whose state and trigger share its name, so setting the trigger
// "JUMP" leads to the state "JUMP". Idle is the default state and has no frames of its own.
void RegisterShowcaseAnimations() {
    engine::AnimationSet set;
    set.defaultState = "Idle";
    set.states["Idle"] = {};
    for (const char* pose : {"JUMP", "FALL", "OUCH", "SPECIAL"}) {
        engine::AnimationClip clip;
        clip.frames = {std::string("Zorlins/ZEPHX/") + pose};
        set.states[pose] = clip;
        set.triggers[pose] = pose;
    }
    engine::AnimationSets::Register(kAnimationSet, std::move(set));
}

void BuildShowcase(engine::Engine& e) {
    RegisterShowcaseAnimations();

    GameObject* cameraObject = e.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0.0f, 0.0f, -10.0f};
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.55f, 0.8f, 1.0f, 1.0f};

    // Stage layers, farthest first; each is two screens wide.
    Sprite(e, "Far", "Stages/LUSH_FOREST/far", {0.0f, 0.0f, 30.0f}, {35.56f, 10.0f}, -30);
    // Depth and sorting order change together: the layer at z = 20 sorts at -20, between far and
    // near. All three stay below the fighters, which sort at 0 and 1.
    Sprite(e, "Mid", "Stages/LUSH_FOREST/mid", {0.0f, 0.0f, 20.0f}, {35.56f, 10.0f}, -20);
    Sprite(e, "Near", "Stages/LUSH_FOREST/near", {0.0f, 0.0f, 10.0f}, {35.56f, 10.0f}, -10);

    GameObject* zeph = Sprite(e, "ZEPH", "Zorlins/ZEPH", {-5.0f, -1.5f, 0.0f}, {1.5f, 1.5f}, 0);
    zeph->transform().localScale = {1.6f, 1.6f};
    zeph->AddComponent<engine::SpriteGlow>(Color{1.0f, 0.85f, 0.2f, 1.0f});
    auto* animator = zeph->AddComponent<engine::Animator>();
    animator->SetAnimationSet(kAnimationSet);

    GameObject* kat = Sprite(e, "KAT", "Zorlins/KAT", {5.0f, -1.5f, 0.0f}, {1.5f, 1.5f}, 0);
    kat->transform().localScale = {1.6f, 1.6f};
    kat->GetComponent<engine::SpriteRenderer>()->flipX = true;

    GameObject* flyer = Sprite(e, "GORMO", "Zorlins/GORMO", {0.0f, 1.0f, 0.0f}, {1.5f, 1.5f}, 1);
    // As a child of the flyer the trail moves with it. Its sorting order of 0 puts it beneath the
    // flyer's 1, and the end colour's zero alpha makes the tail fade out.
    GameObject* trailObject = e.CreateObject("Trail", flyer);
    auto* trail = trailObject->AddComponent<engine::TrailRenderer>();
    trail->startColor = {1.0f, 0.6f, 0.9f, 0.8f};
    trail->endColor = {0.6f, 0.7f, 1.0f, 0.0f};
    trail->startWidth = 0.6f;
    trail->time = 0.5f;
    trail->sortingOrder = 0;

    GameObject* sparks = e.CreateObject("Sparks");
    sparks->transform().localPosition = {0.0f, -3.2f, 0.0f};
    auto* ps = sparks->AddComponent<engine::ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = 40.0f;
    ps->startSpeed = {2.0f, 4.5f};
    ps->startSize = {0.15f, 0.4f};
    ps->startLifetime = {0.6f, 1.2f};
    ps->spread = 70.0f;
    ps->gravityModifier = 0.4f;
    ps->startColor = {1.0f, 0.9f, 0.4f, 1.0f};
    ps->startColor2 = {1.0f, 0.5f, 0.8f, 1.0f};
    ps->additive = true;
    ps->sortingOrder = 2;
    ps->Simulate(1.0f);  // already going when the scene is first seen

    // --- UI
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();

    auto* danger = Ui(e, "DangerPanel", canvas, {0.5f, 0.5f}, {}, {1920.0f, 1080.0f});
    danger->Stretch();
    auto* dangerImage = danger->gameObject().AddComponent<engine::Image>("UI/DangerTint");
    dangerImage->color = {1.0f, 0.0f, 0.0f, 0.18f};
    // The tint covers the whole canvas, so it must not take part in hit testing or it could catch
    // presses meant for the button.
    dangerImage->raycastTarget = false;

    auto* logo = Ui(e, "Logo", canvas, {0.5f, 1.0f}, {0.0f, -20.0f}, {700.0f, 350.0f});
    auto* logoImage = logo->gameObject().AddComponent<engine::Image>("UI/Logo");
    logoImage->preserveAspect = true;
    logoImage->raycastTarget = false;

    // Both kill counts are offset inward from their corners, 40 to the right here and 40 to the
    // left for the other, and each aligns its text to its own side.
    Label(e, "LeftKillsText", canvas, {0.0f, 1.0f}, {40.0f, -30.0f}, {400.0f, 90.0f}, "Kills 2",
          64.0f)
        ->alignment = engine::TextAnchor::kUpperLeft;
    Label(e, "RightKillsText", canvas, {1.0f, 1.0f}, {-40.0f, -30.0f}, {400.0f, 90.0f}, "Kills 1",
          64.0f)
        ->alignment = engine::TextAnchor::kUpperRight;
    Label(e, "MainText", canvas, {0.5f, 0.5f}, {0.0f, 40.0f}, {1400.0f, 200.0f},
          "WHO WILL SURVIVE?!\r\nFIGHT FOR YOUR LIFE!", 72.0f)
        ->color = {1.0f, 0.95f, 0.5f, 1.0f};

    // A health bar: 400 x 10 inside its frame, fill and red trail as the match uses them.
    auto* frame = Ui(e, "HPFrame", canvas, {0.0f, 1.0f}, {40.0f, -140.0f}, {440.0f, 44.0f});
    frame->gameObject().AddComponent<engine::Image>("UI/HealthBarFrame");
    auto* barRect = Ui(e, "HPBar", &frame->gameObject(), {0.5f, 0.5f}, {}, {400.0f, 10.0f});
    barRect->gameObject().AddComponent<engine::Image>("UI/HealthBarBack");
    // The driver resizes and shifts this strip in the bar's 400 by 10 space. It relies on the
    // centre anchor given here.
    auto* redRect = Ui(e, "Red", &barRect->gameObject(), {0.5f, 0.5f}, {}, {400.0f, 10.0f});
    redRect->gameObject().AddComponent<engine::Image>("UI/HealthBarRed");
    auto* fillArea = Ui(e, "Fill Area", &barRect->gameObject(), {0.5f, 0.5f}, {}, {400.0f, 10.0f});
    fillArea->Stretch();
    auto* fill = Ui(e, "Fill", &fillArea->gameObject(), {0.0f, 0.0f}, {}, {0.0f, 0.0f});
    fill->Stretch();
    fill->gameObject().AddComponent<engine::Image>("UI/HealthBarFill");
    auto* slider = barRect->gameObject().AddComponent<engine::Slider>();
    // The bar only displays: its value comes from the driver, not from dragging.
    slider->interactable = false;
    // The driver's health swing and the division by 200 in its trail both assume this range, so
    // all three change together.
    slider->SetRange(0.0f, 200.0f);
    slider->SetValue(200.0f);

    auto* buttonRect = Ui(e, "Button", canvas, {0.5f, 0.0f}, {0.0f, 60.0f}, {440.0f, 130.0f});
    buttonRect->gameObject().AddComponent<engine::Image>("UI/Button");
    auto* button = buttonRect->gameObject().AddComponent<engine::Button>();
    Label(e, "Text", &buttonRect->gameObject(), {0.5f, 0.5f}, {0.0f, 6.0f}, {400.0f, 110.0f},
          "PRESS ME", 48.0f);
    auto* counter = Label(e, "Counter", canvas, {0.5f, 0.0f}, {0.0f, 210.0f}, {800.0f, 70.0f},
                          "Not pressed yet", 40.0f);
    counter->entry = engine::TextEntry::kNone;

    auto* panel = Ui(e, "Panel", canvas, {1.0f, 0.0f}, {-40.0f, 40.0f}, {420.0f, 300.0f});
    auto* panelImage = panel->gameObject().AddComponent<engine::Image>("UI/Panel");
    // Sliced drawing keeps the borders at their own size and stretches only the middle, so the
    // frame is not distorted at this panel's size.
    panelImage->type = engine::Image::Type::kSliced;
    panelImage->sliceBorder = {60.0f, 60.0f, 110.0f, 60.0f};
    auto* info =
        Label(e, "Info", &panel->gameObject(), {0.5f, 0.5f}, {0.0f, -30.0f}, {360.0f, 200.0f},
              "Sliced panel with wrapped text that breaks at the width of its box.", 30.0f);
    info->color = {0.25f, 0.15f, 0.1f, 1.0f};
    info->shadowColor = {};
    info->bold = false;

    // The driver comes last because it needs pointers to parts built above.
    GameObject* driverObject = e.CreateObject("Showcase");
    auto* driver = driverObject->AddComponent<ShowcaseDriver>();
    driver->flyer = flyer;
    driver->animator = animator;
    driver->bar = slider;
    driver->red = redRect;
    driver->counter = counter;
    engine::Ref<ShowcaseDriver> driverRef(driver);
    // The listener holds a Ref, so a press after the driver is gone does nothing.
    button->onClick.AddListener([driverRef] {
        if (driverRef)
            driverRef->Pressed();
    });
}

}  // namespace

void RegisterShowcaseScene(engine::Engine& engine) {
    // Only the builder is stored here. Nothing is created until the scene is built.
    engine.content().RegisterScene("Showcase", BuildShowcase);
}

}  // namespace game
