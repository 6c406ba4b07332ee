#pragma once

// The real "Tutorial" scene, headless on the real engine: helpers to read what a step shows (the
// panel, its text, label, picture and controls line, the opponent, the game speed) and to move
// on as a player does, by a click or tap on the panel's button, or by the keyboard or game pad.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TutorialScene.h"
#include "game/core/Tags.h"
#include "game/match/References.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {

class TutorialFixture : public DuelFixture {
  protected:
    // Loads the tutorial at a step and runs its first frame.
    void Open(int seq) {
        TutorialManager::tutorialSeq = seq;
        Build("Tutorial");
        Reacquire();
    }

    // After a scene load: the new scene's controller, fighters and manager.
    void Reacquire() {
        gc = References::GameController();
        one = gc ? gc->WingleOne.get() : nullptr;
        two = gc ? gc->WingleTwo.get() : nullptr;
        engine::GameObject* holder = engine.scene().Find("TutorialManager");
        tm = holder ? holder->GetComponent<TutorialManager>() : nullptr;
        scene_ = tm;
    }
    // The scene read by Reacquire is gone (another step has loaded): every pointer into it is.
    bool SceneReplaced() const { return !scene_; }

    engine::GameObject* Panel() const { return tm ? tm->tutorialPanel.get() : nullptr; }
    bool PageShown() const { return Panel() && Panel()->activeInHierarchy(); }
    std::string PageText() const { return tm->tutorialText->text; }
    std::string ButtonLabel() const { return tm->buttonText->text; }
    std::string ControlsLine() const {
        engine::GameObject& o = tm->controlsText->gameObject();
        return o.activeSelf() ? tm->controlsText->text : "";
    }
    // The index of the picture shown, -1 for none; -2 when more than one shows.
    int Picture() const {
        int shown = -1;
        for (size_t i = 0; i < tm->tutorialImages.size(); ++i)
            if (tm->tutorialImages[i]->gameObject().activeSelf())
                shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    bool SecondShown() const { return two && two->gameObject().activeSelf(); }
    double Speed() const { return engine::Time::timeScale(); }

    // A tap on the panel's button: down in one frame, up in the next.
    void TapNext() {
        engine::GameObject* button = Panel()->FindChild("Panel")->FindChild("NextButton");
        const engine::Rect r = button->GetComponent<engine::RectTransform>()->canvasRect();
        const engine::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        Touch(0, centre, true);
        Step();
        Touch(0, centre, false);
        Step();
    }

    // Moves on from a page by a tap and runs the next step's first frame.
    void NextByTap() {
        TapNext();
        Step();
        Reacquire();
    }

    // Runs until the start's invincibility is over for both fighters present.
    void InNormalPlay() {
        for (int frame = 0; frame < 60 * 10; ++frame) {
            const bool oneReady = one->gameObject().CompareTag(Tags::Player);
            const bool twoReady = !SecondShown() || two->gameObject().CompareTag(Tags::Player);
            if (oneReady && twoReady)
                return;
            Step();
        }
        FAIL() << "the fighters stayed invincible";
    }

    // Runs game seconds at the current speed.
    void Seconds(double s) { Step(static_cast<int>(s * 60.0 + 0.5)); }

    // Every step counter the tutorial scene has started with, in order, from the log.
    std::vector<int> StepsLogged() const {
        std::vector<int> seqs;
        for (const auto& line : log)
            if (line.rfind("tutSeq: ", 0) == 0)
                seqs.push_back(std::stoi(line.substr(8)));
        return seqs;
    }

    TutorialManager* tm = nullptr;

  private:
    engine::Ref<TutorialManager> scene_;  // empty once its scene is unloaded
};

}  // namespace game::test
