/*
 * Both contact callbacks lead to Meet, which sorts a contact by tag, game mode and PowerUp into a
 * hit, a kill, a fly's death, a co-op fly count or a pick-up. Outside co-op a fighter dies only
 * from a contact that finds its health already below 1; the hit that empties the bar leaves it
 * standing. Kill settles credit at once and gives the slower work to three routines on a separate
 * carrier, which read the kills, streaks and timers the kill left behind.
 */
#include "game/hazards/ChainsawMove.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/ui/Slider.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/frontend/HitFeel.h"
#include "game/hazards/RoutineCarrier.h"
#include "game/match/GameController.h"
#include "game/match/MatchClock.h"
#include "game/match/Presentation.h"
#include "game/match/PromptMessage.h"
#include "game/match/References.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"
#include "game/progress/SecretController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Time;
using engine::Vec3;
using engine::Wait;
using GameMode = Enums::GameMode;

ChainsawMove::KillObserver ChainsawMove::killObserver;

namespace {

// The bool exists only so that the registration runs during static initialization.
[[maybe_unused]] const bool kChainsawStaticsRegistered =
    RegisterStaticReset([] { ChainsawMove::killObserver = nullptr; });

constexpr double kSplatLifetime = 7.5;
constexpr double kPickUpLinger = 3.0;

// The splat is an object of its own, so it stays visible when the fighter is switched off or the
// fly destroyed.
void Splat(const char* path, GameObject& at) {
    if (GameObject* splat =
            engine::Instantiate(path, at.transform().position(), at.transform().rotation()))
        engine::Destroy(splat, kSplatLifetime);
}

}  // namespace

// ---------------------------------------------------------------- movement

void ChainsawMove::FixedUpdate() {
    const float t = static_cast<float>(Time::deltaTime());
    // A negative Speed does not reverse the movement; direction alone decides the way.
    if (Speed > 0.0f) {
        Vec3& p = transform().localPosition;
        switch (direction) {
            case KillerMove::LEFT:
                p.x -= t * Speed;
                break;
            case KillerMove::RIGHT:
                p.x += t * Speed;
                break;
            case KillerMove::UP:
                p.y += t * Speed;
                // Against a view scrolling right at 2, a LEFT mover of Speed 3 crosses the screen
                // at 5 and a RIGHT one at 1, while a vertical one keeps its column.
                p.x += kScrollSpeed * t;
                break;
            case KillerMove::DOWN:
                p.y -= t * Speed;
                p.x += kScrollSpeed * t;
                break;
        }
    }
    // The angle is the screen angle, positive counter-clockwise: CLOCKWISE adds.
    switch (rotation) {
        case KillerRotate::CLOCKWISE:
            // Spinning does not depend on Speed, so a still killer turns too: 360 / 160 = 2.25 s
            // for a full turn.
            transform().Rotate(t * kSpinSpeed);
            break;
        case KillerRotate::COUNTER_CLOCKWISE:
            transform().Rotate(-t * kSpinSpeed);
            break;
        case KillerRotate::NOT_ROTATING:
            break;
    }
}

// ---------------------------------------------------------------- contact

void ChainsawMove::OnCollisionEnter(const engine::Collision2D& collision) {
    Meet(collision.gameObject.get());
}

void ChainsawMove::OnTriggerEnter(engine::Collider2D& other) {
    auto* own = gameObject().GetComponent<engine::Collider2D>();
    // Counts only when this object's own collider is the trigger, so a solid hazard inside another
    // object's trigger does nothing here.
    if (own && own->isTrigger())
        Meet(&other.gameObject());
}

void ChainsawMove::Meet(GameObject* it) {
    if (!it)
        return;
    const GameMode mode = GameController::gameMode;

    if (!PowerUp && it->CompareTag(Tags::Player) && mode != GameMode::TRAIN_YOUR_ZORLIN) {
        if (YourZorlin* victim = it->GetComponent<YourZorlin>()) {
            const int hpBefore = victim->HPCurrent;
            // In co-op this is false whatever the health, so there a single contact goes straight
            // to the kill test below.
            const bool hurt =
                hpBefore >= 1 && !victim->isInvincible && mode != GameMode::HOLD_HANDS;
            if (hurt) {
                HazardMeetsFighter(*it, *victim);
                return;  // a hit is all this contact does
            }
            YourZorlin* killer = victim->otherZorlin.get();
            // A kill needs an active opponent: while that one is switched off, a fighter without
            // health is not killed.
            if (killer && killer->gameObject().activeInHierarchy() && !victim->isInvincible)
                Kill(*it, *victim, *killer);
        }
    }

    if (!PowerUp && it->CompareTag(Tags::Langaw) && mode != GameMode::HOLD_HANDS)
        HazardMeetsFly(*it);

    // In co-op the contact only scores; the fly is not destroyed here.
    if (it->CompareTag(Tags::Langaw) && mode == GameMode::HOLD_HANDS)
        CountCoopFly();

    // The Invincible tag is accepted as well, so protection does not keep a fighter from eating.
    if (PowerUp && (it->CompareTag(Tags::Player) || it->CompareTag(Tags::Invincible)))
        PickUpEaten(it->GetComponent<YourZorlin>());
}

// The damage grows with the opponent's combo: 0 takes 40, 5 takes 5 × 2 + 40 = 50, and a missing
// opponent counts as 0. Health may drop below zero here (30 - 40 = -10); the death itself waits
// for a later contact.
void ChainsawMove::HazardMeetsFighter(GameObject& it, YourZorlin& victim) {
    YourZorlin* killer = victim.otherZorlin.get();
    const int killerCombo = killer ? killer->combo : 0;

    Splat(ResourcePaths::BloodSplatSmol, it);
    victim.HPCurrent -= HazardDamage(killerCombo);
    victim.BeInvincible(0, 0.75f, true);
    sound::PlaySFX("SFX_SLASH");
    MatchClock::SetTimeScale(0.25);
    victim.StunnedRoutine(0.5f);
    if (GameController* gc = References::GameController())
        StartRoutine(gc->SetPowerupMessageRoutine(
            PromptMessage::GetDeadlyHitMessages(killerCombo).MainMessage()));
    // This tutorial step gives back 30, so a hit at combo 0 costs only 10.
    if (TutorialManager::isTutorial && TutorialManager::tutorialSeq == 5)
        victim.HPCurrent += 30;
}

void ChainsawMove::Kill(GameObject& it, YourZorlin& victim, YourZorlin& killer) {
    if (engine::Slider* bar = victim.HPBar.get()) {
        bar->SetValue(0.0f);
        if (GameObject* fill = bar->gameObject().FindChild("Fill Area"))
            fill->SetActive(false);
    }

    // In co-op nobody gains a kill: the victim pays with one life, or, under VorlaSkill, with its
    // special instead.
    if (GameController::gameMode == GameMode::HOLD_HANDS) {
        if (victim.VorlaSkill) {
            present::RemoveGlow(&it);
            victim.SpecialCurrent = 0.0f;
        } else {
            victim.life -= 1;
        }
    } else if (victim.VorlaSkill) {
        present::RemoveGlow(&it);  // a death that credits nobody
    } else {
        // Raised before the points are worked out, which therefore see the new count: with a
        // survival record of 4 the fourth kill adds 50 and the fifth 50 + 5 × 300 = 1550.
        killer.kills += 1;
        killer.consecutiveKills += 1;
        killer.HPCurrent += 25;
        if (GameController::gameMode == GameMode::SURVIVAL) {
            killer.HPCurrent += 25;
            // The points are the player's: a computer's kill ends the run and earns nothing.
            if (killer.isHooman)
                SecretController::AddBP +=
                    SurvivalKillPoints(killer.kills, LocalData::SurvivalHighScore);
        }
    }

    // With this tag a further contact no longer passes the Player test in Meet, so one death is
    // not credited twice.
    it.tag = Tags::Dead;
    if (victim.zorlinType == Enums::ZorlinName::WUFFO)
        for (GameObject* poop : engine::FindGameObjectsWithTag(Tags::WuffoPoop))
            engine::Destroy(poop);
    Splat(ResourcePaths::BloodSplat, it);
    HitFeel::Impact(1.0f);
    it.SetActive(false);

    // The chainsaw may be removed before these end; they run on their own carrier.
    RoutineCarrier* carrier = RoutineCarrier::Create("KillAftermath");
    // The routines run side by side: first voice at 0.25 s, follow-up voice at 1.7 s, respawn at 3
    // s.
    carrier->Run(Respawn(&victim));
    sound::PlaySFX("SFX_SLASH");
    carrier->Run(DeadAnnounceVox(&victim));
    carrier->Run(FollowupVOX(carrier, &killer));
}

void ChainsawMove::HazardMeetsFly(GameObject& it) {
    sound::PlaySFX("SFX_SLASH");
    engine::Destroy(&it);
    Splat(ResourcePaths::BloodSplatSmol, it);
}

// The count goes up before the points are taken: with a record of 10 the tenth fly adds 15 and the
// eleventh 15 + 1100 = 1115.
void ChainsawMove::CountCoopFly() {
    GameController::LangawKills += 1;
    SecretController::AddBP += CoopFlyPoints(GameController::LangawKills, LocalData::CoopHighScore);
}

void ChainsawMove::PickUpEaten(YourZorlin* eater) {
    // The card stays in the world for 3 s after use, so a second contact can still arrive.
    if (used_)
        return;
    used_ = true;

    GameController* gc = References::GameController();
    const std::string& name = gameObject().name;
    // The kind is told by the instance's exact name, suffix included. Under another name, or with
    // no eater, the pick-up is used up without effect.
    if (eater && name == "HealthCard(Clone)") {
        sound::PlaySFX("SFX_HEALS");
        // The message outlives the card, which goes in 3 s.
        if (gc)
            RoutineCarrier::Create("PickUpMessage")
                ->Run(gc->SetRandomDeadMessage(PromptMessage::GetRandomHealthCardMessages(),
                                               eater->Name()));
        eater->life += 1;
    } else if (eater && name == "Chomplet(Clone)") {
        sound::PlaySFX("SFX_MUNCH");
        sound::PlaySFX("SFX_HEALS");
        if (gc)
            StartRoutine(gc->SetPowerupMessageRoutine(eater->Name() + " GOT SPECIAL UP!"));
        // A fighter already under VorlaSkill gains half as much.
        eater->SpecialCurrent += eater->VorlaSkill ? 25.0f : 50.0f;
    } else if (eater && name == "HotFudge(Clone)") {
        sound::PlaySFX("SFX_MUNCH");
        sound::PlaySFX("SFX_HEALS");
        if (gc)
            StartRoutine(gc->SetPowerupMessageRoutine(eater->Name() + " RECOVERED HEALTH!"));
        eater->HPCurrent += 25;
    }

    // Moved away instead of destroyed at once, because the Chomplet and HotFudge messages run on
    // the card itself and would end with it.
    transform().SetPosition(Vec3{kParkedAt, kParkedAt, 0.0f});
    engine::Destroy(&gameObject(), kPickUpLinger);
}

// ---------------------------------------------------------------- announcements

std::string ChainsawMove::DeadAnnounceVoxKey(int deadKills, int deadStreak, int killerKills,
                                             int killerStreak) {
    // The kill is already counted when this runs, so a total of 1 means the first of the match.
    // The tests go by priority: a victim on a streak of 3 gives the shutdown even if the killer is
    // on 2.
    if (deadKills + killerKills == 1)
        return "VOX_FIRSTBLOOD";
    if (deadStreak >= 3)
        return "VOX_SHUTDOWN";
    switch (killerStreak) {
        // Reached when the death credited nobody and the opponent has no streak.
        case 0:
        case 1:
            return "VOX_1X";
        case 2:
            return "VOX_2X";
        case 3:
            return "VOX_3X";
        case 4:
            return "VOX_4X";
        case 5:
            return "VOX_CHAVAGE";
        default:
            return "VOX_IMPOSSIBLE";
    }
}

// The order is the priority. While the two have a life left between them (0 + 1 is enough) the
// kill is announced as COOP in every mode; only with none left do the skill and the timers count.
// The victim's special timer is tested first, so when both are running the result is COUNTER.
ChainsawMove::Followup ChainsawMove::FollowupOf(GameMode mode, const YourZorlin& killer,
                                                const YourZorlin& victim) {
    if (mode == GameMode::HOLD_HANDS || killer.life + victim.life >= 1)
        return Followup::COOP;
    if (victim.VorlaSkill)
        return Followup::VORLA;
    if (victim.SpecialKillTimer > 0.0f)
        return Followup::COUNTER;
    if (killer.SpecialKillTimer > 0.0f)
        return Followup::SPECIAL;
    if (killer.TechnicalKillTimer > 0.0f)
        return Followup::TECHNICAL;
    return Followup::ACCIDENT;
}

const char* ChainsawMove::FollowupVoxKey(Followup kind) {
    switch (kind) {
        case Followup::COOP:
            return "VOX_FOCUS";
        case Followup::VORLA:
            return "VOX_IMPOSSIBLE";
        case Followup::COUNTER:
            return "VOX_COUNTER";
        case Followup::SPECIAL:
            return "VOX_SPECIALKILL";
        case Followup::TECHNICAL:
            return "VOX_TECHNICALKILL";
        case Followup::ACCIDENT:
            break;
    }
    return "";  // no voice record has the empty key: an accident is announced in silence
}

// The empty text does more than hide the notice: FollowupVOX also skips the points and the kill
// counters for it.
const char* ChainsawMove::FinishNoticeText(Followup kind) {
    switch (kind) {
        case Followup::COUNTER:
            return "COUNTER FINISH!";
        case Followup::SPECIAL:
            return "SPECIAL FINISH!";
        case Followup::TECHNICAL:
            return "TECHNICAL FINISH!";
        default:
            return "";
    }
}

int ChainsawMove::FinishNoticePoints(Followup kind) {
    switch (kind) {
        case Followup::COUNTER:
        case Followup::SPECIAL:
            return 40;
        case Followup::TECHNICAL:
            return 25;
        default:
            return 0;
    }
}

// ---------------------------------------------------------------- the kill's routines

Routine ChainsawMove::Respawn(Ref<YourZorlin> zorlin) {
    // The opponent is protected before the wait, not when the dead fighter returns.
    if (zorlin)
        if (YourZorlin* killer = zorlin->otherZorlin.get())
            killer->BeInvincible(100, 6.0f, true);
    co_await Wait(3.0);
    if (zorlin)
        zorlin->Respawn();
    if (TutorialManager::isTutorial) {
        // Raised before the scene is loaded, so the reloaded tutorial finds the next step.
        TutorialManager::tutorialSeq += 1;
        engine::Engine::Current().LoadScene(SceneNames::Tutorial);
    }
}

Routine ChainsawMove::DeadAnnounceVox(Ref<YourZorlin> theDead) {
    co_await Wait(0.25);
    if (!theDead)
        co_return;
    const YourZorlin* killer = theDead->otherZorlin.get();
    sound::PlayVOX(DeadAnnounceVoxKey(theDead->kills, theDead->consecutiveKills,
                                      killer ? killer->kills : 0,
                                      killer ? killer->consecutiveKills : 0));
    // Cleared only after the key has read it; cleared in Kill, it could never give the shutdown
    // voice.
    theDead->consecutiveKills = 0;
}

Routine ChainsawMove::FollowupVOX(Ref<RoutineCarrier> carrier, Ref<YourZorlin> nakapatay) {
    if (!nakapatay)
        co_return;
    YourZorlin* victim = nakapatay->otherZorlin.get();
    if (!victim)
        co_return;

    // Decided before the wait, since timers and lives may change meanwhile. Message, voice and
    // notice all follow from this one value.
    const Followup kind = FollowupOf(GameController::gameMode, *nakapatay, *victim);
    PromptMessage message =
        kind == Followup::COOP        ? PromptMessage::GetRandomCoopKillMessages()
        : kind == Followup::VORLA     ? PromptMessage::GetVorlaKillMessage()
        : kind == Followup::COUNTER   ? PromptMessage::GetRandomSpecialKillMessages()
        : kind == Followup::SPECIAL   ? PromptMessage::GetRandomSpecialKillMessages()
        : kind == Followup::TECHNICAL ? PromptMessage::GetRandomTechnicalKillMessages()
                                      : PromptMessage::GetRandomAccidentDeadMessages();
    const std::string voice = FollowupVoxKey(kind);
    if (killObserver)
        killObserver(*nakapatay, *victim, kind);

    GameController* gc = References::GameController();
    if (gc && carrier)
        carrier->Run(gc->SetRandomDeadMessage(message, victim->Name()));

    const char* notice = FinishNoticeText(kind);
    // Only a human killer gets the notice and the counters.
    if (notice[0] != '\0' && nakapatay->isHooman) {
        if (gc && carrier)
            carrier->Run(gc->SetFinishMessageRoutine(notice, FinishNoticePoints(kind)));
        // The empty notices are ruled out above, so the other branch takes TECHNICAL and COUNTER.
        if (kind == Followup::SPECIAL)
            LocalData::SpecialKillCount += 1;
        else
            LocalData::TechnicalKillCount += 1;
    }

    co_await Wait(1.7);
    // Only the copied key is used after the wait, so neither fighter has to exist any more.
    sound::PlayVOX(voice);
}

}  // namespace game
