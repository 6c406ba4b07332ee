/*
 * Builds the profiles screen out of two views that share one rectangle on the right, statistics
 * and a single character's profile, next to a picker column on the left. BuildProfiles creates the
 * ProfileController first, because the view builders write their labels and objects straight into
 * its fields and the button listeners hold a Ref to it. A tap in the character list goes through
 * that entry's SelectZorlin component, whose callback stores the choice in the controller and then
 * asks it to act. Both back buttons and the large picture also call the controller, and
 * BackFollowsView keeps the two back buttons from claiming Escape together.
 */
#include "game/content/ProfilesScene.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/CharacterList.h"
#include "game/content/ScreenKit.h"
#include "game/core/SceneNames.h"
#include "game/frontend/SelectZorlin.h"
#include "game/progress/ProfileController.h"
#include "game/progress/StatsPanel.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::TextAnchor;
using engine::Vec2;

// The view on the right; the picked character over the character list on the left.
constexpr Vec2 kViewSize{1120.0f, 865.0f};
// The sizes interlock on the 1920x1080 canvas. The left column covers x 40 to 740 and the view 760
// to 1880, a gap of 20. The preview runs from 175 to 790 below the top and the list starts at 810.
// The view's top edge is 1080 - 40 - 865 = 175, level with the preview, so changing one size means
// checking the others.
constexpr Vec2 kPreviewSize{700.0f, 615.0f};
constexpr Vec2 kBodySize{520.0f, 520.0f};
constexpr Vec2 kListSize{700.0f, 230.0f};
constexpr Vec2 kViewPosition{-40.0f, 40.0f};  // from the bottom-right corner
constexpr float kRowHeight = 78.0f;
constexpr Vec2 kStarSize{110.0f, 110.0f};
constexpr Vec2 kTopButton{360.0f, 130.0f};
constexpr Color kSoft{0.85f, 0.82f, 1.0f, 1.0f};

// Escape and pad B go back one step: from a profile to the statistics, from the statistics to
// the menu. The focus takes the first back button in layout order, and the menu's is on top.
class BackFollowsView final : public engine::Behaviour {
  public:
    Ref<engine::Button> menu;
    Ref<GameObject> profileView;

  protected:
    void Update() override {
        // Worked out again on each Update, so it follows the view however that was opened or
        // closed. A missing profileView counts as closed, which leaves the menu button as the back
        // button.
        if (menu)
            menu->isBack = !(profileView && profileView->activeSelf());
    }
};

// Both views get the same corner, offset and size, so swapping one for the other moves nothing
// else on the screen.
GameObject* View(engine::Engine& e, GameObject* canvas, const char* name) {
    return &kit::Panel(e, canvas, name, {1.0f, 0.0f}, kViewPosition, kViewSize, true)->gameObject();
}

// A caption on the left of a row and its value on the right.
engine::Text* Row(engine::Engine& e, GameObject* view, const char* name, const char* caption,
                  float top) {
    // Held in a named string so that the pointer from c_str() stays valid during the call.
    // "SurvivalHS" gives "SurvivalHSCaption", while the value label keeps the plain name.
    const std::string captionName = std::string(name) + "Caption";
    kit::Label(e, view, captionName.c_str(), caption, {0.0f, 1.0f}, {90.0f, top},
               {560.0f, kRowHeight}, 44.0f, TextAnchor::kMiddleLeft, kSoft);
    // The value starts empty and is returned so that the caller can store it for StatsPanel to
    // fill.
    return kit::Label(e, view, name, "", {1.0f, 1.0f}, {-90.0f, top}, {420.0f, kRowHeight}, 48.0f,
                      TextAnchor::kMiddleRight);
}

GameObject* BuildStats(engine::Engine& e, GameObject* canvas) {
    GameObject* view = View(e, canvas, "StatsPanel");
    auto* stats = view->AddComponent<StatsPanel>();
    kit::Label(e, view, "Heading", "Your Statistics", {0.5f, 1.0f}, {0.0f, -8.0f}, {900.0f, 96.0f},
               64.0f, TextAnchor::kMiddleCenter, kit::kGold, true);

    // The star spans x -205 to -95 from the view's centre and the count starts at -80, so the pair
    // reads as one line with a gap of 15.
    kit::Picture(e, view, "StarIcon", "UI/Star", {0.5f, 1.0f}, {-150.0f, -150.0f}, kStarSize);
    stats->starsCount =
        kit::Label(e, view, "starsCount", "", {0.5f, 1.0f}, {80.0f, -150.0f}, {320.0f, kStarSize.y},
                   80.0f, TextAnchor::kMiddleLeft, kit::kGold, true);
    stats->rank =
        kit::Label(e, view, "rank", "", {0.5f, 1.0f}, {0.0f, -270.0f}, {980.0f, 90.0f}, 60.0f);

    float top = -380.0f;
    // Lowers top first and returns the new value, so each call gives the next row down: -458,
    // -536, -614, -692 after the first at -380. Each call sits in its own statement, which fixes
    // the order of the rows.
    const auto next = [&top] { return top -= kRowHeight; };
    stats->SurvivalHS = Row(e, view, "SurvivalHS", "Survival HighScore", top);
    stats->HoldHHS = Row(e, view, "HoldHHS", "Teamwork HighScore", next());
    stats->TotalMatches = Row(e, view, "TotalMatches", "Matches played", next());
    stats->TotalBP = Row(e, view, "TotalBP", "Zorlin Points", next());
    stats->UnlockedZorlins = Row(e, view, "UnlockedZorlins", "Zorlins unlocked", next());
    return view;
}

// Fills the controller's label and star fields as it goes, so `profiles` must not be null.
GameObject* BuildProfile(engine::Engine& e, GameObject* canvas, ProfileController* profiles) {
    const Ref<ProfileController> ref(profiles);
    GameObject* view = View(e, canvas, "ProfilePanel");
    profiles->FullName =
        kit::Label(e, view, "FullName", "", {0.0f, 1.0f}, {60.0f, -4.0f}, {640.0f, 100.0f}, 72.0f,
                   TextAnchor::kMiddleLeft, kit::kGold, true);
    profiles->Type = kit::Label(e, view, "Type", "", {1.0f, 1.0f}, {-60.0f, -4.0f},
                                {420.0f, 100.0f}, 44.0f, TextAnchor::kMiddleRight, kSoft);

    // Three outlines; a gold star over each one earned.
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "StarSlot" + std::to_string(i + 1);
        // Slots start at x 60, 185 and 310: the star's width of 110 plus a gap of 15.
        const float x = 60.0f + static_cast<float>(i) * (kStarSize.x + 15.0f);
        engine::Image* empty = kit::Picture(e, view, slot.c_str(), "UI/StarEmpty", {0.0f, 1.0f},
                                            {x, -135.0f}, kStarSize);
        // The controller gets the gold star's object and not the outline's. The star is a centred
        // child of its outline, so hiding it uncovers the empty one in the same place.
        profiles->stars[static_cast<size_t>(i)] =
            &kit::Picture(e, &empty->gameObject(), "Star", "UI/Star", {0.5f, 0.5f}, {}, kStarSize)
                 ->gameObject();
    }

    // This box starts at x 1120 - 60 - 600 = 460, clear of the third star, which ends at 420.
    profiles->SpecialName = kit::Label(e, view, "SpecialName", "", {1.0f, 1.0f}, {-60.0f, -160.0f},
                                       {600.0f, 60.0f}, 46.0f, TextAnchor::kMiddleLeft, kit::kGold);
    profiles->SpecialDescription =
        kit::Label(e, view, "SpecialDescription", "", {0.0f, 1.0f}, {60.0f, -265.0f},
                   {1000.0f, 330.0f}, 28.0f, TextAnchor::kUpperLeft);
    profiles->Stuff = kit::Label(e, view, "Stuff", "", {1.0f, 0.0f}, {-60.0f, 40.0f},
                                 {620.0f, 210.0f}, 26.0f, TextAnchor::kUpperLeft, kSoft);

    engine::Button* statistics = kit::LabelledButton(e, view, "Back", "Statistics", {0.0f, 0.0f},
                                                     {60.0f, 50.0f}, {360.0f, 130.0f});
    // Shares the back role with the menu's button, which BackFollowsView switches off while this
    // view is active.
    statistics->isBack = true;
    statistics->onClick.AddListener([ref] {
        if (ref)
            ref->Back();
    });
    return view;
}

void ColumnHeading(engine::Engine& e, GameObject* panel) {
    kit::Label(e, panel, "Heading", "Your Zorlins", {0.5f, 1.0f}, {0.0f, -8.0f},
               {kPreviewSize.x - 120.0f, 96.0f}, 56.0f, TextAnchor::kMiddleCenter, kit::kGold,
               true);
}

// The left column: the picked character in full, over the list of owned characters. Tapping
// the picture turns back to the statistics.
void BuildPicker(engine::Engine& e, GameObject* canvas, ProfileController* profiles) {
    const Ref<ProfileController> ref(profiles);
    GameObject* preview =
        &kit::Panel(e, canvas, "ZorlinPreview", {0.0f, 1.0f}, {40.0f, -175.0f}, kPreviewSize, true)
             ->gameObject();
    ColumnHeading(e, preview);
    kit::Label(e, preview, "Hint", "Pick a Zorlin below\r\nto see its profile", {0.5f, 0.5f}, {},
               {kPreviewSize.x - 80.0f, 200.0f}, 44.0f, TextAnchor::kMiddleCenter, kSoft);
    // Covers the hint once a character is picked.
    GameObject* shown =
        &kit::Panel(e, preview, "F1Panel", {0.5f, 0.5f}, {}, kPreviewSize, true)->gameObject();
    // The cover is as large as the preview and hides its heading too, so the heading is made a
    // second time here.
    ColumnHeading(e, shown);
    engine::Image* body = kit::Picture(e, shown, "ZorlinButton", "", {0.5f, 0.5f}, {}, kBodySize);
    // kit::Picture turns pointer catching off; without this line the button added next would have
    // no image of its own to receive taps.
    body->raycastTarget = true;
    profiles->ZorlinButton = body->gameObject().AddComponent<engine::Button>();
    profiles->ZorlinButton->onClick.AddListener([ref] {
        if (ref)
            ref->Back();
    });
    // Hidden once it is built, so the hint shows until the cover is activated. Each list entry
    // gets this object as its F1Panel.
    shown->SetActive(false);

    CharacterListSpec spec;
    spec.anchor = {0.0f, 0.0f};
    spec.position = {40.0f, 40.0f};
    spec.size = kListSize;
    spec.buttonSize = 170.0f;
    const Ref<GameObject> shownRef(shown);
    const Ref<engine::Image> bodyRef(body);
    // Everything is captured by value as Refs, because the lambda may be copied and run after this
    // function's locals are gone.
    spec.wire = [ref, shownRef, bodyRef](SelectZorlin& z, engine::Button& b) {
        z.F1Panel = shownRef;
        z.F1Body = bodyRef;
        z.profileController = [ref](Enums::ZorlinName zorlin) {
            if (!ref)
                return;
            // SelectZorlin() takes no argument, so the choice has to be stored before the call.
            ref->yourZorlin = zorlin;
            ref->SelectZorlin();
        };
        // The click listener outlives the reference parameter z, so it keeps a Ref and tests it on
        // each click.
        const Ref<SelectZorlin> zRef(&z);
        b.onClick.AddListener([zRef] {
            if (zRef)
                zRef->SelectMeProfile();
        });
    };
    BuildCharacterList(e, canvas, "ZorlinList", spec);
}

void BuildProfiles(engine::Engine& e) {
    // Created just when no instance exists yet, so opening this screen again does not add a second
    // one.
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);

    // The hub is a root object outside the canvas, so hiding either view leaves the controller and
    // BackFollowsView active.
    GameObject* hub = e.CreateObject("ProfileController");
    auto* profiles = hub->AddComponent<ProfileController>();
    const Ref<ProfileController> ref(profiles);

    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas);
    kit::Title(e, canvas, "Title", "Profiles", {0.5f, 1.0f}, {0.0f, -25.0f}, {900.0f, 130.0f},
               96.0f);
    engine::Button* menu = kit::LabelledButton(e, canvas, "BackToMenuBtn", "Back", {0.0f, 1.0f},
                                               {40.0f, -25.0f}, kTopButton);
    menu->isBack = true;
    menu->onClick.AddListener([ref] {
        if (ref)
            ref->BackToMenu();
    });

    profiles->StatsPanel = BuildStats(e, canvas);
    profiles->ProfilePanel = BuildProfile(e, canvas, profiles);
    BuildPicker(e, canvas, profiles);

    // Added last because both of its references come from objects built above.
    auto* backs = hub->AddComponent<BackFollowsView>();
    backs->menu = menu;
    backs->profileView = profiles->ProfilePanel;
}

}  // namespace

// Hands over the builder function under the scene's name; nothing is built at this point.
void RegisterProfilesScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Profiles, BuildProfiles);
}

}  // namespace game
