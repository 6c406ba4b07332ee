#pragma once

// Everything that drifts across the arena in a straight line: the chainsaws and missiles of the
// spawner, the killers some skills send, and the pick-ups (with PowerUp set). It moves and spins
// its object every physics step, and its contact handler is where hazards hurt and kill
// fighters, credit the kill to the opponent, take co-op lives and announce finishes, and where
// pick-ups are eaten.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/ChainsawEnums.h"
#include "game/core/Enums.h"

namespace engine {
class Collider2D;
struct Collision2D;
class GameObject;
}  // namespace engine

namespace game {

class YourZorlin;
class RoutineCarrier;

class ChainsawMove : public engine::Behaviour {
  public:
    using KillerMove = ChainsawEnums::KillerMove;
    using KillerRotate = ChainsawEnums::KillerRotate;

    bool PowerUp = false;                     // a pick-up, not a hazard
    float Speed = 0.0f;                       // world units per second; 0 or less: still
    KillerMove direction = KillerMove::LEFT;  //
    KillerRotate rotation = KillerRotate::NOT_ROTATING;

    // The camera's scrolling speed, which vertical movers add so they keep their place on screen.
    static constexpr float kScrollSpeed = 2.0f;
    // Degrees per second of a spinning killer.
    static constexpr float kSpinSpeed = 160.0f;
    // Where a used pick-up waits, out of sight, for its removal.
    static constexpr float kParkedAt = 99.0f;

    // --- the rules of the contact handler, as plain functions of the records

    // Health a hazard takes from a fighter whose opponent has `killerCombo` hits in a row.
    static int HazardDamage(int killerCombo) { return killerCombo * 2 + 40; }
    // Points a survival kill adds: 50, and kills × 300 more while `killsNow` beats the record.
    static int SurvivalKillPoints(int killsNow, int survivalHighScore) {
        return 50 + (killsNow > survivalHighScore ? killsNow * 300 : 0);
    }
    // Points a co-op fly kill adds: 15, and kills × 100 more while `langawKillsNow` beats the
    // record.
    static int CoopFlyPoints(int langawKillsNow, int coopHighScore) {
        return 15 + (langawKillsNow > coopHighScore ? langawKillsNow * 100 : 0);
    }
    // The announcement voice of a kill, from the victim's and the killer's kills and streaks as
    // they stand 0.25 s after it.
    static std::string DeadAnnounceVoxKey(int deadKills, int deadStreak, int killerKills,
                                          int killerStreak);

    // How a kill is announced after the first voice.
    enum class Followup { COOP, VORLA, COUNTER, SPECIAL, TECHNICAL, ACCIDENT };
    static Followup FollowupOf(Enums::GameMode mode, const YourZorlin& killer,
                               const YourZorlin& victim);
    static const char* FollowupVoxKey(Followup kind);
    // The finish notice ("SPECIAL FINISH!" and its points); empty text for no notice.
    static const char* FinishNoticeText(Followup kind);
    static int FinishNoticePoints(Followup kind);

    // Told of every death by a hazard with the finish it is announced as, when the announcement
    // is decided (simulation reports); unset in play.
    using KillObserver =
        std::function<void(const YourZorlin& killer, const YourZorlin& victim, Followup kind)>;
    static KillObserver killObserver;

  protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    // A killer that is a trigger (the eye's laser beams) meets what enters it as a solid one
    // meets what it touches.
    void OnTriggerEnter(engine::Collider2D& other) override;

  private:
    void Meet(engine::GameObject* it);
    void HazardMeetsFighter(engine::GameObject& it, YourZorlin& victim);
    void Kill(engine::GameObject& it, YourZorlin& victim, YourZorlin& killer);
    void HazardMeetsFly(engine::GameObject& it);
    void CountCoopFly();
    void PickUpEaten(YourZorlin* eater);

    // The kill's routines; they run on a carrier object so that they outlive this hazard.
    static engine::Routine Respawn(engine::Ref<YourZorlin> zorlin);
    static engine::Routine DeadAnnounceVox(engine::Ref<YourZorlin> theDead);
    static engine::Routine FollowupVOX(engine::Ref<RoutineCarrier> carrier,
                                       engine::Ref<YourZorlin> nakapatay);

    bool used_ = false;  // a pick-up is eaten once, even when two bodies touch it in one step
};

}  // namespace game
