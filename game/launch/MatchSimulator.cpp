#include "game/launch/MatchSimulator.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "engine/render/HeadlessPresentation.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/content/GameContent.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/core/ZorlinRules.h"
#include "game/fighters/YourZorlin.h"
#include "game/launch/SimulationReport.h"
#include "game/match/GameController.h"
#include "game/match/References.h"

namespace game {
namespace {

using engine::Settings;

constexpr double kFrame = 1.0 / 60.0;

// A data folder of its own for the run, removed afterwards: nothing the match might write lands
// in the player's folder.
class ScratchDataFolder {
  public:
    ScratchDataFolder() {
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "smash-zorlins-sim-XXXXXX").string();
        if (ec)
            pattern = "/tmp/smash-zorlins-sim-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchDataFolder() {
        if (path_.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

Enums::ZorlinName DrawCharacter(engine::Random& random) {
    for (;;) {
        const auto z = static_cast<Enums::ZorlinName>(random.Int(0, 47));
        if (IsRealCharacter(z))
            return z;
    }
}

int SeatOf(const GameController* gc, const YourZorlin* fighter) {
    if (!gc || !fighter)
        return 0;
    return gc->WingleOne.get() == fighter ? 1 : gc->WingleTwo.get() == fighter ? 2 : 0;
}

}  // namespace

MatchSimulator::MatchSimulator(SimulateOptions options) : options_(std::move(options)) {}

SimulationReport MatchSimulator::Run(const std::function<void(const MatchResult&)>& onMatch) {
    SimulationReport report;
    report.options = options_;
    engine::Stopwatch watch;

    ScratchDataFolder folder;
    std::string error;
    if (folder.path().empty() || !engine::DataFolder::Set(folder.path(), &error))
        engine::Log::Warning("No scratch data folder for the simulation: " + error);
    engine::Settings::Reopen();
    engine::Log::SetMinimumLevel(engine::Log::Level::kWarning);

    // One generator for the run's own choices; each match's engine gets a seed from it.
    engine::Random run(options_.seed);
    for (int i = 1; i <= options_.matches; ++i) {
        const Enums::ZorlinName p1 = options_.p1 ? *options_.p1 : DrawCharacter(run);
        const Enums::ZorlinName p2 = options_.p2 ? *options_.p2 : DrawCharacter(run);
        const uint64_t seed = run.NextRaw();
        report.matches.push_back(Play(i, p1, p2, seed));
        if (onMatch)
            onMatch(report.matches.back());
    }

    engine::Log::SetMinimumLevel(engine::Log::Level::kInfo);
    ResetAllStatics();
    Settings::Store().Open("");  // forget the last match's choices, keep away from any file
    engine::DataFolder::Reset();
    report.wallSeconds = watch.Seconds();
    return report;
}

MatchResult MatchSimulator::Play(int number, Enums::ZorlinName p1, Enums::ZorlinName p2,
                                 uint64_t seed) {
    MatchResult result;
    result.number = number;
    result.seed = seed;
    result.seats[0].character = p1;
    result.seats[1].character = p2;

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

    engine::Engine engine(seed);
    engine::AudioService::Install(engine, false);
    if (presentation_)
        engine::AddHeadlessPresentation(engine);
    RegisterGameContent(engine);
    // The result screen is where a simulated match ends; its own logic (points, saving) is not
    // part of the match.
    engine.content().RegisterScene(SceneNames::BattleResult, [](engine::Engine&) {});

    engine::Ref<GameController> gc;
    ChainsawMove::killObserver = [&result, &gc, &engine](const YourZorlin& killer,
                                                         const YourZorlin& victim,
                                                         ChainsawMove::Followup kind) {
        KillRecord k;
        k.at = engine.clocks().time;
        k.killerSeat = SeatOf(gc.get(), &killer);
        k.victimSeat = SeatOf(gc.get(), &victim);
        k.finish = kind;
        if (k.victimSeat > 0)
            result.seats[k.victimSeat - 1].deaths += 1;
        if (k.killerSeat > 0) {
            SeatResult& s = result.seats[k.killerSeat - 1];
            s.special += kind == ChainsawMove::Followup::SPECIAL;
            s.technical += kind == ChainsawMove::Followup::TECHNICAL;
            s.counter += kind == ChainsawMove::Followup::COUNTER;
        }
        result.kills.push_back(k);
    };

    if (!engine.LoadSceneNow(SceneNames::Battle)) {
        ChainsawMove::killObserver = nullptr;
        return result;
    }
    gc = References::GameController();

    const double cap = options_.maxMinutes * 60.0;
    for (;;) {
        engine.RunFrame(kFrame);
        ++result.frames;
        if (GameController* c = gc.get()) {
            for (int s = 0; s < 2; ++s)
                if (const YourZorlin* f = (s == 0 ? c->WingleOne : c->WingleTwo).get()) {
                    result.seats[s].character = f->zorlinType;
                    result.seats[s].kills = f->kills;
                }
            if (result.decidedAt < 0.0 &&
                (c->WingleOneWins || c->WingleTwoWins || c->WingleCoopLose)) {
                result.decidedAt = engine.clocks().time;
                result.winnerSeat = c->WingleOneWins ? 1 : c->WingleTwoWins ? 2 : 0;
            }
        }
        // The result routine stores the winner, then asks for the result screen.
        if (Settings::HasKey(Prefs::WINNERzorlinType) || engine.sceneName() != SceneNames::Battle)
            break;
        if (engine.clocks().time >= cap)
            break;
    }
    result.gameSeconds = engine.clocks().time;
    result.finished = Settings::HasKey(Prefs::WINNERzorlinType);
    if (result.finished) {
        result.winner = static_cast<Enums::ZorlinName>(Settings::GetInt(Prefs::WINNERzorlinType));
        if (options_.mode == Enums::GameMode::HOLD_HANDS) {
            result.score = Settings::GetInt(Prefs::WINGLEONE_KILLSint);
        } else {
            result.seats[0].kills = Settings::GetInt(Prefs::WINGLEONE_KILLSint);
            result.seats[1].kills = Settings::GetInt(Prefs::WINGLETWO_KILLSint);
        }
    } else if (options_.mode == Enums::GameMode::HOLD_HANDS) {
        result.score = GameController::LangawKills;
    }
    result.stage = static_cast<Enums::Stage>(Settings::GetInt(Prefs::STAGEtype));
    ChainsawMove::killObserver = nullptr;
    return result;
}

int RunSimulation(const SimulateOptions& options) {
    if (options.showHelp) {
        std::fputs(SimulateHelp().c_str(), stdout);
        return 0;
    }
    MatchSimulator simulator(options);
    std::function<void(const MatchResult&)> onMatch;
    if (!options.json)
        onMatch = [&options](const MatchResult& m) {
            std::fputs(MatchText(options, m).c_str(), stdout);
            std::fflush(stdout);
        };
    const SimulationReport report = simulator.Run(onMatch);
    std::fputs(options.json ? ReportJson(report).c_str() : SummaryText(report).c_str(), stdout);
    return 0;
}

}  // namespace game
