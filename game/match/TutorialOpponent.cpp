/*
 * Steers the tutorial's computer fighter by one pass of ordered rules over rays cast from its
 * position. AIver1 builds a Pass, then tries far hazards, the ceiling, hazards ahead, hazards
 * behind, floor and pick-ups, and last the special. Some rules end the pass, while others act and
 * let later ones act too, so their order decides the result. Most moves also start a cooldown
 * routine on the controller that clears the seat's canAIMove flag and sets it again after a short
 * wait. AIver1 does not read that flag itself.
 */
#include "game/match/TutorialOpponent.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/ComputerOpponent.h"
#include "game/match/GameController.h"
#include "game/match/ProbeRay.h"

namespace game {

namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;

constexpr float kFarLength = 8.0f;
constexpr float kBackWallLength = 3.0f;
constexpr float kProbeLength = 2.0f;
constexpr float kCeilingLength = 1.5f;

const Vec2 kRight{1.0f, 0.0f};
const Vec2 kLeft{-1.0f, 0.0f};

// The heights of the five short probes below and above the fighter's centre: P0, P3, P4, P5, P6.
enum Probe { kP0, kP3, kP4, kP5, kP6, kProbes };
constexpr float kProbeDy[kProbes] = {0.5f, 0.0f, -0.75f, -1.0f, -1.5f};

// One pass: the fighter F, its opponent O, the camera C and every ray, cast when first read.
class Pass {
  public:
    // The two far rays start 4 units left of the fighter and run 8 to the right, so they see both
    // sides: at x 10 they cover x 6 to 14. The floor ray is as long as the controller's botSize.
    Pass(GameController& gc, YourZorlin& F, Vec2 c, uint32_t killer, uint32_t wall)
        : gc_(gc),
          F_(F),
          f(F.transform().position().xy()),
          c(c),
          d(GameController::difficulty),
          farHigh({f.x - 4.0f, f.y + 1.0f}, kRight, kFarLength, killer),
          farLow({f.x - 4.0f, f.y - 0.65f}, kRight, kFarLength, killer),
          backWall(f, kLeft, kBackWallLength, wall),
          ceiling(f, {0.0f, 1.0f}, kCeilingLength, wall),
          floor(f, {0.0f, -1.0f}, gc.botSize, wall),
          right_{MakeProbe(kP0, kRight, killer), MakeProbe(kP3, kRight, killer),
                 MakeProbe(kP4, kRight, killer), MakeProbe(kP5, kRight, killer),
                 MakeProbe(kP6, kRight, killer)},
          left_{MakeProbe(kP0, kLeft, killer), MakeProbe(kP3, kLeft, killer),
                MakeProbe(kP4, kLeft, killer), MakeProbe(kP5, kLeft, killer),
                MakeProbe(kP6, kLeft, killer)} {}

    ProbeRay& Right(Probe p) { return right_[p]; }
    ProbeRay& Left(Probe p) { return left_[p]; }

    void HopLeft(int n = 1) { ComputerOpponent::AILeft(gc_, &F_, n); }
    void HopRight(int n = 1) { ComputerOpponent::AIRight(gc_, &F_, n); }
    void Brake() { gc_.Break(&F_); }
    void Release() { gc_.MoveRelease(&F_); }
    // The routine outlives this stack-bound Pass, so it gets Refs to the controller and the
    // fighter and nothing that points into the pass.
    void Cooldown() {
        gc_.StartRoutine(TutorialOpponent::AICanMoveRoutine(engine::Ref<GameController>(&gc_),
                                                            engine::Ref<YourZorlin>(&F_)));
    }
    // The hit object's place; the fighter's own when the object is already gone.
    Vec2 At(const engine::RaycastHit2D& hit) const {
        return hit.gameObject ? hit.gameObject->transform().position().xy() : f;
    }

  private:
    ProbeRay MakeProbe(Probe p, Vec2 direction, uint32_t mask) const {
        return ProbeRay({f.x, f.y + kProbeDy[p]}, direction, kProbeLength, mask);
    }

    GameController& gc_;
    YourZorlin& F_;

  public:
    // Members are initialised in declaration order, so f must stay above the rays and the probe
    // arrays: MakeProbe reads it while the constructor is still running.
    const Vec2 f, c;
    const int d;
    ProbeRay farHigh, farLow, backWall, ceiling, floor;

  private:
    ProbeRay right_[kProbes];
    ProbeRay left_[kProbes];
};

// Steps 4 and 5: a hazard on a far ray. They differ only in where the brake falls when the
// fighter is backed against a wall. True when the pass ends here.
bool FarHazard(Pass& p, ProbeRay& ray, bool brakeFirst) {
    const auto& hit = ray.Hit();
    if (!hit)
        return false;
    const Vec2 h = p.At(*hit);
    // A hazard level with the fighter or to its left pushes it right, and the pass goes on. A hit
    // whose object is gone lands here too, since At then returns the fighter's own place and the
    // two x values are equal.
    if (h.x <= p.f.x) {
        p.Brake();
        p.HopRight();
        p.Cooldown();
        return false;
    }
    // The hazard is to the right from here on. With no wall within 3 units on the left there is
    // still room, and the reaction is left to the later steps.
    if (!p.backWall.Hits())
        return false;
    if (brakeFirst)
        p.Brake();
    // Above the camera's height the fighter just lets go and the pass ends. Otherwise it hops left
    // towards the wall and the pass continues. With brakeFirst the brake comes in both cases,
    // without it just before the hop.
    if (h.y > p.c.y) {
        p.Release();
        return true;
    }
    if (!brakeFirst)
        p.Brake();
    p.HopLeft();
    p.Cooldown();
    return false;
}

// Step 7: a hazard just ahead. True when the pass ends here.
bool HazardAhead(Pass& p) {
    // P3 counts only together with the high far ray; a hit on any one of the other four is enough.
    const bool ahead = p.Right(kP0).Hits() || p.Right(kP4).Hits() || p.Right(kP6).Hits() ||
                       p.Right(kP5).Hits() || (p.Right(kP3).Hits() && p.farHigh.Hits());
    if (!ahead)
        return false;
    // This does not end the step. With no wall behind, the code at the bottom brakes and hops left
    // again, so a P4 hit gives two hops in one pass.
    if (p.Right(kP4).Hits()) {
        p.Brake();
        p.HopLeft();
        p.Cooldown();
    }
    // Backed against a wall with the hazard passing above: stay put and let it go by.
    const auto stayIfAbove = [&p](ProbeRay& ray, float above) {
        // Hit() is dereferenced untested, so callers check Hits() on the same ray first. With the
        // camera at y 1 and a margin of 2, a hazard at y 3.5 ends the pass and one at y 3 does
        // not.
        if (p.At(*ray.Hit()).y > p.c.y + above) {
            p.Brake();
            p.Release();
            return true;
        }
        return false;
    };
    // The first ray that hits with a wall behind decides alone. If its hazard is too low, the step
    // returns false without the closing hop left, and the pass moves on to the later rules.
    if (p.farHigh.Hits() && p.backWall.Hits())
        return stayIfAbove(p.farHigh, 2.0f);
    if (p.Right(kP0).Hits() && p.backWall.Hits())
        return stayIfAbove(p.Right(kP0), 0.0f);
    if (p.Right(kP3).Hits() && p.backWall.Hits())
        return stayIfAbove(p.Right(kP3), 0.0f);
    p.Brake();
    p.HopLeft();
    p.Cooldown();
    return false;
}

// Step 9: with ground below, head for a spot or a pick-up.
void FloorAndPickUps(Pass& p, YourZorlin& F, YourZorlin& O) {
    const bool ranged = F.Style == Enums::Style::RANGED;
    const float ox = O.transform().localPosition.x;
    // At difficulty 0 pick-ups are ignored and each hop is a single one. A ranged fighter makes
    // for the point 1 unit left of the camera; any other heads for its opponent.
    if (p.d == 0) {
        if (!p.floor.Hits())
            return;
        if (ranged) {
            if (p.c.x - 1.0f < p.f.x)
                p.HopLeft();
            else
                p.HopRight();
            p.Brake();
        } else {
            p.Brake();
            if (p.f.x > ox)
                p.HopLeft();
            else
                p.HopRight();
        }
        p.Cooldown();
        return;
    }
    engine::GameObject* pick = engine::FindWithTag(Tags::Keys::PowerUp);
    if (pick) {
        const Vec2 at = pick->transform().position().xy();
        // A pick-up near the camera's x and above the fighter takes over the step, even when it is
        // too high to chase. With one at y 6, a fighter at y 2 hops towards it, while one at y 0.5
        // makes no move here and skips the floor rule as well.
        if (Within(at.x, p.c.x, 2.0f) && p.f.y < at.y) {
            if (p.f.y > at.y - 5.0f) {
                if (p.f.x > at.x)
                    p.HopLeft();
                else
                    p.HopRight();
                p.Cooldown();
            }
            return;
        }
    }
    if (!p.floor.Hits())
        return;
    const float target = ranged ? p.c.x - 1.0f : ox;
    if (target < p.f.x)
        p.HopLeft(3);
    else
        p.HopRight(3);
    p.Brake();
    p.Cooldown();
}

// Step 10. UseSpecial checks the full gauge and that the opponent is in normal play.
void Special(Pass& p, YourZorlin& F, YourZorlin& O) {
    const Vec2 o = O.transform().position().xy();
    const bool close = Within(p.f.x, o.x, 1.0f) && Within(p.f.y, o.y, 1.0f);
    const bool farHit = p.farHigh.Hits() || p.farLow.Hits();
    const bool melee = F.Style == Enums::Style::MELEE;
    bool use = false;
    switch (p.d) {
        case 0:
            use = true;
            break;
        case 1:
            use = melee ? close : farHit;
            break;
        case 2:
            use = IsOneOf(F.zorlinType, {Z::WUFFO, Z::PELLA, Z::SEVRIN, Z::GRANDEL}) ||
                  (melee ? close || farHit : farHit);
            break;
        // At difficulty 3, as at any value outside 0 to 2, this step never asks for the special.
        default:
            break;
    }
    if (use)
        ComputerOpponent::UseSpecial(F);
}

}  // namespace

// Harder settings pause for less time; values below 0 count as 0 and values above 2 as 2.
double TutorialOpponent::CooldownSeconds(int difficulty) {
    return difficulty <= 0 ? 0.2 : difficulty == 1 ? 0.15 : 0.1;
}

engine::Routine TutorialOpponent::AICanMoveRoutine(engine::Ref<GameController> controller,
                                                   engine::Ref<YourZorlin> a) {
    if (!controller || !a)
        co_return;
    // The seat is worked out before the wait because the fighter may be gone afterwards. A fighter
    // in neither seat changes no flag.
    const bool first = a.get() == controller->WingleOne.get();
    const bool second = a.get() == controller->WingleTwo.get();
    if (first)
        controller->canAIMove1 = false;
    if (second)
        controller->canAIMove2 = false;
    co_await engine::Wait(CooldownSeconds(GameController::difficulty));
    // The controller can be destroyed during the wait, so its Ref is tested again before the flags
    // are written.
    if (!controller)
        co_return;
    if (first)
        controller->canAIMove1 = true;
    if (second)
        controller->canAIMove2 = true;
}

void TutorialOpponent::AIver1(GameController& controller, YourZorlin& WingleAI) {
    if (!WingleAI.gameObject().activeInHierarchy())
        return;
    YourZorlin* opponent = WingleAI.otherZorlin.get();
    if (!opponent)
        return;
    const auto& layers = engine::Engine::Current().physics().layers();
    Pass p(controller, WingleAI, ComputerOpponent::CameraPosition(controller),
           layers.GetMask({Layers::Killer}), layers.GetMask({Layers::Wall}));

    // The low ray is looked at only when the high one did not end the pass, so a single pass can
    // react to both.
    if (FarHazard(p, p.farHigh, false) || FarHazard(p, p.farLow, true))
        return;
    if (p.ceiling.Hits()) {
        p.Brake();
        p.Release();
        return;
    }
    if (HazardAhead(p))
        return;
    bool behind = false;
    // Stops at the first hit, which leaves the remaining left probes uncast. A hazard behind adds
    // a hop right but does not end the pass.
    for (int probe = kP0; probe < kProbes && !behind; ++probe)
        behind = p.Left(static_cast<Probe>(probe)).Hits();
    if (behind) {
        p.Brake();
        p.HopRight();
        p.Cooldown();
    }
    FloorAndPickUps(p, WingleAI, *opponent);
    Special(p, WingleAI, *opponent);
}

}  // namespace game
