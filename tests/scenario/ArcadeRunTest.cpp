// A whole arcade run headless on the real scenes: eight stages won and one lost with the
// developer kill keys, a continue taken at the game-over prompt, and the ending. Checks the
// order of the scenes, the ladder position at each stage screen, the stars and the balance.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/progress/ArcadeLadder.h"
#include "game/progress/EndingController.h"
#include "game/progress/LocalData.h"
#include "tests/scenario/ScreenFixture.h"

namespace game::test {
namespace {

using engine::Key;
using Z = Enums::ZorlinName;

// Until the tips screen is built, a stand-in that does what it does on the way through: a
// pending continue counts and returns to the stage screen, anything else goes to the menu.
class TipsStandIn final : public engine::Behaviour {
  protected:
    void Start() override {
        if (LocalData::isContinue) {
            LocalData::isContinue = false;
            engine::Settings::SetInt(Prefs::CONTINUE_COUNT,
                                     engine::Settings::GetInt(Prefs::CONTINUE_COUNT) + 1);
            engine::Engine::Current().LoadScene(SceneNames::StageNumber);
        } else {
            engine::Settings::SetInt(Prefs::CONTINUE_COUNT, 0);
            engine::Engine::Current().LoadScene(SceneNames::MainMenu);
        }
    }
};

class ArcadeRun : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (!engine.content().FindScene(SceneNames::Tips))
            engine.content().RegisterScene(SceneNames::Tips, [](engine::Engine& e) {
                e.CreateObject("Tips")->AddComponent<TipsStandIn>();
            });
        LaunchFlags::devKeys = true;
        // What the selection screen stores when an arcade run starts.
        Pref(Prefs::GAMEMODEint, static_cast<int>(Enums::GameMode::ARCADE));
        Pref(Prefs::PLAYER1isHOOMAN, 1);
        Pref(Prefs::PLAYER2isHOOMAN, 0);
        Pref(Prefs::WINGLEONEint, static_cast<int>(Z::ZEPH));
        Pref(Prefs::KILLGOALint, 0);
        Pref(Prefs::DIFFICULTY, 2);
        Pref(Prefs::STAGENUMBER, 1);
        Pref(Prefs::YOUareGAMEOVER, 0);
        Pref(Prefs::CONTINUE_COUNT, 0);
        ArcadeLadder::GetArcadeEnemies();
    }
};

TEST_F(ArcadeRun, EightStagesALossAndAContinueEndInTheEnding) {
    const int balance = LocalData::BP;
    Open("StageNumber");

    std::vector<std::string> scenes{Scene()};
    std::vector<int> positions{Stored(Prefs::STAGENUMBER)};
    int framesHere = 0;
    afterFrame = [&] {
        ++framesHere;
        if (Scene() == scenes.back())
            return;
        scenes.push_back(Scene());
        if (Scene() == "StageNumber")
            positions.push_back(Stored(Prefs::STAGENUMBER));
        framesHere = 0;
    };
    bool lostOnce = false;
    for (int frame = 0; frame < 60 * 240 && Scene() != "Ending"; ++frame) {
        if (Scene() == "Battle" && framesHere == 30) {
            // Stage 3 is lost the first time: seat two's kill.
            const bool lose = !lostOnce && Stored(Prefs::STAGENUMBER) == 3;
            lostOnce = lostOnce || lose;
            Tap(lose ? Key::kP : Key::kEscape);
        } else if (Scene() == "BattleResult" && framesHere == 200) {
            Tap(Key::kReturn);
        } else if (Scene() == "StageNumber" && framesHere == 60 &&
                   Stored(Prefs::YOUareGAMEOVER) != 0) {
            Tap(Key::kReturn);  // "yes"
        } else if (Scene() == "Tips" && framesHere % 60 == 0) {
            Tap(Key::kReturn);
        } else {
            Step();
        }
    }
    afterFrame = nullptr;
    Step();  // the ending's first frame: its start awards the run

    std::vector<std::string> expected;
    for (int stage = 1; stage <= 8; ++stage) {
        expected.insert(expected.end(), {"StageNumber", "Battle", "BattleResult"});
        if (stage == 3)
            expected.insert(expected.end(),
                            {"StageNumber", "Tips", "StageNumber", "Battle", "BattleResult"});
    }
    // A continue was used: the run ends after stage 8 even at HARD.
    expected.insert(expected.end(), {"StageNumber", "Ending"});
    EXPECT_EQ(scenes, expected);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9}));

    EXPECT_EQ(Stored(Prefs::STAGENUMBER), 1) << "the run is over";
    EXPECT_EQ(Stored(Prefs::CONTINUE_COUNT), 1);
    ASSERT_EQ(LocalData::ZorlinStars.count(Z::ZEPH), 1u);
    EXPECT_EQ(LocalData::ZorlinStars.at(Z::ZEPH), 2);
    auto* ending = engine.scene().FindObjectOfType<EndingController>();
    ASSERT_NE(ending, nullptr);
    int stars = 0;
    for (const auto& star : ending->Stars)
        stars += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, 3);
    // Eight wins by one kill at HARD: (1 - 0) x 50 x 2 each; the loss earns nothing; the first
    // finish at HARD 5000.
    EXPECT_EQ(LocalData::BP, balance + 8 * 100 + 5000);
    EXPECT_EQ(OnDisk().BP, LocalData::BP);
}

}  // namespace
}  // namespace game::test
