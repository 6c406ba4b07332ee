#pragma once

// The hub of one fight: reads the match's choices from the stored settings, builds the stage,
// dresses and seats the two fighters, greets the players, then every frame refreshes texts and
// gauges, charges the special gauges by missing health, tests for the end of the match and maps
// keyboard and game pad onto the fighters. Everything that steers a fighter goes through here.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Enums.h"
#include "game/core/KeyBindings.h"
#include "game/match/PromptMessage.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
}  // namespace engine

namespace game {

class YourZorlin;

class GameController : public engine::Behaviour {
  public:
    float force = 5.9f;  // hop speed
    int maxKill = 1;     // kills needed to win a versus match
    // Mode of the current match; outlives the scene.
    static Enums::GameMode gameMode;
    // Flies killed in the current co-op run.
    static int LangawKills;
    engine::Ref<YourZorlin> WingleOne, WingleTwo;
    engine::Ref<engine::Text> LeftKillsText, RightKillsText;
    bool WingleOneWins = false, WingleTwoWins = false;
    bool WingleCoopLose = false;
    engine::Ref<engine::Text> SpecialCounter1, SpecialCounter2;
    engine::Ref<engine::Text> MainText, SubText;
    engine::Ref<engine::Text> FinisherIDText;
    engine::Ref<engine::Text> SmashText1, SmashText2;
    engine::Ref<engine::GameObject> SpeedLine;
    engine::Ref<engine::Image> ProfilePic1, ProfilePic2;  // each carries the seat's special button
    engine::Ref<engine::GameObject> GameEnd;
    engine::Ref<engine::Camera> cameraMain;
    engine::Ref<engine::GameObject> dangerPanel;
    engine::Ref<engine::GameObject> Buttons1Panel1, Buttons1Panel2;  // seat one: corner, middle
    engine::Ref<engine::GameObject> Buttons2Panel1, Buttons2Panel2;  // seat two: corner, middle
    float finisherIDDuration = 0.0f;
    // Computer strength of the current match (a Difficulty value); outlives the scene.
    static int difficulty;
    float specialChargeSpeed = 0.0f;
    bool isWingleOneAI = false, isWingleTwoAI = false;
    float botSize = 2.0f;
    bool canAIMove1 = true, canAIMove2 = true;
    // The hazards one computer pass reads. Objects are freed only at the end of a frame, so
    // plain pointers hold for the pass, without the cost of a handle for each.
    std::vector<engine::GameObject*> killers;
    uint32_t killerMask = 0;  // the Killer layer's bit, looked up by the first pass
    bool toCharge = false, AIMood1 = false, AIMood2 = false, AIDash = false, AIDashLocked = false,
         DashRight = false, AIWarning = false;

    // --- fighter operations; dir is +1 for left, -1 for right
    void OneLeft();
    void OneRight();
    void TwoLeft();
    void TwoRight();
    void OneLeftBtn();
    void OneRightBtn();
    void TwoLeftBtn();
    void TwoRightBtn();
    void OneBreak();
    void TwoBreak();
    void OneRelease();
    void TwoRelease();
    void JumpTowards(YourZorlin* fighter, int dir);
    void Break(YourZorlin* fighter);
    void MoveRelease(YourZorlin* fighter);

    // --- specials and characters
    void UseSpecial1();
    void UseSpecial2();
    void RandomZorlins(YourZorlin* fighter);
    void SpecialGradualIncrease(YourZorlin* fighter);
    // A seat may fire: its gauge is full and its fighter is not dead.
    static bool IsReady(const YourZorlin* fighter);
    // A seat's gauge read-out: the percentage as "00.0%", or "Ready!" once full.
    static std::string GaugeText(float current, float max);
    // What the read-out shows, as a number: equal keys are equal texts. kGaugeOther for the rare
    // gauges (negative, not finite, 99.95 % and over but not full) whose text must be built.
    static constexpr int kGaugeReady = -2, kGaugeOther = -1;
    static int GaugeKey(float current, float max);

    // --- message routines; start them on the caller's own object
    engine::Routine SetMessage(std::string main, std::string sub);
    engine::Routine SetRandomDeadMessage(PromptMessage theMessage, std::string theDead);
    engine::Routine SetFinishMessageRoutine(std::string message, int BP);
    engine::Routine SetPowerupMessageRoutine(std::string message);
    engine::Routine SetSMASHMessageRoutine(int who, std::string message);
    engine::Routine SetRandomReadyMessage(PromptMessage theMessage);
    engine::Routine SetRandomCoopMessage(PromptMessage theMessage);
    void RandomWinMessage(Enums::ZorlinName winner);

    // --- result routines: wait 3 s, store the result, load the result scene
    engine::Routine GoToResult(engine::Ref<YourZorlin> winnerZorlin, int winnerPlayer);
    engine::Routine GoToResultCoop(Enums::ZorlinName naiwan, int score);
    engine::Routine GoToResultSurvival(Enums::ZorlinName naiwan, int score);

    // --- set-up, run once from the start sequence
    void InitializeStuff();
    void GetGameMode();
    void GetDifficulty();
    void PlayBGMs();
    void ChangeFace();
    void GetMaxKillGoal();

  protected:
    void Start() override;
    void Update() override;
    // A match ends with its scene: whatever slow motion or stopped clock a hit or a skill left
    // is not handed to the next scene.
    void OnDestroy() override;

  private:
    // A held direction button: advances the seat's held timer for that side, then hops.
    void Hop(YourZorlin* fighter, int dir);
    void EndTests();
    // oneReady, twoReady: the seats' readiness as shown at the start of this frame.
    void MapKeyboardAndGamePad(bool oneReady, bool twoReady);
    // Shows the seat's readiness and gauge read-out; returns the readiness. `torvan` keeps the
    // fighter's ready glow between frames.
    bool RefreshSeat(YourZorlin* fighter, engine::Image* portrait, engine::Text* counter, int seat);
    // Sets the score texts, building them only when what they show changed.
    void RefreshScores(const YourZorlin& one, const YourZorlin& two);
    void DevKill(YourZorlin* fighter);
    void DressFighter(YourZorlin* fighter);

    // The seats' match keys, read when the match starts.
    KeyBindings::Set keys_ = {};
    // Whether each seat's pad pushed left or right in the last frame (with one pad, seat one's
    // stick or d-pad).
    std::array<bool, 2> padLeft_{}, padRight_{};
    // Per seat, what the HUD showed last, so a frame that changes nothing builds nothing: the
    // fighter's ready glow, the portrait's button, and the gauge read-out with the numbers and
    // the key it was made from.
    struct SeatShown {
        engine::Ref<engine::GameObject> torvan;
        engine::Ref<engine::Image> portrait;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> counter;
        uint32_t current = 0, max = 0;  // float bits
        int key = kGaugeOther;
    };
    std::array<SeatShown, 2> seatShown_;
    // The score texts and the numbers they were made from.
    engine::Ref<engine::Text> leftShown_, rightShown_;
    std::array<int, 6> scoreShown_{};
};

}  // namespace game
