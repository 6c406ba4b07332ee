#include "game/content/ProfilesScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/ProgressScreenParts.h"
#include "game/core/SceneNames.h"
#include "game/progress/ProfileController.h"
#include "game/progress/StatsPanel.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::TextAnchor;
using engine::Vec2;
using namespace screenparts;

// The view on the right; the character list takes the left.
constexpr Vec2 kViewSize{1120.0f, 850.0f};
constexpr Vec2 kViewPosition{-40.0f, 40.0f};  // from the bottom-right corner
constexpr float kRowHeight = 78.0f;
constexpr Vec2 kStarSize{110.0f, 110.0f};
constexpr Vec2 kPortraitSize{330.0f, 330.0f};
constexpr Color kSoft{0.85f, 0.82f, 1.0f, 1.0f};

GameObject* View(engine::Engine& e, GameObject* canvas, const char* name) {
    GameObject* view = Box(e, canvas, name, {1.0f, 0.0f}, kViewPosition, kViewSize);
    Card(view, "UI/PanelDark", 60.0f);
    return view;
}

// A caption on the left of a row and its value on the right.
engine::Text* Row(engine::Engine& e, GameObject* view, const char* name, const char* caption,
                  float top) {
    const std::string captionName = std::string(name) + "Caption";
    Label(e, view, captionName.c_str(), {0.0f, 1.0f}, {90.0f, top}, {560.0f, kRowHeight}, 44.0f,
          kSoft, TextAnchor::kMiddleLeft)
        ->text = caption;
    return Label(e, view, name, {1.0f, 1.0f}, {-90.0f, top}, {420.0f, kRowHeight}, 48.0f,
                 Color::White(), TextAnchor::kMiddleRight);
}

GameObject* BuildStats(engine::Engine& e, GameObject* canvas) {
    GameObject* view = View(e, canvas, "StatsPanel");
    auto* stats = view->AddComponent<StatsPanel>();
    Label(e, view, "Heading", {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 90.0f}, 64.0f, kGold)->text =
        "Your Statistics";

    GameObject* star = Box(e, view, "StarIcon", {0.5f, 1.0f}, {-150.0f, -150.0f}, kStarSize);
    Picture(star, "UI/Star");
    stats->starsCount = Label(e, view, "starsCount", {0.5f, 1.0f}, {80.0f, -150.0f},
                              {320.0f, kStarSize.y}, 80.0f, kGold, TextAnchor::kMiddleLeft);
    stats->rank = Label(e, view, "rank", {0.5f, 1.0f}, {0.0f, -270.0f}, {980.0f, 90.0f}, 60.0f,
                        Color::White());

    float top = -380.0f;
    const auto next = [&top] { return top -= kRowHeight; };
    stats->SurvivalHS = Row(e, view, "SurvivalHS", "Survival HighScore", top);
    stats->HoldHHS = Row(e, view, "HoldHHS", "Teamwork HighScore", next());
    stats->TotalMatches = Row(e, view, "TotalMatches", "Matches played", next());
    stats->TotalBP = Row(e, view, "TotalBP", "Zorlin Points", next());
    stats->UnlockedZorlins = Row(e, view, "UnlockedZorlins", "Zorlins unlocked", next());
    return view;
}

GameObject* BuildProfile(engine::Engine& e, GameObject* canvas, ProfileController* profiles) {
    const Ref<ProfileController> ref(profiles);
    GameObject* view = View(e, canvas, "ProfilePanel");
    profiles->FullName = Label(e, view, "FullName", {0.0f, 1.0f}, {60.0f, -40.0f}, {640.0f, 100.0f},
                               72.0f, kGold, TextAnchor::kMiddleLeft);
    profiles->Type = Label(e, view, "Type", {1.0f, 1.0f}, {-60.0f, -40.0f}, {420.0f, 100.0f}, 44.0f,
                           kSoft, TextAnchor::kMiddleRight);

    // The character itself; tapping it turns back to the statistics.
    GameObject* portrait =
        Box(e, view, "ZorlinButton", {0.0f, 1.0f}, {60.0f, -140.0f}, kPortraitSize);
    Picture(portrait, "", true)->preserveAspect = true;
    profiles->ZorlinButton = portrait->AddComponent<engine::Button>();
    profiles->ZorlinButton->onClick.AddListener([ref] {
        if (ref)
            ref->Back();
    });

    // Three outlines; a gold star over each one earned.
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "StarSlot" + std::to_string(i + 1);
        GameObject* empty =
            Box(e, view, slot.c_str(), {0.0f, 1.0f},
                {60.0f + static_cast<float>(i) * (kStarSize.x + 15.0f), -490.0f}, kStarSize);
        Picture(empty, "UI/StarEmpty");
        GameObject* gold = FullScreen(e, empty, "Star");
        Picture(gold, "UI/Star");
        profiles->stars[static_cast<size_t>(i)] = gold;
    }

    profiles->SpecialName = Label(e, view, "SpecialName", {1.0f, 1.0f}, {-60.0f, -140.0f},
                                  {620.0f, 60.0f}, 44.0f, kGold, TextAnchor::kMiddleLeft);
    profiles->SpecialDescription =
        Label(e, view, "SpecialDescription", {1.0f, 1.0f}, {-60.0f, -205.0f}, {620.0f, 360.0f},
              28.0f, Color::White(), TextAnchor::kUpperLeft);
    profiles->Stuff = Label(e, view, "Stuff", {1.0f, 0.0f}, {-60.0f, 40.0f}, {620.0f, 230.0f},
                            26.0f, kSoft, TextAnchor::kUpperLeft);

    engine::Button* back =
        MenuButton(e, view, "Back", "Statistics", {0.0f, 0.0f}, {60.0f, 50.0f}, {360.0f, 130.0f});
    back->onClick.AddListener([ref] {
        if (ref)
            ref->Back();
    });
    return view;
}

void BuildProfiles(engine::Engine& e) {
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);

    GameObject* hub = e.CreateObject("ProfileController");
    auto* profiles = hub->AddComponent<ProfileController>();
    const Ref<ProfileController> ref(profiles);

    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Picture(FullScreen(e, canvas, "Background"), "UI/MenuBackground");
    Label(e, canvas, "Title", {0.5f, 1.0f}, {0.0f, -25.0f}, {900.0f, 130.0f}, 96.0f, kGold)->text =
        "Profiles";
    engine::Button* menu = MenuButton(e, canvas, "BackToMenuBtn", "Back", {0.0f, 1.0f},
                                      {40.0f, -25.0f}, {360.0f, 130.0f});
    menu->onClick.AddListener([ref] {
        if (ref)
            ref->BackToMenu();
    });

    profiles->StatsPanel = BuildStats(e, canvas);
    profiles->ProfilePanel = BuildProfile(e, canvas, profiles);
}

}  // namespace

void RegisterProfilesScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Profiles, BuildProfiles);
}

}  // namespace game
