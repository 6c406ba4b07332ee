#include "game/content/StageScene.h"

#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/core/Enums.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/progress/ArcadeLadder.h"
#include "game/progress/NextStage.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Settings;
using engine::Vec2;

// --- the layout, in canvas units: the stage title above, the two fighters facing each other
// across the VS badge, the game-over prompt's buttons below.
constexpr float kPortrait = 400.0f;
constexpr float kSideX = 560.0f;  // each fighter's centre from the middle
constexpr float kFightersY = -40.0f;
constexpr Vec2 kNameSize{640.0f, 150.0f};
constexpr Vec2 kPromptButton{420.0f, 140.0f};
constexpr float kStageTextSize = 92.0f;

// The arena of the coming match, when it is known: the ladder's stage in the arcade, else the
// chosen one (a random pick is drawn only when the match starts).
const char* kMenuBackdrop = "UI/MenuBackground";

std::string Backdrop() {
    const int mode = Settings::GetInt(Prefs::GAMEMODEint);
    int stage = Settings::GetInt(Prefs::STAGEtype);
    if (mode == static_cast<int>(Enums::GameMode::ARCADE))
        stage = static_cast<int>(ArcadeLadder::ArenaOf(Settings::GetInt(Prefs::STAGENUMBER)));
    if (stage < 0 || stage > static_cast<int>(Enums::Stage::THE_ARCHITECT))
        return kMenuBackdrop;
    return ResourcePaths::StagePath(static_cast<Enums::Stage>(stage));
}

GameObject* Side(engine::Engine& e, GameObject* canvas, const char* name, float x, int seat,
                 engine::Text** label, const char* labelName) {
    GameObject* portrait =
        kit::Portrait(e, canvas, name, {0.5f, 0.5f}, {x, kFightersY}, kPortrait, seat);
    *label = kit::Label(e, canvas, labelName, "", {0.5f, 0.5f},
                        {x, kFightersY - kPortrait * 0.5f - 90.0f}, kNameSize, 64.0f,
                        engine::TextAnchor::kMiddleCenter,
                        seat == 1 ? kit::kSeatOne : kit::kSeatTwo, true);
    return portrait;
}

void Build(engine::Engine& e) {
    kit::EnsureAudioManager(e);
    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas, Backdrop().c_str());
    // Dims the arena so the texts read on any stage.
    auto* dim = kit::Fill(e, canvas, "Dim")->AddComponent<engine::Image>();
    dim->color = {0.05f, 0.03f, 0.12f, 0.45f};
    dim->raycastTarget = false;

    GameObject* hub = e.CreateObject("NextStage");
    auto* next = hub->AddComponent<NextStage>();
    Ref<NextStage> nextRef(next);

    // Sized for the longest heading ("Stay ALIVE as long as possible!") on one line.
    next->StageText = kit::Title(e, canvas, "StageText", "", {0.5f, 1.0f}, {0.0f, -110.0f},
                                 {1860.0f, 150.0f}, kStageTextSize);
    next->subText =
        kit::Label(e, canvas, "subText", "", {0.5f, 1.0f}, {0.0f, -268.0f}, {1700.0f, 80.0f}, 50.0f,
                   engine::TextAnchor::kMiddleCenter, engine::Color::White(), true);

    engine::Text* one = nullptr;
    engine::Text* two = nullptr;
    GameObject* left = Side(e, canvas, "P1Picture", -kSideX, 1, &one, "P1Name");
    GameObject* right = Side(e, canvas, "P2Picture", kSideX, 2, &two, "P2Name");
    next->P1Name = one;
    next->P2Name = two;
    next->P1Picture = left;
    next->P2Picture = right;
    next->P1Image = kit::PortraitPicture(left);
    next->P2Image = kit::PortraitPicture(right);
    next->VSText = &kit::Title(e, canvas, "VSText", "VS", {0.5f, 0.5f}, {0.0f, kFightersY},
                               {400.0f, 260.0f}, 220.0f, kit::kSeatTwo)
                        ->gameObject();

    // The prompt takes the versus layout's place, which a game over hides.
    engine::Button* yes =
        kit::LabelledButton(e, canvas, "yes", "YES", {0.5f, 0.5f}, {-260.0f, kFightersY},
                            kPromptButton, kit::ButtonLook::kGold);
    engine::Button* no = kit::LabelledButton(e, canvas, "no", "NO", {0.5f, 0.5f},
                                             {260.0f, kFightersY}, kPromptButton);
    no->isBack = true;
    yes->onClick.AddListener([nextRef] {
        if (nextRef)
            nextRef->Continue();
    });
    no->onClick.AddListener([nextRef] {
        if (nextRef)
            nextRef->BackToMenu();
    });
    next->yes = yes;
    next->no = no;
}

}  // namespace

void RegisterStageScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::StageNumber, Build);
}

}  // namespace game
