/*
 * Plays one match between two computer fighters frame by frame and gathers its result. The
 * constructor puts the choices into the settings store, builds an engine and loads the battle
 * scene. Step then runs a frame, samples the controller and looks for a stored winner or the time
 * cap, and Conclude fills in the final figures. The settings store, the game's statics and the
 * kill observer are shared across the process, so two matches must not overlap in time.
 */
#include "game/launch/SimulatedMatch.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/storage/Settings.h"
#include "game/content/GameContent.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/References.h"

namespace game {
namespace {

using engine::Settings;

constexpr double kFrame = 1.0 / 60.0;

// Seats count from 1; 0 means no seat, which covers a fighter that is neither of the controller's
// two and a kill reported before gc_ is set.
int SeatOf(const GameController* gc, const YourZorlin* fighter) {
    if (!gc || !fighter)
        return 0;
    return gc->WingleOne.get() == fighter ? 1 : gc->WingleTwo.get() == fighter ? 2 : 0;
}

}  // namespace

SimulatedMatch::SimulatedMatch(const SimulateOptions& options, int number, Enums::ZorlinName p1,
                               Enums::ZorlinName p2, uint64_t seed, bool presentation)
    : options_(options) {
    result_.number = number;
    result_.difficulty = options.difficulty;
    result_.seed = seed;
    result_.seats[0].character = p1;
    result_.seats[1].character = p2;

    // Launch values for every static that outlives scenes, and a fresh in-memory store.
    ResetAllStatics();
    Settings::Store().Open("");
    Settings::SetInt(Prefs::GAMEMODEint, static_cast<int>(options_.mode));
    Settings::SetInt(Prefs::PLAYER1isHOOMAN, 0);
    Settings::SetInt(Prefs::PLAYER2isHOOMAN, 0);
    Settings::SetInt(Prefs::WINGLEONEint, static_cast<int>(p1));
    Settings::SetInt(Prefs::WINGLETWOint, static_cast<int>(p2));
    Settings::SetInt(Prefs::STAGEtype, static_cast<int>(options_.stage));
    Settings::SetInt(Prefs::KILLGOALint, KillGoalSetting(options_.killGoal));
    Settings::SetInt(Prefs::DIFFICULTY, static_cast<int>(options_.difficulty));
    Settings::SetInt(Prefs::STAGENUMBER, 1);
    // The screen before a match carries the mode over; here the stored choice does.
    GameController::gameMode = options_.mode;

    engine_ = std::make_unique<engine::Engine>(seed);
    engine::Engine& e = *engine_;
    engine::AudioService::Install(e, false);
    if (presentation)
        engine::AddHeadlessPresentation(e);
    RegisterGameContent(e);
    // The result screen is where a simulated match ends; its own logic (points, saving) is not
    // part of the match.
    e.content().RegisterScene(SceneNames::BattleResult, [](engine::Engine&) {});

    // Set before the scene loads, so that no kill comes too early to be recorded. The lambda holds
    // this and reads engine_, so it has to be cleared before either goes away.
    ChainsawMove::killObserver = [this](const YourZorlin& killer, const YourZorlin& victim,
                                        ChainsawMove::Followup kind) {
        KillRecord k;
        k.at = engine_->clocks().time;
        k.killerSeat = SeatOf(gc_.get(), &killer);
        k.victimSeat = SeatOf(gc_.get(), &victim);
        k.finish = kind;
        if (k.victimSeat > 0)
            result_.seats[k.victimSeat - 1].deaths += 1;
        if (k.killerSeat > 0) {
            SeatResult& s = result_.seats[k.killerSeat - 1];
            // Each comparison adds 1 or 0, so a kill raises at most one of the three counters.
            // COOP, VORLA and ACCIDENT raise none, yet still enter the kills list.
            s.special += kind == ChainsawMove::Followup::SPECIAL;
            s.technical += kind == ChainsawMove::Followup::TECHNICAL;
            s.counter += kind == ChainsawMove::Followup::COUNTER;
        }
        result_.kills.push_back(k);
    };

    if (!e.LoadSceneNow(SceneNames::Battle)) {
        // With over_ set, the first Step returns false without running a frame, and gc_ stays
        // null.
        over_ = true;
        ChainsawMove::killObserver = nullptr;
        return;
    }
    gc_ = References::GameController();
}

SimulatedMatch::~SimulatedMatch() {
    ChainsawMove::killObserver = nullptr;
    engine_.reset();
}

bool SimulatedMatch::Step() {
    if (over_)
        return false;
    engine::Engine& e = *engine_;
    const uint64_t stepsBefore = e.clocks().fixedStepCount;
    e.RunFrame(kFrame);
    ++result_.frames;
    result_.physicsSteps += e.clocks().fixedStepCount - stepsBefore;
    result_.nonFinitePhysics = e.physics().nonFiniteCount();
    // Sampled before the end check, so that the last frame's kills and decision are in the result
    // when Conclude runs.
    Observe();
    // The result routine stores the winner, then asks for the result screen.
    const bool stored = WinnerStored() || e.sceneName() != SceneNames::Battle;
    // The cap counts game time, not wall time: a maxMinutes of 10 stops the match at 600 game
    // seconds.
    if (stored || e.clocks().time >= options_.maxMinutes * 60.0) {
        Conclude();
        return false;
    }
    return true;
}

bool SimulatedMatch::WinnerStored() {
    const uint64_t changes = engine::SettingsStore::changeCount();
    // The key is looked up again only when the change count has moved. settingsSeen_ starts at 0,
    // so the first call looks it up whatever the count is.
    if (changes != settingsSeen_ || settingsSeen_ == 0) {
        winnerStored_ = Settings::HasKey(Prefs::WINNERzorlinType);
        settingsSeen_ = changes;
    }
    return winnerStored_;
}

const MatchResult& SimulatedMatch::Play() {
    while (Step()) {
    }
    return result_;
}

void SimulatedMatch::Observe() {
    const GameController* c = gc_.get();
    if (!c)
        return;
    for (int s = 0; s < 2; ++s)
        if (const YourZorlin* f = (s == 0 ? c->WingleOne : c->WingleTwo).get()) {
            result_.seats[s].character = f->zorlinType;
            result_.seats[s].kills = f->kills;
        }
    // Taken once: decidedAt is below 0 until the first frame with an outcome, and later frames
    // leave time and seat alone. A co-op loss gives seat 0.
    if (result_.decidedAt < 0.0 && (c->WingleOneWins || c->WingleTwoWins || c->WingleCoopLose)) {
        result_.decidedAt = engine_->clocks().time;
        result_.winnerSeat = c->WingleOneWins ? 1 : c->WingleTwoWins ? 2 : 0;
    }
}

void SimulatedMatch::Conclude() {
    over_ = true;
    ChainsawMove::killObserver = nullptr;
    result_.gameSeconds = engine_->clocks().time;
    // Asked of the store directly, since Step also ends the match at the cap or on a scene change,
    // where a winner may not be stored.
    result_.finished = Settings::HasKey(Prefs::WINNERzorlinType);
    const bool coop = options_.mode == Enums::GameMode::HOLD_HANDS;
    if (result_.finished) {
        result_.winner = static_cast<Enums::ZorlinName>(Settings::GetInt(Prefs::WINNERzorlinType));
        if (coop) {
            result_.score = Settings::GetInt(Prefs::WINGLEONE_KILLSint);
        } else {
            // The stored kills replace those Observe sampled from the fighters; an unfinished
            // match keeps the sampled ones.
            result_.seats[0].kills = Settings::GetInt(Prefs::WINGLEONE_KILLSint);
            result_.seats[1].kills = Settings::GetInt(Prefs::WINGLETWO_KILLSint);
        }
    } else if (coop) {
        result_.score = GameController::LangawKills;
    }
    result_.stage = static_cast<Enums::Stage>(Settings::GetInt(Prefs::STAGEtype));
}

}  // namespace game
