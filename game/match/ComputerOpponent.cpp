/*
 * Plays a computer seat by working down a fixed list of steps, where danger comes before attack.
 * Decide copies the positions into a Pass, then tries evasion by ray, a scan of the tagged
 * hazards, the chase of a pick-up and open play; the first step to claim the pass ends it. Moves
 * go through the controller's hop, brake and release, with a few downward pushes set straight on
 * the body. The timed routines at the end write controller fields, some of which the steps read as
 * mood, coasting and dash.
 */
#include "game/match/ComputerOpponent.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/ProbeRay.h"

namespace game {

namespace {

using Z = Enums::ZorlinName;
using engine::Vec2;

// What one pass knows: the fighter, its opponent, the camera and the three rays.
struct Pass {
    GameController& gc;
    YourZorlin& F;
    YourZorlin& O;
    Vec2 f, o, c;  // positions of fighter, opponent and camera
    int d;         // difficulty
    ProbeRay low, high, front;

    engine::Rigidbody2D* rb() const { return F.body(); }
    void Left(int n = 1) { ComputerOpponent::AILeft(gc, &F, n); }
    void Right(int n = 1) { ComputerOpponent::AIRight(gc, &F, n); }
    void Brake() { gc.Break(&F); }
    void Release() { gc.MoveRelease(&F); }
    void SetVelocity(Vec2 v) {
        if (auto* body = rb())
            body->SetVelocity(v);
    }
    void Special() { ComputerOpponent::UseSpecial(F); }
    bool Plays(std::initializer_list<Z> list) const { return IsOneOf(F.zorlinType, list); }
    // The x of a ray's hit: its object's, or the fighter's own when the object is gone.
    float HitX(const engine::RaycastHit2D& hit) const {
        // With the object gone the result equals f.x, so the callers' test for a hit on the right
        // fails and they take their other branch.
        return hit.gameObject ? hit.gameObject->transform().position().x : f.x;
    }

    // Flee from a hazard at kx: away to the right when right of it, to the left when left of
    // it; cornered at the top of that side of the screen, brake instead. False when level.
    bool FleeFrom(float kx) {
        if (f.x > kx) {
            // The corner is measured from the camera: with it at (0, 0) and a hazard at x 1.5, a
            // fighter at (2, 1) brakes, while one at (1.7, 1) still hops right.
            if (f.y > c.y && f.x > c.x + 1.8f) {
                Brake();
                Release();
            } else {
                Right();
            }
            return true;
        }
        if (f.x < kx) {
            if (f.y > c.y && f.x < c.x - 1.8f) {
                Brake();
                Release();
            } else {
                Left();
            }
            return true;
        }
        return false;
    }

    // Acceleration is 1 after a brake and reaches 2.2 after about 0.3 s of one hop a frame. At 2.2
    // a hop leans 70 degrees, nearly flat, so braking first brings back the steep climb at 10
    // degrees.
    void BrakeIfDashing() {
        if (F.acceleration >= 2.2f)
            Brake();
    }

    // Rule 8.7: a fighter flying too fast lets the next passes only release.
    void SpeedCheck() {
        if (auto* body = rb(); body && body->velocity().Length() > 13.0f)
            gc.toCharge = true;
    }
};

// Step 5. True when the pass ends here.
bool RayEvasion(Pass& p) {
    if (const auto& low = p.low.Hit()) {
        if (p.HitX(*low) > p.f.x) {
            // High on the left side a hop further left has nowhere to go, so the pass ends with
            // nothing pressed.
            if (p.f.y > p.c.y + 1.0f && p.f.x < p.c.x - 1.8f)
                return true;
            // Far below the camera the brake resets the acceleration to 1, so the escape hop
            // climbs instead of skimming sideways at the same height.
            if (p.f.y < p.c.y - 1.0f)
                p.Brake();
            p.Left();
            return true;
        }
        if (p.f.y < p.c.y - 1.0f)
            p.Brake();
        p.Right();
        return true;
    }
    if (const auto& high = p.high.Hit()) {
        if (p.HitX(*high) > p.f.x) {
            if (p.f.y > p.c.y && p.f.x < p.c.x - 1.8f)
                return true;
            p.Left(2);
            return true;
        }
        // The downward push below goes round the stun test that a hop makes, so a stunned fighter
        // has to leave here first.
        if (p.F.stunnedDuration > 0.0f)
            return true;
        p.Brake();
        p.Release();
        p.F.acceleration = 1.0f;
        p.SetVelocity({0.0f, -1.0f});
        return true;
    }
    return false;
}

// Step 6 for one hazard at k. True when the pass ends here.
bool ScanHazard(Pass& p, Vec2 k) {
    const Vec2 f = p.f;
    // The danger box reaches further down than up: for a hazard at y 3 it covers fighter heights
    // between 1 and 4.
    if (Within(f.x, k.x, 1.0f) && k.y - 2.0f < f.y && f.y < k.y + 1.0f) {
        if (!p.Plays({Z::DROSS, Z::OSKO, Z::GRANDEL, Z::PELLA, Z::WUFFO, Z::GUMBRO, Z::VELKO}))
            p.Special();
        // Under the hazard a hop would climb into it, so the fighter stops hopping; difficulty 2
        // alone also pushes itself down, unless stunned or 2 or more above the camera.
        if (f.y < k.y) {
            p.Brake();
            p.Release();
            if (p.d == 2 && p.F.stunnedDuration <= 0.0f && f.y < p.c.y + 2.0f)
                p.SetVelocity({0.0f, -2.0f});
            return true;
        }
        if (f.y > k.y && p.FleeFrom(k.x))
            return true;
    } else if (Within(f.x, k.x, 3.0f) && Within(f.y, k.y, 0.5f)) {
        if (p.FleeFrom(k.x))
            return true;
    }

    // The flag is rewritten as the scan goes on, so after a full scan it speaks for the last
    // hazard, not for the nearest. Difficulty 0 can clear it but does not set it.
    const bool inWarning = Within(f.x, k.x, 3.0f) && Within(f.y, k.y, 3.0f);
    if (!inWarning) {
        p.gc.AIWarning = false;
    } else if (p.d > 0) {
        p.gc.AIWarning = true;
        if (p.front.Hit()) {
            p.Brake();
            p.Release();
            return true;
        }
        // Both hops run, but the second one's velocity replaces the first's, and with equal held
        // timers it goes its own way: the net move is away from the hazard. The pair raises both
        // timers and the acceleration.
        if (f.x > k.x) {
            p.Left();
            p.Right();
        } else {
            p.Right();
            p.Left();
        }
        // A dash in progress is called off near a hazard: above difficulty 1 the hop goes against
        // the dash, and clearing both flags keeps later passes from taking it up again before
        // ChangeAIDash opens the next window.
        if (p.gc.AIDashLocked) {
            p.Brake();
            if (p.d > 1) {
                p.SetVelocity({0.0f, -1.0f});
                if (p.gc.DashRight)
                    p.Left();
                else
                    p.Right();
            }
            p.gc.AIDash = false;
            p.gc.AIDashLocked = false;
        }
    }

    if (Within(p.o.x, k.x, 1.0f) && k.y < p.o.y && p.o.y < k.y + 3.0f &&
        p.Plays({Z::KESSA, Z::OSKO, Z::VELKO, Z::ZUBI, Z::MOREL, Z::AZO, Z::GUMBRO}))
        p.Special();
    // This case measures against the opponent alone, yet it is tested inside the scan, so it needs
    // at least one hazard in the scene.
    if (Within(f.x, p.o.x, 1.0f) && p.o.y - 3.0f < f.y && f.y < p.o.y && p.Plays({Z::PELLA}))
        p.Special();
    return false;
}

// Step 7. True when the pass ends here.
bool ChasePickUp(Pass& p) {
    if (p.d < 1 || (p.d == 1 && p.gc.AIMood1))
        return false;
    engine::GameObject* pick = engine::FindWithTag(Tags::Keys::PowerUp);
    if (!pick)
        return false;
    const Vec2 at = pick->transform().position().xy();
    if (!(Within(at.x, p.c.x, 2.0f) && at.y - 5.0f < p.f.y && p.f.y < at.y))
        return false;
    p.Brake();
    if (p.f.x > at.x)
        p.Left();
    else
        p.Right();
    return true;
}

// Step 8. True when the pass ends with the easy random hop.
bool OpenPlay(Pass& p) {
    GameController& gc = p.gc;
    const Vec2 f = p.f, o = p.o;
    const int d = p.d;

    if (Within(f.x, o.x, 1.5f) && Within(f.y, o.y, 1.5f) && p.F.Style == Enums::Style::MELEE &&
        !p.Plays({Z::ZUBI, Z::MOREL}))
        p.Special();

    if (f.y > p.c.y + 3.6f && gc.AIMood1) {
        // While toCharge is up the fighter coasts: the held timers go to zero, no hop is made and
        // SpeedCheck is skipped.
        if (gc.toCharge) {
            p.Release();
            return false;
        }
        p.Left();
    } else if (Within(f.x, o.x, 0.75f) && Within(f.y, o.y, 15.0f)) {
        if (gc.toCharge) {
            p.Release();
            return false;
        }
        if (f.x > o.x) {
            p.BrakeIfDashing();
            p.Left();
        } else if (f.x < o.x) {
            p.BrakeIfDashing();
            if (d < 2)
                p.Brake();
            p.Right();
        }
        return false;
    } else if (o.y > f.y) {
        // The opponent is higher. Difficulty 0 hops to a random side and the others close in while
        // AIMood2 is off; with it on they go on to back away below.
        if (!gc.AIMood2 || d < 1) {
            if (d >= 1) {
                if (f.x > o.x) {
                    p.BrakeIfDashing();
                    p.Left();
                } else if (f.x < o.x) {
                    p.BrakeIfDashing();
                    p.Right();
                }
                return false;
            }
            if (engine::Random::Global().Int(0, 1) == 0)
                p.Right();
            else
                p.Left();
            return true;
        }
        if (gc.toCharge) {
            p.Release();
            return false;
        }
        if (f.x > o.x) {
            p.BrakeIfDashing();
            p.Right();
        } else if (f.x < o.x) {
            p.BrakeIfDashing();
            p.Left();
        }
    } else if (gc.AIMood1 && d > 0) {
        if (gc.toCharge) {
            p.Release();
            return false;
        }
        if (f.x > o.x)
            p.Right();
        else if (f.x < o.x)
            p.Left();
    } else if (((gc.AIMood2 && d == 2) || d == 3) && !gc.AIWarning) {
        if (f.x > o.x) {
            p.Right();
            p.Left();
        } else if (f.x < o.x) {
            p.Left();
            p.Right();
        }
    } else {
        if (gc.toCharge && gc.AIDash) {
            if (f.x > o.x) {
                p.Left();
                return false;
            }
            if (f.x < o.x) {
                p.Right();
                return false;
            }
        }
        if (gc.AIDash) {
            // The first pass of a dash fixes the side, so the dash keeps its line even after it
            // has gone past the opponent.
            if (!gc.AIDashLocked) {
                gc.DashRight = f.x < o.x;
                gc.AIDashLocked = true;
            }
            if (gc.DashRight)
                p.Right();
            else
                p.Left();
            return false;
        }
        if (!gc.AIMood2)
            return false;
        p.Brake();
        if (f.y >= p.c.y)
            return false;
        if (f.x < o.x)
            p.Left();
        else
            p.Right();
        return false;
    }
    // Only the branches that do not return early get here: high on the screen, backing away,
    // keeping distance and closing in by paired hops.
    p.SpeedCheck();
    return false;
}

}  // namespace

void ComputerOpponent::AILeft(GameController& controller, YourZorlin* fighter, int count) {
    for (int i = 0; i < count; ++i) {
        if (fighter == controller.WingleOne.get())
            controller.OneLeft();
        else if (fighter == controller.WingleTwo.get())
            controller.TwoLeft();
    }
}

void ComputerOpponent::AIRight(GameController& controller, YourZorlin* fighter, int count) {
    for (int i = 0; i < count; ++i) {
        if (fighter == controller.WingleOne.get())
            controller.OneRight();
        else if (fighter == controller.WingleTwo.get())
            controller.TwoRight();
    }
}

void ComputerOpponent::UseSpecial(YourZorlin& theAI) {
    YourZorlin* opponent = theAI.otherZorlin.get();
    if (theAI.SpecialCurrent >= theAI.SpecialMax && opponent &&
        opponent->gameObject().tag == Tags::Player)
        theAI.SpecialUse();
}

engine::Vec2 ComputerOpponent::CameraPosition(const GameController& controller) {
    if (engine::Camera* camera = controller.cameraMain.get())
        return camera->transform().position().xy();
    if (engine::GameObject* camera = engine::FindWithTag(Tags::Keys::MainCamera))
        return camera->transform().position().xy();
    return {};
}

bool ComputerOpponent::Decide(GameController& controller, YourZorlin& theAI) {
    if (!theAI.gameObject().activeInHierarchy())
        return false;
    YourZorlin* opponent = theAI.otherZorlin.get();
    if (!opponent)
        return false;

    // Looked up on the first pass and kept on the controller, where 0 stands for not asked yet.
    if (controller.killerMask == 0)
        controller.killerMask =
            engine::Engine::Current().physics().layers().GetMask({Layers::Killer});
    const uint32_t killerMask = controller.killerMask;
    const auto& t = theAI.transform();
    const Vec2 f = t.position().xy();
    // The initialisers follow the order of Pass's fields. The low ray runs 0.75 under the fighter
    // from 1 left to 1 right of it, the high ray 0.75 above it over 0.75 each way, and the front
    // ray 1 along the fighter's own right, which turns with its lean.
    Pass p{controller,
           theAI,
           *opponent,
           f,
           opponent->transform().position().xy(),
           CameraPosition(controller),
           GameController::difficulty,
           ProbeRay({f.x - 1.0f, f.y - 0.75f}, {1.0f, 0.0f}, 2.0f, killerMask),
           ProbeRay({f.x - 0.75f, f.y + 0.75f}, {1.0f, 0.0f}, 1.5f, killerMask),
           ProbeRay(f, t.right(), 1.0f, killerMask)};

    if (p.Plays({Z::GRANDEL, Z::WUFFO, Z::TEEL, Z::DARK_G}) || p.d == 0)
        p.Special();

    // A skill may have moved or removed things; every step reads the world as it is now. The
    // list keeps its storage from pass to pass, and only this pass writes it.
    auto& hazards = controller.killers;
    hazards.clear();
    engine::Engine::Current().scene().ForEachWithTag(
        Tags::Keys::Killers, [&hazards](engine::GameObject* o) { hazards.emplace_back(o); });
    // An active AZOSkill on the opponent switches off both kinds of evasion, but not the pick-up
    // chase or open play.
    if (!hazards.empty() && !opponent->AZOSkill) {
        // Ray evasion starts at difficulty 1, where AIMood2 suspends it; from 2 up the mood no
        // longer matters.
        if (p.d >= 1 && !(p.d == 1 && controller.AIMood2) && RayEvasion(p))
            return false;
        for (size_t i = 0; i < hazards.size(); ++i) {
            engine::GameObject* killer = hazards[i];
            if (ScanHazard(p, killer->transform().position().xy()))
                return false;
        }
    }
    if (ChasePickUp(p))
        return false;
    return OpenPlay(p);
}

engine::Routine ComputerOpponent::AIver2(engine::Ref<GameController> controller,
                                         engine::Ref<YourZorlin> theAI) {
    if (!controller || !theAI)
        co_return;
    if (Decide(*controller, *theAI))
        co_await engine::Wait(kRandomHopLinger);
}

void ComputerOpponent::Think(GameController& controller, const engine::Ref<YourZorlin>& theAI) {
    // Where the engine would refuse the routine, it does (and says so) as before.
    if (!controller.CanStartRoutine()) {
        controller.StartRoutine(AIver2(&controller, theAI));
        return;
    }
    // The pass itself is over within the frame. AIver2's linger after the random hop only waits
    // and then ends: it holds nothing back (a pass runs every frame regardless), so no routine.
    if (YourZorlin* fighter = theAI.get())
        Decide(controller, *fighter);
}

// Each background routine repeats its cycle for as long as the controller's object lives; the
// engine ends it with the object.
engine::Routine ComputerOpponent::ChangeBot(engine::Ref<GameController> controller) {
    // The controller can go while the routine sleeps, so it is tested again after each wait before
    // anything is written.
    while (controller) {
        co_await engine::Wait(0.5);
        if (!controller)
            co_return;
        auto& random = engine::Random::Global();
        const int d = GameController::difficulty;
        controller->botSize = d == 0   ? random.Float(0.0f, 8.0f)
                              : d == 1 ? random.Float(1.0f, 6.0f)
                                       : random.Float(1.0f, 4.5f);
    }
}

// A cycle takes 1.5 s. Once running, toCharge is up during the 1 s wait at the loop's head and
// down for the 0.5 s after it, unless SpeedCheck raises it early.
engine::Routine ComputerOpponent::ChangeCharge(engine::Ref<GameController> controller) {
    while (controller) {
        co_await engine::Wait(1.0);
        if (!controller)
            co_return;
        controller->toCharge = false;
        co_await engine::Wait(0.5);
        if (!controller)
            co_return;
        controller->toCharge = true;
    }
}

// AIMood1 flips each 3 s and AIMood2 each 4 s, so their combinations shift and repeat about every
// 24 s.
engine::Routine ComputerOpponent::ChageMood1(engine::Ref<GameController> controller) {
    while (controller) {
        co_await engine::Wait(3.0);
        if (!controller)
            co_return;
        controller->AIMood1 = !controller->AIMood1;
    }
}

engine::Routine ComputerOpponent::ChageMood2(engine::Ref<GameController> controller) {
    while (controller) {
        co_await engine::Wait(4.0);
        if (!controller)
            co_return;
        controller->AIMood2 = !controller->AIMood2;
    }
}

// After 5 s of rest a dash window opens for 0.35 s. Dropping the lock with it lets the next window
// choose its side anew.
engine::Routine ComputerOpponent::ChangeAIDash(engine::Ref<GameController> controller) {
    while (controller) {
        co_await engine::Wait(5.0);
        if (!controller)
            co_return;
        controller->AIDash = true;
        co_await engine::Wait(0.35);
        if (!controller)
            co_return;
        controller->AIDash = false;
        controller->AIDashLocked = false;
    }
}

// A second call would double each routine, and the moods would flip twice at each turn and so
// stand still.
void ComputerOpponent::StartBackgroundRoutines(GameController& controller) {
    engine::Ref<GameController> self(&controller);
    controller.StartRoutine(ChangeBot(self));
    controller.StartRoutine(ChangeCharge(self));
    controller.StartRoutine(ChageMood1(self));
    controller.StartRoutine(ChageMood2(self));
    controller.StartRoutine(ChangeAIDash(self));
}

}  // namespace game
