/*
 * Runs one match from loading to result. Start settles stage, seats and mode, builds the scene and
 * starts the greeting and the computer's timers. Update then refreshes each seat's portrait and
 * gauge, charges the gauges, tests for the end, reads keys and pads and lets the computer seats
 * think, in that order. People and computer alike steer through Hop, Break and MoveRelease, which
 * share the fighter's acceleration and its two held timers. When an end test passes, it starts a
 * message and a delayed routine that stores the result and loads the result scene.
 */
#include "game/match/GameController.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/KeptChild.h"
#include "game/core/KeyBindings.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/SettingsEnums.h"
#include "game/core/StaticState.h"
#include "game/core/Tags.h"
#include "game/core/ZorlinRules.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/ComputerOpponent.h"
#include "game/match/MatchClock.h"
#include "game/match/MessageWarmUp.h"
#include "game/match/Presentation.h"
#include "game/match/ProgressLink.h"
#include "game/match/Sound.h"
#include "game/match/TutorialOpponent.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Ref;
using engine::Routine;
using engine::Settings;
using Mode = Enums::GameMode;

// Static, so these values outlast the controller of one match; the reset below has to repeat their
// starting values.
Enums::GameMode GameController::gameMode = Enums::GameMode::ARCADE;
int GameController::LangawKills = 0;
int GameController::difficulty = 0;

namespace {

[[maybe_unused]] const bool kControllerStaticsRegistered = RegisterStaticReset([] {
    GameController::gameMode = Enums::GameMode::ARCADE;
    GameController::LangawKills = 0;
    GameController::difficulty = 0;
});

// Where the stage scenery sits, far behind everything else.
constexpr engine::Vec3 kStagePosition{-1.0f, -1.55f, 61.0f};
// Where a computer seat's button panel goes: off the screen.
constexpr engine::Vec3 kOffScreen{9999.0f, 9999.0f, 9999.0f};
// Equal to the 3 s that SetMessage shows its text, so the closing message stays up until the scene
// changes.
constexpr double kResultDelay = 3.0;

float FrameTime() {
    return static_cast<float>(engine::Time::deltaTime());
}

// Hides the text's object and shows it again at once, so its entry animation restarts.
void Reshow(engine::GameObject* object) {
    if (!object)
        return;
    object->SetActive(false);
    object->SetActive(true);
}

void Hide(engine::Text* text) {
    if (GameObject* o = present::ObjectOf(text))
        o->SetActive(false);
}

void ShowObject(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

// Turns a gauge into a number that changes only when its text would: 30 of 200 is 15.0 percent and
// gives 150. Full gauges and values outside the common range get two marker keys.
int GameController::GaugeKey(float current, float max) {
    if (current >= max)
        return kGaugeReady;
    const double percent = static_cast<double>(current / max * 100.0f);
    // At 99.95 the text would round up to 100.0 and outgrow two digits before the point, so it is
    // left to the general path. The sign test also sends negative zero there, which prints with a
    // minus; NaN fails the comparisons and goes the same way.
    if (percent >= 0.0 && percent < 99.95 && !std::signbit(percent)) {
        // The common gauge, in tenths of a percent: a float widened to double times ten is
        // exact, so rounding the tenths to even is the decimal rounding printf does.
        return static_cast<int>(std::nearbyint(percent * 10.0));
    }
    return kGaugeOther;
}

std::string GameController::GaugeText(float current, float max) {
    const int key = GaugeKey(current, max);
    if (key == kGaugeReady)
        return "Ready!";
    if (key != kGaugeOther) {
        // Splits the key into digits: 457 gives 4, 5 and 7 for "45.7%", and 50 gives "05.0%". The
        // array has no terminator, so the string is built with its length.
        const int tenths = key;
        const char text[5] = {static_cast<char>('0' + tenths / 100),
                              static_cast<char>('0' + tenths / 10 % 10), '.',
                              static_cast<char>('0' + tenths % 10), '%'};
        return std::string(text, sizeof text);
    }
    const double percent = static_cast<double>(current / max * 100.0f);
    char buffer[32];
    // Every frame, for both seats: to_chars rounds exactly as printf's "%04.1f" does, at a
    // fraction of the cost; the zero padding follows any sign.
    if (std::isfinite(percent)) {
        // A value too long for the buffer makes to_chars report an error, and the text then comes
        // from snprintf below, cut to fit.
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer - 1, percent, std::chars_format::fixed, 1);
        if (ec == std::errc()) {
            std::string text(buffer, end);
            if (text.size() < 4)
                text.insert(text[0] == '-' ? 1 : 0, 4 - text.size(), '0');
            text += '%';
            return text;
        }
    }
    std::snprintf(buffer, sizeof buffer, "%04.1f%%", percent);
    return buffer;
}

// ---------------------------------------------------------------- fighter operations

void GameController::Hop(YourZorlin* fighter, int dir) {
    // dir is 1 for left and -1 for right. The held timer grows even for a stunned fighter, since
    // only JumpTowards tests the stun.
    if (!fighter)
        return;
    (dir > 0 ? fighter->isMovingLeft : fighter->isMovingRight) += FrameTime();
    // The timer has to grow first: JumpTowards compares the two timers to tell which side was
    // pressed later.
    JumpTowards(fighter, dir);
}

void GameController::OneLeft() {
    Hop(WingleOne.get(), 1);
}
void GameController::OneRight() {
    Hop(WingleOne.get(), -1);
}
void GameController::TwoLeft() {
    Hop(WingleTwo.get(), 1);
}
void GameController::TwoRight() {
    Hop(WingleTwo.get(), -1);
}

void GameController::OneLeftBtn() {
    OneLeft();
}
void GameController::OneRightBtn() {
    OneRight();
}
void GameController::TwoLeftBtn() {
    TwoLeft();
}
void GameController::TwoRightBtn() {
    TwoRight();
}
void GameController::OneBreak() {
    Break(WingleOne.get());
}
void GameController::TwoBreak() {
    Break(WingleTwo.get());
}
void GameController::OneRelease() {
    MoveRelease(WingleOne.get());
}
void GameController::TwoRelease() {
    MoveRelease(WingleTwo.get());
}

void GameController::JumpTowards(YourZorlin* fighter, int dir) {
    if (!fighter || fighter->stunnedDuration > 0.0f)
        return;
    const int scatter = fighter->TomloSkill ? engine::Random::Global().Int(-7, 6) : 1;
    // With both sides held, the one held for less time wins whatever dir says: left at 0.5 s and
    // right at 0.1 s make both hops of the frame go right. A timer of 0 means not held, so a
    // single press keeps dir.
    int side = dir;
    if (fighter->isMovingLeft > 0.0f && fighter->isMovingLeft < fighter->isMovingRight)
        side = 1;
    else if (fighter->isMovingRight > 0.0f && fighter->isMovingRight < fighter->isMovingLeft)
        side = -1;

    engine::Transform& t = fighter->transform();
    const float a = fighter->acceleration;
    // The lean grows with acceleration: 10 degrees at 1, 60 at 2 and 90, flat sideways, at 2.6. A
    // long dash thus trades height for speed. The rotation is set before up() is read, because the
    // velocity follows the new lean.
    t.SetRotation(static_cast<float>(scatter) * (50.0f * a - 40.0f) * static_cast<float>(side));
    const engine::Vec2 velocity = t.up() * (force * a);
    if (auto* rb = fighter->body())
        rb->SetVelocity(velocity);

    // CorvenSkill drags the opponent along at the same velocity, tilted 40 degrees to the opposite
    // side; the opponent's stun is not looked at.
    if (fighter->CorvenSkill && fighter->otherZorlin) {
        YourZorlin* other = fighter->otherZorlin.get();
        other->transform().SetRotation(-40.0f * static_cast<float>(side));
        if (auto* rb = other->body())
            rb->SetVelocity(velocity);
    }
    // Raised after the velocity is set, so it counts from the next hop on. From 1, a 0.02 s frame
    // adds 0.02 * 3.5 and gives 1.07; the growth feeds on itself until Break puts it back to 1.
    fighter->acceleration += FrameTime() * (0.5f * fighter->acceleration + 3.0f);
}

void GameController::Break(YourZorlin* fighter) {
    if (!fighter || fighter->stunnedDuration > 0.0f)
        return;
    // The acceleration resets at any speed; the flash, the sound and the dead stop below are kept
    // for speeds above 12.
    fighter->acceleration = 1.0f;
    auto* rb = fighter->body();
    if (!rb || !(rb->speed() > 12.0f))
        return;
    GameObject& self = fighter->gameObject();
    engine::Instantiate("Particles/FLASH", self.transform().position(), self.transform().rotation(),
                        &self);
    sound::PlaySFX("SFX_SPLASH");
    rb->SetDrag(35.0f);
    self.transform().SetRotation(0.0f);
    rb->SetVelocity(engine::Vec2{0.0f, 0.0f});
}

void GameController::MoveRelease(YourZorlin* fighter) {
    // Works during a stun too, unlike Break, so a key let go while stunned does not count as held
    // afterwards. Velocity and acceleration stay as they are.
    if (!fighter)
        return;
    fighter->isMovingLeft = 0.0f;
    fighter->isMovingRight = 0.0f;
}

// ---------------------------------------------------------------- specials and characters

void GameController::UseSpecial1() {
    if (!isWingleOneAI && WingleOne)
        WingleOne->SpecialUse();
}

void GameController::UseSpecial2() {
    if (!isWingleTwoAI && WingleTwo)
        WingleTwo->SpecialUse();
}

// A true result also means the fighter exists; the key path relies on that when it calls
// SpecialUse without a null test.
bool GameController::IsReady(const YourZorlin* fighter) {
    return fighter && fighter->SpecialCurrent >= fighter->SpecialMax &&
           !fighter->gameObject().CompareTag(Tags::Dead);
}

void GameController::DressFighter(YourZorlin* fighter) {
    GameObject* object = &fighter->gameObject();
    present::SetPicture(object, ResourcePaths::ZorlinPicturePath(fighter->zorlinType));
    present::AdoptAnimations(object, ResourcePaths::ZorlinAnimationSetPath(fighter->zorlinType));
}

void GameController::RandomZorlins(YourZorlin* fighter) {
    if (!fighter)
        return;
    auto value = Enums::ZorlinName::END;
    for (;;) {
        fighter->zorlinType = value;
        if (IsPlayableZorlin(value))
            break;
        value = static_cast<Enums::ZorlinName>(engine::Random::Global().Int(0, 47));
    }
    DressFighter(fighter);
    fighter->SpecialCurrent = 0.0f;
    fighter->GetFightingStyle();
    // Each random opponent raises the difficulty by one, but not past 3: at 4 the charge formula
    // in SpecialGradualIncrease would divide by zero.
    difficulty = std::min(difficulty + 1, 3);
}

void GameController::SpecialGradualIncrease(YourZorlin* fighter) {
    if (!fighter)
        return;
    // An inactive fighter or one under VorlaSkill gains no charge, and the smash texts of both
    // seats are hidden.
    if (!fighter->gameObject().activeInHierarchy() || fighter->VorlaSkill) {
        Hide(SmashText1.get());
        Hide(SmashText2.get());
        return;
    }
    // The charge rate rises as health falls: 0 at full health, 1.5 a second at half and 3 with
    // none left. The casts keep the division from cutting the fraction off. The field is shared by
    // the seats and worked out anew on each call.
    specialChargeSpeed =
        3.0f - static_cast<float>(fighter->HPCurrent) / static_cast<float>(fighter->HPMax) * 3.0f;
    const float dt = FrameTime();
    if (fighter->isHooman) {
        fighter->SpecialCurrent += dt * specialChargeSpeed;
    } else if (fighter->zorlinType == Enums::ZorlinName::AZO) {
        // A computer AZO charges at four times the human rate and skips the difficulty scaling.
        fighter->SpecialCurrent += dt * specialChargeSpeed * 4.0f;
    } else {
        // At half health and a DynamicDifficulty of 1, difficulty 0 gains 1.5 / 4 = 0.375 a second
        // and difficulty 3 gains 1.5 * 1.6 / 1 = 2.4.
        float a = dt * specialChargeSpeed;
        if (difficulty == 3)
            a *= 1.6f;
        a = a * progress::DynamicDifficulty() / static_cast<float>(4 - difficulty);
        fighter->SpecialCurrent += a;
    }
}

// ---------------------------------------------------------------- match start

void GameController::Start() {
    keys_ = KeyBindings::All();
    // gameMode still holds its static value here; the stored mode is read later, in GetGameMode.
    if (gameMode == Mode::ARCADE) {
        // The ladder starts at 1; a missing or damaged position plays the first stage rather
        // than a stage that does not exist.
        const int n = std::max(1, Settings::GetInt(Prefs::STAGENUMBER));
        // Ladder position 1 plays stage 0 and position 8 plays stage 7; from 9 on it is
        // INNER_SPACE.
        Settings::SetInt(Prefs::STAGEtype,
                         n - 1 < 8 ? n - 1 : static_cast<int>(Enums::Stage::INNER_SPACE));
    }
    // Placed after the ladder step so that the tutorial's stage wins. The two fighters are stored
    // because ChangeFace reads them back from the settings.
    if (TutorialManager::isTutorial) {
        gameMode = Mode::ARCADE;
        difficulty = 0;
        Settings::SetInt(Prefs::STAGEtype, static_cast<int>(Enums::Stage::MAGICAL_ACADEMY));
        Settings::SetInt(Prefs::WINGLEONEint, static_cast<int>(Enums::ZorlinName::ZEPH));
        Settings::SetInt(Prefs::WINGLETWOint, static_cast<int>(Enums::ZorlinName::DROSS));
    }
    int stage = Settings::GetInt(Prefs::STAGEtype);
    // The draw is written back because PlayBGMs and GetDifficulty read the stage from the settings
    // again and must see the same one.
    if (stage == static_cast<int>(Enums::Stage::RANDOM)) {
        stage = engine::Random::Global().Int(0, 7);
        Settings::SetInt(Prefs::STAGEtype, stage);
    }

    const float rotation = transform().rotation();
    engine::Instantiate(ResourcePaths::StagePath(static_cast<Enums::Stage>(stage)), kStagePosition,
                        rotation);
    // Found before the overlay is made, since the overlay is attached to it; the computer's passes
    // also read it for the screen's centre.
    cameraMain = present::MainCamera();

    const char* overlay =
        stage == static_cast<int>(Enums::Stage::OCEAN_PARADISE)   ? ResourcePaths::Bubbles
        : stage == static_cast<int>(Enums::Stage::TOWN_OUTSKIRTS) ? ResourcePaths::Ulan
                                                                  : nullptr;
    if (overlay)
        if (GameObject* o = engine::Instantiate(overlay))
            o->SetParent(present::ObjectOf(cameraMain.get()), true);

    InitializeStuff();
    MessageWarmUp::Apply(*this);

    if (gameMode == Mode::HOLD_HANDS) {
        // Hold-hands play pools both fighters' lives and ends below zero, so this gives the pair
        // one more.
        if (WingleTwo)
            WingleTwo->life += 1;
        StartRoutine(SetRandomCoopMessage(PromptMessage::GetRandomCoopMessages()));
    } else {
        StartRoutine(SetRandomReadyMessage(PromptMessage::GetRandomReadyMessages()));
    }

    ComputerOpponent::StartBackgroundRoutines(*this);

    // Has to follow InitializeStuff: the mode is read there, and in survival RandomZorlins raises
    // the difficulty for each computer seat, which this sets back to 0.
    GetDifficulty();
    progress::SaveGame();
}

void GameController::InitializeStuff() {
    PlayBGMs();
    // The human or computer flags set here decide the panels and the faces chosen below, so this
    // comes before them.
    GetGameMode();

    YourZorlin* one = WingleOne.get();
    YourZorlin* two = WingleTwo.get();
    for (YourZorlin* f : {one, two})
        if (f)
            if (auto* rb = f->body())
                rb->SetGravityScale(static_cast<float>(YourZorlin::gravity));
    if (one)
        one->playerNumber = 1;
    if (two)
        two->playerNumber = 2;

    // Two people in head-to-head or hold-hands play get the corner panels whatever the setting
    // says; otherwise the stored control scheme decides, with 0 meaning corner.
    const bool bothHuman = !isWingleOneAI && !isWingleTwoAI;
    bool corner;
    if ((gameMode == Mode::HEAD_TO_HEAD || gameMode == Mode::HOLD_HANDS) && bothHuman)
        corner = true;
    else
        corner = Settings::GetInt(Prefs::CONTROLS,
                                  static_cast<int>(SettingsEnums::kDefaultControlScheme)) == 0;
    ShowObject(Buttons1Panel1, corner);
    ShowObject(Buttons2Panel1, corner);
    ShowObject(Buttons1Panel2, !corner);
    ShowObject(Buttons2Panel2, !corner);
    if (one)
        one->Controls = corner ? Buttons1Panel1 : Buttons1Panel2;
    if (two)
        two->Controls = corner ? Buttons2Panel1 : Buttons2Panel2;

    if (isWingleOneAI && one && one->Controls)
        one->Controls->transform().SetPosition(kOffScreen);
    if (isWingleTwoAI && two && two->Controls)
        two->Controls->transform().SetPosition(kOffScreen);

    for (YourZorlin* f : {one, two})
        if (f)
            f->GetControlButtons();

    LangawKills = 0;
    ChangeFace();
    GetMaxKillGoal();
    // Follows ChangeFace, which settles zorlinType; RandomZorlins keeps the same order, type first
    // and style after.
    for (YourZorlin* f : {one, two})
        if (f)
            f->GetFightingStyle();
}

void GameController::GetGameMode() {
    gameMode = static_cast<Mode>(Settings::GetInt(Prefs::GAMEMODEint));
    isWingleOneAI = Settings::GetInt(Prefs::PLAYER1isHOOMAN) != 1;
    isWingleTwoAI = Settings::GetInt(Prefs::PLAYER2isHOOMAN) != 1;
    for (auto [fighter, ai] :
         {std::pair{WingleOne.get(), isWingleOneAI}, std::pair{WingleTwo.get(), isWingleTwoAI}}) {
        if (!fighter)
            continue;
        fighter->isHooman = !ai;
        if (!ai)
            continue;
        // A computer seat's buttons can be neither seen nor pressed.
        for (engine::Button* b : {fighter->ControlLeft.get(), fighter->ControlRight.get()})
            if (GameObject* o = present::ObjectOf(b))
                o->transform().localScale = engine::Vec2{0.0f, 0.0f};
    }
}

void GameController::GetDifficulty() {
    // A stored value outside the known strengths would make the charge divide by zero or go
    // negative, so it is kept within EASY..PRO.
    difficulty = std::clamp(Settings::GetInt(Prefs::DIFFICULTY), 0, 3);
    // The Architect's stage lifts difficulty 0 to 1 and 1 to 2 but leaves 2 and 3 alone. Survival
    // is tested last so that it overrides both this and the stored value.
    if (Settings::GetInt(Prefs::STAGEtype) == static_cast<int>(Enums::Stage::THE_ARCHITECT) &&
        difficulty <= 1)
        difficulty += 1;
    if (gameMode == Mode::SURVIVAL)
        difficulty = 0;
}

void GameController::PlayBGMs() {
    if (TutorialManager::isTutorial)
        return;
    // Indexed by the stage number, so the order must follow the Enums::Stage values 0 to 7. A
    // stage outside that range starts no track here.
    static constexpr const char* kMusic[] = {
        "BGM_SILENT",       "BGM_DISTORTED", "BGM_REALTIME",  "BGM_LOST",
        "BGM_ECCLESIASTES", "BGM_PILGRIM",   "BGM_EXTRACTUM", "BGM_TERMINUS",
    };
    const int stage = Settings::GetInt(Prefs::STAGEtype);
    if (stage >= 0 && stage < 8)
        sound::PlayBGM(kMusic[stage]);
}

void GameController::ChangeFace() {
    const int ladder = Settings::GetInt(Prefs::STAGENUMBER);
    struct Seat {
        YourZorlin* fighter;
        bool ai;
        const char* key;
    };
    for (const Seat& seat : {Seat{WingleOne.get(), isWingleOneAI, Prefs::WINGLEONEint},
                             Seat{WingleTwo.get(), isWingleTwoAI, Prefs::WINGLETWOint}}) {
        if (!seat.fighter)
            continue;
        if (gameMode == Mode::SURVIVAL && seat.ai) {
            RandomZorlins(seat.fighter);
            continue;
        }
        const auto stored = static_cast<Enums::ZorlinName>(Settings::GetInt(seat.key));
        // Only a computer seat in arcade gets its fighter from the ladder. Position 1 asks
        // ArcadeEnemy for index 0; a position of zero or less passes -1, with the stored choice
        // alongside.
        seat.fighter->zorlinType = gameMode == Mode::ARCADE && seat.ai
                                       ? progress::ArcadeEnemy(ladder > 0 ? ladder - 1 : -1, stored)
                                       : stored;
        DressFighter(seat.fighter);
    }
    if (WingleOne)
        present::SetPicture(ProfilePic1.get(),
                            ResourcePaths::ZorlinPicturePath(WingleOne->zorlinType));
    if (WingleTwo)
        present::SetPicture(ProfilePic2.get(),
                            ResourcePaths::ZorlinPicturePath(WingleTwo->zorlinType));
}

void GameController::GetMaxKillGoal() {
    // The setting is an index, not a count: 0 to 3 stand for 1, 2, 3 and 5 kills. Any other value
    // leaves maxKill as it was.
    static constexpr int kGoals[] = {1, 2, 3, 5};
    const int goal = Settings::GetInt(Prefs::KILLGOALint);
    if (goal >= 0 && goal < 4)
        maxKill = kGoals[goal];
}

// ---------------------------------------------------------------- frame loop

void GameController::OnDestroy() {
    MatchClock::Reset();
    // Time scale and fixed step belong to the whole engine, so a change made during the match
    // would carry over into the next scene.
    engine::Time::SetTimeScale(1.0);
    engine::Time::SetFixedDeltaTime(0.02);
}

void GameController::Update() {
    const float dt = FrameTime();
    // Set to 2 or 1 s by the finisher and power-up messages; once it has run out, the text is
    // hidden again on each frame.
    if (finisherIDDuration > 0.0f)
        finisherIDDuration -= dt;
    if (finisherIDDuration <= 0.0f)
        Hide(FinisherIDText.get());

    YourZorlin* one = WingleOne.get();
    YourZorlin* two = WingleTwo.get();
    if (one && one->comboDuration <= 0.0f)
        Hide(SmashText1.get());
    if (two && two->comboDuration <= 0.0f)
        Hide(SmashText2.get());

    // The keys fire a special only when the portrait already shows it ready, not when the gauge
    // fills later in this frame.
    const bool oneReady = RefreshSeat(one, ProfilePic1.get(), SpecialCounter1.get(), 0);
    const bool twoReady = RefreshSeat(two, ProfilePic2.get(), SpecialCounter2.get(), 1);

    const bool speeding =
        (one && one->speedLineDuration > 0.0f) || (two && two->speedLineDuration > 0.0f);
    ShowObject(SpeedLine, speeding);

    if (one)
        SpecialGradualIncrease(one);
    if (two)
        SpecialGradualIncrease(two);

    if (dangerPanel) {
        const float alpha =
            (one ? one->dangerAlphaConstant : 0.0f) + (two ? two->dangerAlphaConstant : 0.0f);
        present::SetColor(present::ImageOn(dangerPanel.get()), engine::Color{1, 0, 0, alpha});
    }

    // RefreshScores and EndTests use both fighters without null tests, so they run only when both
    // seats are filled.
    if (one && two) {
        RefreshScores(*one, *two);
        EndTests();
    }

    MapKeyboardAndGamePad(oneReady, twoReady);

    if (isWingleOneAI && canAIMove1)
        ComputerOpponent::Think(*this, WingleOne);
    if (isWingleTwoAI && canAIMove2) {
        if (!TutorialManager::isTutorial)
            ComputerOpponent::Think(*this, WingleTwo);
        else if (two)
            TutorialOpponent::AIver1(*this, *two);
    }
}

void GameController::RefreshScores(const YourZorlin& one, const YourZorlin& two) {
    // Everything the two lines depend on. They are built again only if one of these six values or
    // a text object differs from the last time.
    const std::array<int, 6> shows = {static_cast<int>(gameMode), LangawKills, one.life + two.life,
                                      one.isHooman ? 1 : 0,       one.kills,   two.kills};
    if (shows == scoreShown_ && leftShown_ == LeftKillsText && rightShown_ == RightKillsText)
        return;
    std::string left, right;
    if (gameMode == Mode::HOLD_HANDS) {
        left = "Total Kills: " + std::to_string(LangawKills);
        // EndTests lets the pool fall below zero before it ends the game, so the display stops at
        // 0.
        right = "Health Card: " + std::to_string(std::max(0, one.life + two.life));
    } else if (gameMode == Mode::SURVIVAL) {
        if (one.isHooman)
            left = "Total Kills: " + std::to_string(one.kills);
        else
            right = "Total Kills: " + std::to_string(two.kills);
    } else {
        left = "P.One Kills: " + std::to_string(one.kills);
        right = "P.Two Kills: " + std::to_string(two.kills);
    }
    present::SetText(LeftKillsText.get(), left);
    present::SetText(RightKillsText.get(), right);
    scoreShown_ = shows;
    leftShown_ = LeftKillsText;
    rightShown_ = RightKillsText;
}

bool GameController::RefreshSeat(YourZorlin* fighter, engine::Image* portrait,
                                 engine::Text* counter, int seat) {
    if (!fighter)
        return false;
    SeatShown& shown = seatShown_[static_cast<size_t>(seat)];
    const bool ready = IsReady(fighter);
    // The portrait's button is looked up again only when the portrait or its button changed.
    if (shown.portrait.get() != portrait || !shown.button) {
        shown.portrait = portrait;
        shown.button = present::ButtonOn(present::ObjectOf(portrait));
    }
    present::SetInteractable(shown.button.get(), ready);
    if (GameObject* glow = KeptChild(shown.torvan, fighter->gameObject(), "SUPERTORVAN"))
        glow->SetActive(ready);
    // Compared by bits, so a NaN equals itself and does not force a refresh on each frame.
    const uint32_t current = std::bit_cast<uint32_t>(fighter->SpecialCurrent);
    const uint32_t max = std::bit_cast<uint32_t>(fighter->SpecialMax);
    if (!counter || shown.counter.get() != counter || shown.current != current ||
        shown.max != max) {
        // The gauge fills a little every frame, but its read-out changes only every few.
        const int key = GaugeKey(fighter->SpecialCurrent, fighter->SpecialMax);
        // kGaugeOther covers many different texts, so with that key an equal key proves nothing
        // and the text is written again.
        if (!counter || shown.counter.get() != counter || key != shown.key || key == kGaugeOther)
            present::SetText(counter, GaugeText(fighter->SpecialCurrent, fighter->SpecialMax));
        shown.counter = counter;
        shown.current = current;
        shown.max = max;
        shown.key = key;
    }
    return ready;
}

void GameController::EndTests() {
    YourZorlin* one = WingleOne.get();
    YourZorlin* two = WingleTwo.get();
    if (gameMode == Mode::HOLD_HANDS) {
        // WingleCoopLose latches the end, since the lives stay below zero on later frames and the
        // routines must start once.
        if (one->life + two->life < 0 && !WingleCoopLose) {
            WingleCoopLose = true;
            YourZorlin* named = one->kills > 0 ? one : two;
            StartRoutine(SetMessage("GAME OVER!", "Ay, patay si " + named->Name()));
            StartRoutine(GoToResultCoop(named->zorlinType, LangawKills));
            ShowObject(GameEnd, true);
        }
        return;
    }
    if (gameMode == Mode::SURVIVAL) {
        // The pairing is tried both ways, human first: one kill by the computer ends the run, and
        // the score is the human's own kills.
        for (auto [human, computer] : {std::pair{one, two}, std::pair{two, one}}) {
            if (human->isHooman && computer->kills >= 1 && !WingleCoopLose) {
                WingleCoopLose = true;
                StartRoutine(SetMessage("GAME OVER!", "Nadali ka ni " + computer->Name()));
                StartRoutine(GoToResultSurvival(human->zorlinType, human->kills));
                ShowObject(GameEnd, true);
            }
        }
        return;
    }
    for (auto [fighter, wins] : {std::pair{one, &WingleOneWins}, std::pair{two, &WingleTwoWins}}) {
        // The kill count has to hit the goal exactly. With both on the goal in the same frame seat
        // one wins, because its flag is set before seat two is tested, and the flags keep later
        // frames out.
        if (fighter->kills == maxKill && !WingleOneWins && !WingleTwoWins) {
            *wins = true;
            RandomWinMessage(fighter->zorlinType);
            StartRoutine(GoToResult(fighter, fighter->isHooman ? 1 : 0));
            ShowObject(GameEnd, true);
        }
    }
}

namespace {

// What one seat's keys and pad ask for in this frame.
struct SeatControls {
    bool brake = false;    // a direction went down: brake
    bool left = false;     // held
    bool right = false;    // held
    bool release = false;  // a direction was let go: the dash ends
    bool special = false;  // went down
};

// A seat's own pad (a second pad has joined the run): the seat-one mapping, d-pad or stick left
// or down, right or up, and the left shoulder. Its pushes and lets-go brake and release as keys
// do, so a pad pulled out mid-dash lets go of it.
void ReadSeatPad(const engine::InputState& in, int slot, bool& wasLeft, bool& wasRight,
                 SeatControls& c) {
    // A diagonal such as left and up makes both sides true; JumpTowards then settles which one
    // wins.
    const engine::Vec2 d = in.GetPadDirection(slot);
    const bool left = d.x < 0.0f || d.y < 0.0f;
    const bool right = d.x > 0.0f || d.y > 0.0f;
    // Edges come from comparing with the last frame's sides, which the caller keeps. Results are
    // joined with what the keys gave, so keys and pad work together.
    c.brake = c.brake || (left && !wasLeft) || (right && !wasRight);
    c.release = c.release || (!left && wasLeft) || (!right && wasRight);
    c.left = c.left || left;
    c.right = c.right || right;
    c.special = c.special || in.GetPadButtonDown(slot, 4);
    wasLeft = left;
    wasRight = right;
}

}  // namespace

void GameController::MapKeyboardAndGamePad(bool oneReady, bool twoReady) {
    YourZorlin* one = WingleOne.get();
    YourZorlin* two = WingleTwo.get();
    const bool dev = LaunchFlags::devKeys;
    const engine::InputState& in = Input::State();
    // Nothing pressed, held or let go (most frames, and every frame of a computer match), and no
    // pad push left over to let go of: every mapping below would come out false.
    if (in.quiet() && in.GetPadSlot(1) == engine::InputState::PadSlot::kEmpty && !padLeft_[0] &&
        !padRight_[0]) {
        padLeft_ = {false, false};
        padRight_ = {false, false};
        return;
    }

    std::array<SeatControls, 2> seats{};
    for (size_t i = 0; i < seats.size(); ++i) {
        const auto& k = keys_[i];
        const Key left = k[static_cast<size_t>(SeatAction::kLeft)];
        const Key right = k[static_cast<size_t>(SeatAction::kRight)];
        SeatControls& c = seats[i];
        c.brake = in.GetKeyDown(left) || in.GetKeyDown(right);
        c.left = in.GetKey(left);
        c.right = in.GetKey(right);
        c.release = in.GetKeyUp(left) || in.GetKeyUp(right);
        c.special = in.GetKeyDown(k[static_cast<size_t>(SeatAction::kSpecial)]);
    }
    if (in.GetPadSlot(1) != engine::InputState::PadSlot::kEmpty) {
        // A pad per seat: the first pad's slot drives seat one, the second's seat two.
        for (size_t i = 0; i < seats.size(); ++i)
            ReadSeatPad(in, static_cast<int>(i), padLeft_[i], padRight_[i], seats[i]);
    } else {
        // One pad steers both seats: seat one by the d-pad or stick and the left shoulder,
        // seat two by X, B and the right shoulder. Letting go ends the dash as a key's release
        // does: the stick back inside its dead zone (the axes read 0 there), or X or B up.
        const float h = Input::GetAxis(engine::InputState::kDpadH);
        const float v = Input::GetAxis(engine::InputState::kDpadV);
        const bool left = h < 0.0f || v < 0.0f;
        const bool right = h > 0.0f || v > 0.0f;
        seats[0].left = seats[0].left || left;
        seats[0].right = seats[0].right || right;
        // The last frame's sides show the let-go. A single pad does not ask for a brake, only for
        // hops, releases and specials.
        seats[0].release = seats[0].release || (padLeft_[0] && !left) || (padRight_[0] && !right);
        seats[0].special = seats[0].special || Input::GetJoystickButtonDown(4);
        seats[1].left = seats[1].left || Input::GetJoystickButton(2);
        seats[1].right = seats[1].right || Input::GetJoystickButton(1);
        seats[1].release =
            seats[1].release || Input::GetJoystickButtonUp(2) || Input::GetJoystickButtonUp(1);
        seats[1].special = seats[1].special || Input::GetJoystickButtonDown(5);
        // Seat two steers by buttons here, so its marks stay clear and a second pad joining later
        // starts without a false let-go.
        padLeft_ = {left, false};
        padRight_ = {right, false};
    }

    const SeatControls& c1 = seats[0];
    const SeatControls& c2 = seats[1];
    // Order matters within the frame. Seat one brakes first, so the hop of a fresh press starts
    // from acceleration 1. Seat two hops first and brakes last, so that hop still uses the old
    // acceleration and the reset counts from the next.
    if (c1.brake)
        Break(one);
    if (c1.left)
        OneLeft();
    if (c1.release)
        MoveRelease(one);
    if (c1.right)
        OneRight();
    if (c1.special && oneReady)
        one->SpecialUse();
    if (c2.special && twoReady)
        two->SpecialUse();
    if (dev && Input::GetKeyDown(Key::kLeftBracket) && one)
        one->SpecialCurrent += 300.0f;
    if (dev && Input::GetKeyDown(Key::kRightBracket) && two)
        two->SpecialCurrent += 300.0f;
    if (dev && Input::GetKeyDown(Key::kI) && two) {
        two->transform().SetRotation(0.0f);
        if (auto* rb = two->body())
            rb->SetVelocity(two->transform().up() * force);
    }
    if (c2.left)
        TwoLeft();
    if (c2.right)
        TwoRight();
    if (c2.release)
        MoveRelease(two);
    if (c2.brake)
        Break(two);
    if (dev && Input::GetKeyDown(Key::kEscape))
        DevKill(one);
    if (dev && Input::GetKeyDown(Key::kP))
        DevKill(two);
}

void GameController::DevKill(YourZorlin* fighter) {
    if (!fighter)
        return;
    fighter->kills += 1;
    // In survival a kill past the high score also pays 300 per kill so far: the fourth kill over a
    // record of 3 adds 50 + 1200 = 1250.
    if (gameMode == Mode::SURVIVAL) {
        progress::AddBP(50);
        if (fighter->kills > progress::SurvivalHighScore())
            progress::AddBP(fighter->kills * 300);
    }
}

// ---------------------------------------------------------------- messages

namespace {

// Restarts the main text's entry animation and shows the two lines.
void ShowMainText(GameController& gc, const std::string& main, const std::string& sub) {
    Reshow(present::ObjectOf(gc.MainText.get()));
    present::SetText(gc.MainText.get(), main);
    present::SetText(gc.SubText.get(), sub);
}

// The strings are taken by value because the coroutine outlives the call that made it. The
// controller may be gone after the wait, so it is tested again before it is touched.
Routine MessageRoutine(Ref<GameController> gc, std::string main, std::string sub, double seconds) {
    if (!gc)
        co_return;
    ShowMainText(*gc, main, sub);
    co_await engine::Wait(seconds);
    if (gc)
        Hide(gc->MainText.get());
}

// The second voice's name is a plain pointer held across the first wait, so it must be a literal
// or live as long as the routine.
Routine GreetingRoutine(Ref<GameController> gc, const char* firstVoice, std::string main,
                        std::string sub, const char* secondVoice, std::string fmain,
                        std::string fsub) {
    if (!gc)
        co_return;
    sound::PlayVOX(firstVoice);
    ShowMainText(*gc, main, sub);
    // The second phase is known now: its lines get ready while the first one shows.
    if (engine::Text* text = gc->MainText.get())
        text->prepared = {fmain};
    if (engine::Text* text = gc->SubText.get())
        text->prepared = {fsub};
    co_await engine::Wait(3.5);
    if (!gc)
        co_return;
    sound::PlayVOX(secondVoice);
    ShowMainText(*gc, fmain, fsub);
    for (engine::Text* text : {gc->MainText.get(), gc->SubText.get()})
        if (text)
            text->prepared.clear();
    co_await engine::Wait(3.0);
    if (gc)
        Hide(gc->MainText.get());
}

// For the message setters that do their work during the call but must still return a Routine: the
// change shows even if the routine is not started.
Routine NothingRoutine() {
    co_return;
}

}  // namespace

Routine GameController::SetMessage(std::string main, std::string sub) {
    return MessageRoutine(this, std::move(main), std::move(sub), 3.0);
}

Routine GameController::SetRandomDeadMessage(PromptMessage theMessage, std::string theDead) {
    return MessageRoutine(this, theDead + theMessage.MainMessage(), theMessage.SubMessage(), 3.5);
}

Routine GameController::SetFinishMessageRoutine(std::string message, int BP) {
    present::SetText(FinisherIDText.get(), message + "\r\n+" + std::to_string(BP) + "BP");
    Reshow(present::ObjectOf(FinisherIDText.get()));
    // Update counts this down and hides the text when it ends, so no waiting routine is needed and
    // a newer message simply starts the time afresh.
    finisherIDDuration = 2.0f;
    return NothingRoutine();
}

Routine GameController::SetPowerupMessageRoutine(std::string message) {
    present::SetText(FinisherIDText.get(), message);
    Reshow(present::ObjectOf(FinisherIDText.get()));
    finisherIDDuration = 1.0f;
    return NothingRoutine();
}

Routine GameController::SetSMASHMessageRoutine(int who, std::string message) {
    // A who other than 1 or 2 shows nothing. Update hides the text whenever that fighter's
    // comboDuration is spent, so it must be above zero for the text to stay.
    engine::Text* text = who == 1 ? SmashText1.get() : who == 2 ? SmashText2.get() : nullptr;
    if (text) {
        present::SetText(text, message);
        Reshow(present::ObjectOf(text));
    }
    return NothingRoutine();
}

Routine GameController::SetRandomReadyMessage(PromptMessage theMessage) {
    if (TutorialManager::isTutorial)
        return NothingRoutine();
    return GreetingRoutine(this, "VOX_WHOWILLSURVIVE", "WHO WILL SURVIVE?!",
                           theMessage.MainMessage(), "VOX_ENGAGE", "FIGHT FOR YOUR LIFE!",
                           theMessage.fMainMessage());
}

Routine GameController::SetRandomCoopMessage(PromptMessage theMessage) {
    return GreetingRoutine(this, "VOX_SURVIVAL", theMessage.MainMessage(), theMessage.SubMessage(),
                           "VOX_DONTDIE", theMessage.fMainMessage(), theMessage.fSubMessage());
}

void GameController::RandomWinMessage(Enums::ZorlinName winner) {
    const std::string name = ToString(winner);
    switch (engine::Random::Global().Int(0, 4)) {
        case 0:
            StartRoutine(SetMessage("FIGHT END!", "Durog ka kay " + name));
            break;
        case 1:
            StartRoutine(SetMessage("CONFLICT RESOLVED!", "Bati na kayo ni " + name));
            break;
        case 2:
            StartRoutine(SetMessage("GAME SET!", "Ang nagwagi - " + name));
            break;
        case 3:
            StartRoutine(SetMessage("VENGEANCE IS SERVED!", "Justice is with " + name));
            break;
        default:
            StartRoutine(SetMessage("PARTY IS OVER!", "GGWP " + name));
            break;
    }
}

// ---------------------------------------------------------------- results

namespace {

// The kills are read after the delay, so those made in the last 3 s count. Either object may go
// during the wait, hence the tests; a lost winner leaves the stored winner type unchanged.
Routine VersusResult(Ref<GameController> gc, Ref<YourZorlin> winner, int winnerPlayer) {
    co_await engine::Wait(kResultDelay);
    if (!gc)
        co_return;
    Settings::SetInt(Prefs::WINNERisHOOMAN, winnerPlayer);
    if (winner)
        Settings::SetInt(Prefs::WINNERzorlinType, static_cast<int>(winner->zorlinType));
    Settings::SetInt(Prefs::WINGLEONE_KILLSint, gc->WingleOne ? gc->WingleOne->kills : 0);
    Settings::SetInt(Prefs::WINGLETWO_KILLSint, gc->WingleTwo ? gc->WingleTwo->kills : 0);
    engine::Engine::Current().LoadScene(SceneNames::BattleResult);
}

// Type and score come by value from the moment the run ended, so this needs no controller and
// later kills do not change the result.
Routine RunResult(Enums::ZorlinName naiwan, int score) {
    co_await engine::Wait(kResultDelay);
    Settings::SetInt(Prefs::WINNERzorlinType, static_cast<int>(naiwan));
    Settings::SetInt(Prefs::WINGLEONE_KILLSint, score);
    engine::Engine::Current().LoadScene(SceneNames::BattleResult);
}

}  // namespace

Routine GameController::GoToResult(Ref<YourZorlin> winnerZorlin, int winnerPlayer) {
    return VersusResult(this, std::move(winnerZorlin), winnerPlayer);
}

Routine GameController::GoToResultCoop(Enums::ZorlinName naiwan, int score) {
    return RunResult(naiwan, score);
}

Routine GameController::GoToResultSurvival(Enums::ZorlinName naiwan, int score) {
    return RunResult(naiwan, score);
}

}  // namespace game
